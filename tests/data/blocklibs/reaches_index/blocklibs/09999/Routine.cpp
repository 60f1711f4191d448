// A routine that moves the instruction pointer itself: the memory check must refuse it.
#include "libs/interf/SInterfVariables.h"

void Routine09999()
{
    J9DC4c_Variables.Index += 4;
}
