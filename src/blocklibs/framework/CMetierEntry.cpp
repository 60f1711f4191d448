/*
 * Answers the commands the program sends to one block library. Command checks each command against
 * the library's variant and passes it on: a library with its own page works on the parameter
 * record held here, a plain one on a parameter description. METIER_INIT loads the pictures, binds
 * the simulator functions and fills in the texts of the chosen language, and must come before the
 * page is asked for. The stored library data is only read, while m_live holds the copy that the
 * texts go into.
 */
#include "blocklibs/framework/CMetierEntry.h"

#include "blocklibs/framework/CMetierLibrary.h"
#include "blocklibs/framework/CMetierPage.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "libs/interf/SInterfVariables.h"
#include "shared/SParamPageList.h"

#include <cstring>

namespace
{
// Goes into the METIER_VERSION answer alone; the slot reports the major version from the library's
// data.
constexpr uint16_t kLibraryMajor = 1;
constexpr uint32_t kOwnCategory = 1;
} // namespace

// m_live starts as a copy of the stored data, so a model, function or description read before
// METIER_INIT still holds the stored keys instead of texts.
CMetierEntry::CMetierEntry(CMetierLibrary& library, std::string modulePath)
    : m_library(library), m_pageLibrary(library.PageVariant()), m_modulePath(std::move(modulePath)),
      m_live(std::make_unique<SMetierLibraryData>(library.Data()))
{
    // Only a library with its own page gets a parameter record; the commands that use m_record are
    // refused for a plain library, where it stays null.
    if (m_pageLibrary != nullptr)
        m_record = std::make_unique<FCTMET_DES_PARAM>();
}

CMetierEntry::~CMetierEntry() = default;

int CMetierEntry::Command(const SMetierCall& call)
{
    const bool page = m_pageLibrary != nullptr;
    switch (call.command)
    {
    case METIER_VERSION:
        return Version(call.version);
    case METIER_INIT:
        return Init(call.init, call.simulatorModule);
    case METIER_LIT_MODELE:
        if (call.model == nullptr)
            return METIER_ERR_POINTEUR;
        *call.model = m_live->model;
        return METIER_OK;
    case METIER_LIT_FONCTION:
        return ReadFunction(call.recordIndex, call.function);
    case METIER_LIT_DESC_PARAMETRES:
        if (page)
            return METIER_ERR_COMMANDE;
        if (call.parameterDescription == nullptr)
            return METIER_ERR_POINTEUR;
        *call.parameterDescription = m_live->parameterDescription;
        return METIER_OK;
    case METIER_CREE_PAGE:
        return page ? CreatePage(call.pages) : METIER_ERR_COMMANDE;
    case METIER_LIT_PARAMETRES:
        // The variant is tested before the pointer: a plain library called with a null pointer
        // answers METIER_ERR_COMMANDE, not METIER_ERR_POINTEUR.
        if (!page)
            return METIER_ERR_COMMANDE;
        if (call.parameters == nullptr)
            return METIER_ERR_POINTEUR;
        *call.parameters = *m_record;
        return METIER_OK;
    case METIER_ECRIT_PARAMETRES:
        if (!page)
            return METIER_ERR_COMMANDE;
        // The record is replaced whole, and the next face or summary is built from it.
        if (call.parameters == nullptr)
            return METIER_ERR_POINTEUR;
        *m_record = *call.parameters;
        return METIER_OK;
    case METIER_LIT_BITMAPS:
        if (call.pictures == nullptr)
            return METIER_ERR_POINTEUR;
        m_pictures.CopyHandles(call.pictures);
        return METIER_OK;
    case METIER_LIBERE:
        return Release();
    case METIER_LIT_SLOT:
        return ReadSlot(call.init, call.slot);
    case METIER_DESSINE:
        return page ? MeasureFace(call.drawing) : METIER_ERR_COMMANDE;
    case METIER_DESSINE_RECT:
        return page ? DrawFace(call.drawing) : METIER_ERR_COMMANDE;
    case METIER_TEXTE:
        return page ? Summary(call.drawing) : METIER_ERR_COMMANDE;
    default:
        return METIER_ERR_COMMANDE;
    }
}

int CMetierEntry::Version(SVersionDll* version) const
{
    if (version == nullptr)
        return METIER_ERR_POINTEUR;
    *version = {kMetierModuleNumber, kLibraryMajor, m_library.Data().slot.versionMinor};
    return METIER_OK;
}

int CMetierEntry::Init(SInitMetier* init, void* simulatorModule)
{
    if (init == nullptr)
        return METIER_ERR_POINTEUR;
    return m_pageLibrary != nullptr ? InitPage(init->language, simulatorModule)
                                    : InitPlain(init->language, simulatorModule);
}

int CMetierEntry::InitPage(uint32_t language, void* simulatorModule)
{
    m_language = language;
    // Set before CreatePage, which is given these texts; the face and the summary are written from
    // them later.
    m_texts = CMetierTexts(CMetierTexts::LanguageFilePath(m_modulePath, language),
                           m_library.Data().model.type);
    if (!m_pictures.Load(m_library.Data().pictureNumbers, m_library.Pictures()))
        return METIER_ERR_BITMAPS;
    // A page still held is an error, so METIER_LIBERE must come between two successful
    // initialisations.
    if (m_page != nullptr)
        return METIER_ERR_PAGE;
    m_page = m_pageLibrary->CreatePage(*m_record, m_texts);
    if (m_page == nullptr)
        return METIER_ERR_PAGE;
    if (!MetierBindFunctions(simulatorModule, m_library.WritesItsRecord()))
        return METIER_ERR_API_SIMU;
    // No description is passed: a library with its own page refuses METIER_LIT_DESC_PARAMETRES, so
    // the model's texts are enough.
    return LoadLanguage(language, nullptr);
}

