// The module J9DC1A00403.so: its one library.
#include "blocklibs/00403/Library00403.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library00403();
}
