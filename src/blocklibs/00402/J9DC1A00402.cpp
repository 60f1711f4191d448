// The module J9DC1A00402.so: its one library.
#include "blocklibs/00402/Library00402.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00402();
}
