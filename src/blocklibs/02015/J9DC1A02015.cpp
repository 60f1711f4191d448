// The module J9DC1A02015.so: its one library.
#include "blocklibs/02015/Library02015.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02015();
}
