/*
 * Stores a group's two picture names, moved from by-value parameters.
 */
#include "dev/CDevGroupe.h"

void CDevGroupe::SetPictures(std::string first, std::string second)
{
    m_firstPicture = std::move(first);
    m_secondPicture = std::move(second);
}
