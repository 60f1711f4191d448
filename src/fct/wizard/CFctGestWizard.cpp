/*
 * Fills the program's wizard set by scanning the wizard folder and turning each complete
 * sub-folder into one CFctWizardMacro. FctLoadWizards passes the program folder to LoadWizards,
 * which hands each match to LoadFolder. That step checks the files, takes a free id, loads the
 * wizard and only then adds it, so FindWizard never meets a half-loaded one.
 */
#include "fct/wizard/CFctGestWizard.h"

#include "app/CBaseRessources.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "platform/FolderScan.h"
#include "platform/ProgramFolders.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace
{

constexpr unsigned kTextFileMissing = 37556;     ///< "Le fichier %s n'existe pas."
constexpr unsigned kTextWizardInitError = 37687; ///< "Erreur à l'initialisation du wizard"

std::string WithSlash(std::string folder)
{
    // An empty folder stays empty, since adding a slash would turn a relative path into the file
    // system root.
    if (!folder.empty() && folder.back() != '/')
    {
        folder += '/';
    }
    return folder;
}

std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace

CFctGestWizard::CFctGestWizard() : CBaseGestObjet(true) {}

bool CFctGestWizard::CheckFile(const std::string& path)
{
    // With the error code overload a failed query throws nothing and counts as a missing file.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
    {
        return true;
    }
    IhmMessageBoxFormat(kTextFileMissing, path.c_str(), MB_ICONERROR);
    return false;
}

void CFctGestWizard::LoadWizards(const std::string& programFolder)
{
    const std::string root = WithSlash(PathNoCase(WithSlash(programFolder), kWizardFolder));
    for (const std::string& name : ScanFolder(root, kFolderPattern, ScanEntries::Folders))
    {
        LoadFolder(root + name + "/");
    }
}

void CFctGestWizard::LoadFolder(const std::string& folder)
{
    const int language = g_Ressources.GetLanguage();
    bool complete = CheckFile(PathNoCase(folder, CFctWizardMacro::kIconFile));
    const std::string languageData =
        PathNoCase(folder, Numbered(CFctWizardMacro::kLanguageDataFile, language));
    std::error_code error;
    // The language data file is tested without a message because the common data file may stand in
    // for it.
    if (!std::filesystem::is_regular_file(languageData, error))
    {
        // CheckFile stands left of && so that it still runs after an earlier failure; one pass
        // reports each missing file.
        complete = CheckFile(PathNoCase(folder, CFctWizardMacro::kDataFile)) && complete;
    }
    complete =
        CheckFile(PathNoCase(folder, Numbered(CFctWizardMacro::kTextFile, language))) && complete;
    if (!complete)
    {
        return;
    }
    const u16 id = AllocWizardId();
    if (id == 0)
    {
        IhmMessageBoxId(kTextTooManyWizards, MB_ICONERROR);
        return;
    }
    // Until release() hands the wizard to the set, the early return below deletes it, and its id
    // stays free for the next folder.
    auto wizard = std::make_unique<CFctWizardMacro>(id);
    if (!wizard->Load(folder))
    {
        IhmMessageBoxId(kTextWizardInitError, MB_ICONERROR);
        return;
    }
    Add(wizard.release());
}

u16 CFctGestWizard::AllocWizardId() const
{
    // Gaps are filled first: with 1001 and 1003 in the set, the result is 1002.
    for (u32 id = kFirstId; id <= kLastId; ++id)
    {
        if (FindWizard(id) == nullptr)
        {
            return static_cast<u16>(id);
        }
    }
    return 0;
}

CFctWizardMacro* CFctGestWizard::FindWizard(u32 id) const
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        // The cast is unchecked, so the set must hold nothing but CFctWizardMacro objects.
        auto* wizard = static_cast<CFctWizardMacro*>(GetNext(position));
        if (wizard->GetId() == id)
        {
            return wizard;
        }
    }
    return nullptr;
}

CFctGestWizard& FctGetWizardSet()
{
    static CFctGestWizard* const wizards = new CFctGestWizard;
    return *wizards;
}

void FctLoadWizards()
{
    FctGetWizardSet().LoadWizards(ProgramFolders::ProgramFolder());
}
