// The module J9DC1A00409.so: its one library.
#include "blocklibs/00409/Library00409.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00409();
}
