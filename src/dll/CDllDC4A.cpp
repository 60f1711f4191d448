#include "dll/CDllDC4A.h"

CDllDC4A g_DllSimuLd;

namespace
{
// Its own number, not the FBD simulator's "DC44_%d": the wrapper shares the simulator's texts,
// but a ladder simulator failure reported under the FBD simulator's number would send the user to
// the wrong library.
constexpr unsigned kTextFormat = 37061; ///< "%s\n(erreur n° DC4A_%d)"
} // namespace

CDllDC4A::CDllDC4A() : CDllVersionOnly("DC4A_SIMULD", kTextFormat) {}
