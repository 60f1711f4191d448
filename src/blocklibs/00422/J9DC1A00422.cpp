// The module J9DC1A00422.so: its one library.
#include "blocklibs/00422/C00422Library.h"

CMetierLibrary& MetierThisLibrary()
{
    static C00422Library library;
    return library;
}
