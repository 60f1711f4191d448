// The module J9DC1A01002.so: its one library.
#include "blocklibs/01002/Library01002.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01002();
}
