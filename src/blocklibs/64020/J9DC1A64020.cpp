// The module J9DC1A64020.so: its one library.
#include "blocklibs/64020/Library64020.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library64020();
}
