// The module J9DC1A02009.so: its one library.
#include "blocklibs/02009/Library02009.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02009();
}
