// The module J9DC1A01012.so: its one library.
#include "blocklibs/01012/C01012Library.h"

CMetierLibrary& MetierThisLibrary()
{
    static C01012Library library;
    return library;
}
