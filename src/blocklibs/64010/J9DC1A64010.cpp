// The module J9DC1A64010.so: its one library.
#include "blocklibs/64010/Library64010.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library64010();
}
