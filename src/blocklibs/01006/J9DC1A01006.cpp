// The module J9DC1A01006.so: its one library.
#include "blocklibs/01006/Library01006.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library01006();
}
