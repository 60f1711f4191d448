#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectSections.h"

// The body of version 16 files: the print settings on, in their version-16 form.
void IhmReadBody16(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how)
{
    IhmReadPrintSection16(stream, content);
    IhmReadImageStoreSection(stream, content);
    IhmReadColoursSection(stream, content);
    IhmReadFromProgramBlock(stream, content, how);
}
