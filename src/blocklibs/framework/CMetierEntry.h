#pragma once

// The control entry of a block library (J9DC1A_METIER) over the library's definition: the
// commands of both variants, their pointer checks and results, and the library's state
// (language, live texts, pictures, working parameter record, page).

#include "blocklibs/framework/CMetierPictures.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/SMetierLibraryData.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <memory>
#include <string>

class CMetierLibrary;
class CMetierPage;
class CMetierPageLibrary;

/// The arguments of one call of the control entry, null or 0 where the command uses none.
struct SMetierCall
{
    uint32_t command = 0;
    SVersionDll* version = nullptr;
    SParamPageList* pages = nullptr;
    SDessinMetier* drawing = nullptr;
    FCTMET_DES_PARAM* parameters = nullptr;
    MetierPicture* pictures = nullptr;
    uint32_t recordIndex = 0;
    SFonctionMetier* function = nullptr;
    SModeleLogique* model = nullptr;
    SDescParamMetier* parameterDescription = nullptr;
    SInitMetier* init = nullptr;
    SSlotMetier* slot = nullptr;
    void* simulatorModule = nullptr;
};

class CMetierEntry
{
public:
    /// The entry of `library`, whose language files lie beside `modulePath`.
    CMetierEntry(CMetierLibrary& library, std::string modulePath);
    ~CMetierEntry();

    /// Runs one command: its result code (MetierResult).
    int Command(const SMetierCall& call);

    /// The working parameter record of the page variant.
    FCTMET_DES_PARAM& WorkingRecord() { return *m_record; }

private:
    int Version(SVersionDll* version) const;
    int Init(SInitMetier* init, void* simulatorModule);
    int InitPage(uint32_t language, void* simulatorModule);
    int InitPlain(uint32_t language, void* simulatorModule);
    /// The language steps both variants end with: the marked files checked, then the live
    /// texts of the language loaded.
    int LoadLanguage(uint32_t language, SDescParamMetier* description);
    int ReadFunction(uint32_t category, SFonctionMetier* function) const;
    int CreatePage(SParamPageList* pages);
    int Release();
    int ReadSlot(SInitMetier* init, SSlotMetier* slot) const;
    int MeasureFace(SDessinMetier* drawing) const;
    int DrawFace(SDessinMetier* drawing) const;
    int Summary(SDessinMetier* drawing) const;

    CMetierLibrary& m_library;
    CMetierPageLibrary* m_pageLibrary; ///< null for a plain library
    std::string m_modulePath;
    /// The records as handed out: keys replaced by the texts of METIER_INIT's language.
    std::unique_ptr<SMetierLibraryData> m_live;
    uint32_t m_language = 0; ///< remembered by the page variant
    CMetierTexts m_texts;    ///< the remembered language's texts
    CMetierPictures m_pictures;
    std::unique_ptr<FCTMET_DES_PARAM> m_record;
    std::unique_ptr<CMetierPage> m_page;
};
