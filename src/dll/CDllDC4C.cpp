#include "dll/CDllDC4C.h"

CDllDC4C g_DllInterf;

namespace
{
// Its own number, not the FBD simulator's "DC44_%d": the wrapper shares the simulator's texts,
// but a shared-variable failure reported under the FBD simulator's number would send the user to
// the wrong library.
constexpr unsigned kTextFormat = 37062; ///< "%s\n(erreur n° DC4C_%d)"
} // namespace

CDllDC4C::CDllDC4C() : CDllVersionOnly("J9DC4c_INTERF", kTextFormat) {}
