// The module J9DC1A02003.so: its one library.
#include "blocklibs/02003/Library02003.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02003();
}
