#include "app/SAppSettings.h"

SAppSettings g_AppSettings;
