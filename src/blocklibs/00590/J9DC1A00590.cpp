// The module J9DC1A00590.so: its one library.
#include "blocklibs/00590/Library00590.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00590();
}
