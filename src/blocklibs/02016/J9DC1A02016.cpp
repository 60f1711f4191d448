// The module J9DC1A02016.so: its one library.
#include "blocklibs/02016/Library02016.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02016();
}
