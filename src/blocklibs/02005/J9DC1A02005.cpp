// The module J9DC1A02005.so: its one library.
#include "blocklibs/02005/Library02005.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02005();
}
