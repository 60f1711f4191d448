// The module J9DC1A64030.so: its one library.
#include "blocklibs/64030/Library64030.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library64030();
}
