/*
 * Defines the shared link context, constant-initialised before any dynamic initialiser runs.
 */
#include "dll/DllLinkContext.h"

constinit SLienComm g_LienComm{};
