// The module J9DC1A00406.so: its one library.
#include "blocklibs/00406/Library00406.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00406();
}
