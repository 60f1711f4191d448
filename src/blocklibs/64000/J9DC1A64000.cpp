// The module J9DC1A64000.so: its one library.
#include "blocklibs/64000/Library64000.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library64000();
}
