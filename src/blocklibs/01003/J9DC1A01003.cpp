// The module J9DC1A01003.so: its one library.
#include "blocklibs/01003/Library01003.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01003();
}
