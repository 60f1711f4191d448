/*
 * Backs a folder wizard with the files of its folder. Load must come first: it records the folder
 * and the text file path on which the later calls depend, and keeps the icon, tooltip and kind in
 * memory. Titles, macro names and pin labels are read from the text file at each request. The
 * diagram data is read only when LoadData is called, which passes the bytes to LoadPayload, while
 * Run leaves the work to the registered dialogs.
 */
#include "fct/wizard/CFctWizardMacro.h"

#include "app/CBaseRessources.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/BaseLoader.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/drawing/FctBitmapCache.h"
#include "fct/diagram/FctPayloadHeader.h"
#include "fct/wizard/FctWizardText.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/wizard/IFctWizardDialogs.h"
#include "platform/FileContent.h"
#include "platform/FolderScan.h"

#include <cstdio>
#include <vector>

namespace
{

constexpr unsigned kTextFileMissing = 37556;     ///< "Le fichier %s n'existe pas."
constexpr unsigned kTextWizardInitError = 37687; ///< "Erreur à l'initialisation du wizard"

std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace

CFctWizardMacro::CFctWizardMacro(u32 id) : CFctBaseWizard(id) {}

CFctWizardMacro::~CFctWizardMacro() = default;

// Only an unknown TYPE makes this fail. A missing tooltip gives an empty text and an icon that
// cannot be loaded stays null, so callers of GetIcon must expect null. The comparison is
// case-sensitive: "fbd" is refused.
bool CFctWizardMacro::Load(const std::string& folder)
{
    m_folder = folder;
    m_icon = FctLoadBitmapFile(PathNoCase(m_folder, kIconFile));
    m_textFile = PathNoCase(m_folder, Numbered(kTextFile, g_Ressources.GetLanguage()));
    FctReadWizardText(m_textFile, kCommonSection, "TOOLTIP", m_tooltip);
    std::string type;
    FctReadWizardText(m_textFile, kCommonSection, "TYPE", type);
    if (type == "FBD")
    {
        m_kind = kKindFbd;
    }
    else if (type == "SFC")
    {
        m_kind = kKindSfc;
    }
    else if (type == "LOGIC")
    {
        m_kind = kKindLogic;
    }
    else
    {
        return false;
    }
    return true;
}

int CFctWizardMacro::Run(CIhmProjetDoc* document, CBaseGestObjet* result)
{
    IFctWizardDialogs* dialogs = FctGetWizardDialogs();
    return dialogs != nullptr ? dialogs->RunMacroWizard(document, GetId(), result) : 0;
}

bool CFctWizardMacro::GetTitle(std::string& out) const
{
    return FctReadWizardText(m_textFile, kCommonSection, "TITLE", out);
}

bool CFctWizardMacro::GetMacroName(const std::string& section, std::string& out) const
{
    return FctReadWizardText(m_textFile, section, "MACRO_NAME", out);
}

bool CFctWizardMacro::GetInputName(const std::string& section, int n, std::string& out) const
{
    // The number is padded to two digits, so input 3 is looked up as "E03" and input 12 as "E12".
    return FctReadWizardText(m_textFile, section, Numbered("E%02d", n), out);
}

bool CFctWizardMacro::GetOutputName(const std::string& section, int n, std::string& out) const
{
    return FctReadWizardText(m_textFile, section, Numbered("S%02d", n), out);
}

std::string CFctWizardMacro::GetDataPath() const
{
    // The language is asked again at each call, and the common file is named without checking that
    // it exists; LoadData reports a failed read.
    const std::optional<std::string> language =
        ResolvePathNoCase(m_folder, Numbered(kLanguageDataFile, g_Ressources.GetLanguage()));
    return language ? *language : PathNoCase(m_folder, kDataFile);
}

CBaseObjet* CFctWizardMacro::LoadData(CIhmProjetDoc* document)
{
    const std::string path = GetDataPath();
    std::string content;
    if (!ReadWholeFile(path, content))
    {
        IhmMessageBoxFormat(kTextFileMissing, path.c_str(), MB_ICONERROR);
        return nullptr;
    }
    // LoadPayload needs a modifiable byte vector, so the text buffer is copied.
    std::vector<u8> bytes(content.begin(), content.end());
    return LoadPayload(bytes, document);
}

CBaseObjet* CFctWizardMacro::LoadPayload(std::vector<u8>& bytes, CIhmProjetDoc* document)
{
    CBaseBuffer stream(false, CBaseBuffer::kPurposePayload);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetDocument(document);
    try
    {
        // The header has to be consumed first, as the objects follow it in the stream.
        if (!FctReadPayloadHeader(stream))
        {
            // Not a payload of this program: nothing of it is read.
            IhmMessageBoxId(kTextWizardInitError, MB_ICONERROR);
            return nullptr;
        }
        u32 streamId = 0;
        // The first object is read on its own to keep its pointer for the caller; the next call
        // then reads the remaining ones, and BaseEndLoad must close the load before the pointer is
        // returned.
        CBaseObjet* first = BaseReadObject(stream, streamId);
        BaseLoadObjects(stream, 0, document);
        BaseEndLoad(stream);
        return first;
    }
    catch (const CBaseException& error)
    {
        // The loader has cancelled the load: nothing of the file stays in the document.
        IhmMessageBox(error.what(), MB_ICONERROR);
    }
    catch (const std::exception& error)
    {
        // Other exceptions, such as a failed allocation, reach this handler with the load still
        // open, so it is cancelled here before the message box appears.
        BaseCancelLoad();
        IhmMessageBox(error.what(), MB_ICONERROR);
    }
    return nullptr;
}
