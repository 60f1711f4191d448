// A logic model library that lacks its performance-table entry: binding it must fail.
#include "shared/ModLogEntries.h"

extern "C"
{
    int J9DC41_MODELE_LOGIQUE(int, SVersionDll*, const uint16_t*, SModeleLogique*)
    {
        return MODLOG_OK;
    }
    int J9DC41_MODELE_J9(int, SVersionDll*, const uint8_t*, SModeleControleur*)
    {
        return MODLOG_OK;
    }
    int J9DC41_MODELE_X(int, SVersionDll*, const uint8_t*, const uint8_t*, SModeleExtension*)
    {
        return MODLOG_OK;
    }
}
