// The module J9DC1A01001.so: its one library.
#include "blocklibs/01001/Library01001.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01001();
}
