#include "dll/CDllDC45.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "dll/DllAllocCallback.h"

CDllDC45 g_DllDecompiler;

namespace
{
constexpr unsigned kTextMissingEntry = 37080; ///< "Erreur fonction décompilateur inconnue"
constexpr unsigned kTextFormat = 37091;       ///< "%s\n(erreur n° DC45_%d)"
constexpr unsigned kTextMissingType = 37090;  ///< "Modèle fonction n° %d non chargé"
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue"

unsigned ResultText(int result)
{
    switch (result)
    {
    case 1:
        return 37023; // "Commande inconnue"
    case 10:
        return 37024; // "Modèle fonction non chargé"
    case 11:
        return 37025; // "Modèle J9 non chargé"
    case 20:
        return 37027; // "Symbôle FBD/SFC inconnu"
    case 40:
        return 37032; // "Type de donnée inconnu"
    case 50:
        return 37084; // "Graphe non conforme "
    case 60:
        return 37083; // "Binaire illisible"
    default:
        return kTextUnknownError;
    }
}
} // namespace

bool CDllDC45::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "J9DC45_DECOMPILATEUR", kTextMissingEntry);
}

void CDllDC45::Unload()
{
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC45::Init(SVersionDll* version)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    u16 detail = 0;
    const int result = Call(DECOMPIL_VERSION, version, nullptr, nullptr, detail);
    if (result == DECOMPIL_OK)
    {
        SetVersion(version);
        return true;
    }
    ReportError(result, detail, 0);
    return false;
}

int CDllDC45::ReportError(int result, unsigned additionalTextId)
{
    return ReportError(result, 0, additionalTextId);
}

int CDllDC45::ReportError(int result, u16 detail, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    // The numbered text needs a detail: result 10 with detail 25 names type 25, while 10 with
    // detail 0 falls back to text 37024.
    const std::string first = result == DECOMPIL_ERR_MODELE_LOGIQUE && detail != 0
                                  ? IhmFormat(kTextMissingType, {static_cast<unsigned>(detail)})
                                  : IhmLoadString(ResultText(result));
    return ShowLibraryError(kTextFormat, first, result, additionalTextId, MB_ICONERROR);
}

bool CDllDC45::Decompile(SDiagramme* diagram, const SProgImage* image, int* result)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    u16 detail = 0;
    const int code = Call(DECOMPIL_PROGRAMME, nullptr, diagram, image, detail);
    // The code is stored before the test, so the caller has it on failure too; with no entry
    // bound, result stays untouched.
    if (result != nullptr)
        *result = code;
    if (code == DECOMPIL_OK)
        return true;
    ReportError(code, detail, 0);
    return false;
}

int CDllDC45::Call(int command, SVersionDll* version, SDiagramme* diagram, const SProgImage* image,
                   u16& detail)
{
    // Cleared first, so that a library that sets no detail cannot leave an old one for the
    // message.
    detail = 0;
    return m_entry(command, version, diagram, image, g_DllModLog.GetModule(), &detail,
                   DllAllocCallback, DllFreeCallback);
}
