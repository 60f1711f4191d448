#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectSections.h"

// The body of versions 9 to 15: the pictures on.
void IhmReadBody9(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how)
{
    IhmReadImageStoreSection(stream, content);
    IhmReadColoursSection(stream, content);
    IhmReadFromProgramBlock(stream, content, how);
}
