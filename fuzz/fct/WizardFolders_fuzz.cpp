// The wizard folders of the program folder, read at start-up: folders named like wizards or
// not, each with or without its icon, data file, data file of the language and text file, the
// files' contents taken from the input. The folders are made once; each input writes or removes
// every file, so that nothing stays from one input to the next. A wizard is loaded only from a
// complete folder whose text names a known kind, with its own id, and its texts read as the
// dialogs read them.

#include "FuzzSupport.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "platform/ProgramFolders.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace
{

/// Folders of "J9Wizard/": two named as wizards (the pattern is blind to case), one not.
constexpr std::array<const char*, 3> kFolders = {"J9WizardPompe", "j9wizardCUVE", "Autre"};
constexpr size_t kWizardFolders = 2;
/// The files of a folder, for the French texts the fuzz program runs with.
constexpr std::array<const char*, 4> kFiles = {"icone.bmp", "data.dat", "data_0.dat", "text_0.ini"};

const std::string& WizardRoot()
{
    static const std::string root = ProgramFolders::ProgramFolder() + "J9Wizard/";
    return root;
}

void WriteText(const std::string& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    for (const char* folder : kFolders)
        std::filesystem::create_directories(WizardRoot() + folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    size_t complete = 0;
    for (size_t f = 0; f < kFolders.size(); ++f)
    {
        const uint8_t present = input.U8();
        for (size_t i = 0; i < kFiles.size(); ++i)
        {
            const std::string path = WizardRoot() + kFolders[f] + "/" + kFiles[i];
            const std::string_view text = input.Text(i == 3 ? 255 : 16);
            if ((present >> i & 1) != 0)
                WriteText(path, text);
            else
                ::unlink(path.c_str());
        }
        // Icon, text, and either data file.
        if (f < kWizardFolders && (present & 0x9) == 0x9 && (present & 0x6) != 0)
            ++complete;
    }

    CFctGestWizard wizards;
    wizards.LoadWizards(ProgramFolders::ProgramFolder());
    if (wizards.GetCount() > complete)
        std::abort();
    std::set<u32> ids;
    for (POSITION position = wizards.GetHeadPosition(); position != nullptr;)
    {
        auto* wizard = static_cast<CFctWizardMacro*>(wizards.GetNext(position));
        if (wizard->GetId() < CFctGestWizard::kFirstId ||
            wizard->GetId() > CFctGestWizard::kLastId || !ids.insert(wizard->GetId()).second ||
            wizards.FindWizard(wizard->GetId()) != wizard)
            std::abort();
        if (wizard->GetKind() != CFctWizardMacro::kKindFbd &&
            wizard->GetKind() != CFctWizardMacro::kKindSfc &&
            wizard->GetKind() != CFctWizardMacro::kKindLogic)
            std::abort();
        std::string text;
        wizard->GetTitle(text);
        const std::string section(input.Text(12));
        wizard->GetMacroName(section, text);
        for (int n = 0; n < 3; ++n)
        {
            wizard->GetInputName(section, n, text);
            wizard->GetOutputName(section, n, text);
        }
        if (wizard->GetDataPath().rfind(wizard->GetFolder(), 0) != 0)
            std::abort();
    }
    wizards.DeleteAll();
    return 0;
}
