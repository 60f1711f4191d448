// The module J9DC1A64040.so: its one library.
#include "blocklibs/64040/Library64040.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library64040();
}
