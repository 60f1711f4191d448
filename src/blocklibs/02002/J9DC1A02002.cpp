// The module J9DC1A02002.so: its one library.
#include "blocklibs/02002/Library02002.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02002();
}
