// The module J9DC1A00530.so: its one library.
#include "blocklibs/00530/C00530Library.h"

CMetierLibrary& MetierThisLibrary()
{
    static C00530Library library;
    return library;
}
