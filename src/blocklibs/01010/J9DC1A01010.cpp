// The module J9DC1A01010.so: its one library.
#include "blocklibs/01010/Library01010.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01010();
}
