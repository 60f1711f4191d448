#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectSections.h"

// The body of versions 7 and 8: the program block on.
void IhmReadBody7(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how)
{
    IhmReadFromProgramBlock(stream, content, how);
}
