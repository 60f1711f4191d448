// The module J9DC1A02006.so: its one library.
#include "blocklibs/02006/Library02006.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02006();
}
