/*
 * Defines the run's one settings object and replaces its stored port block; a zero length empties
 * it.
 */
#include "app/SAppSettings.h"

SAppSettings g_AppSettings;

void IhmSetComConfigBlob(const uint8_t* data, size_t length)
{
    if (data == nullptr)
        return;
    g_AppSettings.portConfiguration.assign(data, data + length);
}
