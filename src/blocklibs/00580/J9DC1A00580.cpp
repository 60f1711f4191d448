// The module J9DC1A00580.so: its one library.
#include "blocklibs/00580/Library00580.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00580();
}
