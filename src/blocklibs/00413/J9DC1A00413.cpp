// The module J9DC1A00413.so: its one library.
#include "blocklibs/00413/C00413Library.h"

CMetierLibrary& MetierThisLibrary()
{
    static C00413Library library;
    return library;
}
