// The module J9DC1A02007.so: its one library.
#include "blocklibs/02007/Library02007.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02007();
}
