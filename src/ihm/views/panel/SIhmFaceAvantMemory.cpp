/*
 * Holds the single display memory, created at the first call.
 */
#include "ihm/views/panel/SIhmFaceAvantMemory.h"

SIhmFaceAvantMemory& IhmFaceAvantMemory()
{
    static SIhmFaceAvantMemory memory;
    return memory;
}
