/*
 * Reads a project body by running the section readers one after another on a single stream, so
 * their calls must follow the order of the sections in the file.
 */
#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectSections.h"

// The body of versions 18, 19 and 30 to 32: every section.
void IhmReadBody18(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how)
{
    IhmReadCommSection(stream, content);
    IhmReadHistorySection(stream, content);
    IhmReadPrintSection(stream, content);
    IhmReadImageStoreSection(stream, content);
    IhmReadColoursSection(stream, content);
    IhmReadFromProgramBlock(stream, content, how);
}
