/*
 * Takes ownership of the data record but only views the pictures, which must therefore outlive the
 * library.
 */
#include "blocklibs/framework/CMetierPlainLibrary.h"

CMetierPlainLibrary::CMetierPlainLibrary(std::unique_ptr<SMetierLibraryData> data,
                                         std::span<const SMetierPicture> pictures,
                                         MetierRoutine routine)
    : m_data(std::move(data)), m_pictures(pictures), m_routine(routine)
{
}
