// A logic model library that lacks some of its four entries, to show which result the compiler
// gives for the first one missing. Each entry present answers that it knows nothing.
#include "shared/ModLogEntries.h"

extern "C"
{
#ifdef J9_FAKE_HAS_LOGIC
    int J9DC41_MODELE_LOGIQUE(int, SVersionDll*, const uint16_t*, SModeleLogique*)
    {
        return MODLOG_ERR_LOGIQUE_INCONNU;
    }
#endif
#ifdef J9_FAKE_HAS_CONTROLLER
    int J9DC41_MODELE_J9(int, SVersionDll*, const uint8_t*, SModeleControleur*)
    {
        return MODLOG_ERR_CONTROLEUR_INCONNU;
    }
#endif
#ifdef J9_FAKE_HAS_EXTENSION
    int J9DC41_MODELE_X(int, SVersionDll*, const uint8_t*, const uint8_t*, SModeleExtension*)
    {
        return MODLOG_ERR_EXTENSION_INCONNUE;
    }
#endif
#ifdef J9_FAKE_HAS_PERF
    int J9DC41_MODELE_PERF(int, SVersionDll*, const int16_t*, const uint8_t*, const int32_t*,
                           const SModelePerf*, SModelePerfEntry*)
    {
        return MODLOG_ERR_PERF_INCONNU;
    }
#endif
    /// Keeps the library from being empty when it has no entry at all.
    int J9_FAKE_MODLOG_MARK()
    {
        return 0;
    }
}
