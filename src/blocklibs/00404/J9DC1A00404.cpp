// The module J9DC1A00404.so: its one library.
#include "blocklibs/00404/Library00404.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00404();
}
