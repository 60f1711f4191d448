// The module J9DC1AXXXXX.so: its one library.
#include "blocklibs/XXXXX/LibraryXXXXX.h"

CMetierLibrary& MetierThisLibrary()
{
    return LibraryXXXXX();
}
