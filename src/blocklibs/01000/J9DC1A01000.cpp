// The module J9DC1A01000.so: its one library.
#include "blocklibs/01000/Library01000.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01000();
}
