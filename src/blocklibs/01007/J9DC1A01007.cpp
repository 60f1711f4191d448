// The module J9DC1A01007.so: its one library.
#include "blocklibs/01007/Library01007.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01007();
}
