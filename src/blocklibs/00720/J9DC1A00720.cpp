// The module J9DC1A00720.so: its one library.
#include "blocklibs/00720/Library00720.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00720();
}
