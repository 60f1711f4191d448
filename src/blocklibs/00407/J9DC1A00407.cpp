// The module J9DC1A00407.so: its one library.
#include "blocklibs/00407/Library00407.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00407();
}