int CMetierEntry::InitPlain(uint32_t language, void* simulatorModule)
{
    if (!m_pictures.Load(m_library.Data().pictureNumbers, m_library.Pictures()))
    {
        // Gives back whatever pictures were loaded before the failure.
        m_pictures.Free();
        return METIER_ERR_BITMAPS;
    }
    if (!MetierBindFunctions(simulatorModule, m_library.WritesItsRecord()))
        return METIER_ERR_API_SIMU;
    return LoadLanguage(language, &m_live->parameterDescription);
}

int CMetierEntry::LoadLanguage(uint32_t language, SDescParamMetier* description)
{
    const SMetierLibraryData& stored = m_library.Data();
    // The language files are found from the module path, so an empty path fails at once. The check
    // runs on the stored records because m_live may already hold the texts of an earlier language.
    if (m_modulePath.empty() ||
        !CMetierTexts::CheckMarkedLanguages(stored.languageMarkers, m_modulePath, stored.model,
                                            description != nullptr ? &stored.parameterDescription
                                                                   : nullptr))
        return METIER_ERR_TEXTES;
    // The keys of the stored records are read afresh, so that a later METIER_INIT finds them.
    m_live->model = stored.model;
    m_live->parameterDescription = stored.parameterDescription;
    const IniFile file(CMetierTexts::LanguageFilePath(m_modulePath, language));
    return CMetierTexts::LoadTexts(file, m_live->model, description) ? METIER_OK
                                                                     : METIER_ERR_TEXTES;
}

int CMetierEntry::ReadFunction(uint32_t category, SFonctionMetier* function) const
{
    if (function == nullptr)
        return METIER_ERR_POINTEUR;
    // The low byte alone is compared: 1 and 0x101 both give the function, while 0 and 2 give
    // METIER_ERR_INDEX.
    if ((category & 0xFF) != kOwnCategory)
        return METIER_ERR_INDEX;
    *function = m_live->function;
    return METIER_OK;
}

int CMetierEntry::CreatePage(SParamPageList* pages)
{
    if (pages == nullptr)
        return METIER_ERR_POINTEUR;
    if (m_page == nullptr || !m_page->MakeWidget())
        return METIER_ERR_PAGE;
    // The page stays owned by this entry; the pointer handed out is good until METIER_LIBERE or
    // the entry's end.
    pages->pages[0] = m_page.get();
    pages->count = 1;
    return METIER_OK;
}

int CMetierEntry::Release()
{
    // Dropping the page lets a later METIER_INIT create a new one; a plain library has no page and
    // gives back its pictures.
    if (m_pageLibrary != nullptr)
        m_page.reset();
    else
        m_pictures.Free();
    return METIER_OK;
}

int CMetierEntry::ReadSlot(SInitMetier* init, SSlotMetier* slot) const
{
    if (init == nullptr || slot == nullptr)
        return METIER_ERR_POINTEUR;
    const SMetierLibraryData& data = m_library.Data();
    // A plain library does not keep the language it was initialised with and answers 0.
    init->language = m_pageLibrary != nullptr ? m_language : 0;
    init->hasOwnPage = data.ownPage;
    init->longSummary = data.longSummary;
    slot->routine = MetierRoutineId(J9DC4c_Variables, m_library.Routine());
    slot->operandLength = data.slot.operandLength;
    slot->versionMajor = data.slot.versionMajor;
    slot->versionMinor = data.slot.versionMinor;
    return METIER_OK;
}

int CMetierEntry::MeasureFace(SDessinMetier* drawing) const
{
    if (drawing == nullptr || drawing->rectangle == nullptr || drawing->context == nullptr)
        return METIER_ERR_POINTEUR;
    // The program passes its drawing surface as the context.
    auto& surface = *static_cast<IFctDrawSurface*>(drawing->context);
    *drawing->rectangle =
        m_pageLibrary->MeasureFace(surface, m_pageLibrary->FaceText(*m_record, m_texts));
    return METIER_OK;
}

int CMetierEntry::DrawFace(SDessinMetier* drawing) const
{
    if (drawing == nullptr || drawing->rectangle == nullptr || drawing->context == nullptr)
        return METIER_ERR_POINTEUR;
    auto& surface = *static_cast<IFctDrawSurface*>(drawing->context);
    const RECT place = *drawing->rectangle;
    m_pageLibrary->DrawFace(surface, m_pageLibrary->FaceText(*m_record, m_texts), place);
    return METIER_OK;
}

int CMetierEntry::Summary(SDessinMetier* drawing) const
{
    if (drawing == nullptr || drawing->text == nullptr)
        return METIER_ERR_POINTEUR;
    const std::string text = m_pageLibrary->SummaryText(*m_record, m_texts);
    // Cut so that the closing zero still fits: a text of kMetierTextSize bytes loses its last
    // byte, one of kMetierTextSize - 1 bytes is copied whole.
    const std::size_t length =
        text.size() < kMetierTextSize - 1 ? text.size() : std::size_t{kMetierTextSize - 1};
    std::memcpy(drawing->text, text.data(), length);
    drawing->text[length] = '\0';
    return METIER_OK;
}
