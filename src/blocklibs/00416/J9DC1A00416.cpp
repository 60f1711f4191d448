// The module J9DC1A00416.so: its one library.
#include "blocklibs/00416/C00416Library.h"

CMetierLibrary& MetierThisLibrary()
{
    static C00416Library library;
    return library;
}
