// The module J9DC1A02004.so: its one library.
#include "blocklibs/02004/Library02004.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02004();
}
