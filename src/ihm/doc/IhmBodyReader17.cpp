#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectSections.h"

// The body of version 17 files: the history on.
void IhmReadBody17(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how)
{
    IhmReadHistorySection(stream, content);
    IhmReadPrintSection(stream, content);
    IhmReadImageStoreSection(stream, content);
    IhmReadColoursSection(stream, content);
    IhmReadFromProgramBlock(stream, content, how);
}
