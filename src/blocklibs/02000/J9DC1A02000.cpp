// The module J9DC1A02000.so: its one library.
#include "blocklibs/02000/Library02000.h"

CMetierLibrary& MetierThisLibrary()
{
    return Library02000();
}
