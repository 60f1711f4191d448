// The module J9DC1A00419.so: its one library.
#include "blocklibs/00419/Library00419.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00419();
}
