/*
 * Builds real project files for the batch tests by driving the workbench's own document classes
 * with headless views, dialogs and hosts. One shared runtime supplies the libraries, the catalogue
 * and the block types; it must have been started successfully before a document is built, because
 * the builders use it without a null check. Each builder call makes a fresh document, lets a
 * callback fill it, then saves it or hands it to a second callback. The byte helpers work on the
 * saved bytes alone and derive from them variants such as an older version or another controller
 * reference.
 */
#include "BatchProjects.h"

#include "app/core/CAppRuntime.h"
#include "dev/CDevJ9.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/GfxRegistration.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/ProgramFolders.h"

#include <QGuiApplication>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace BatchProjects
{

namespace
{

constexpr u16 kTypeInput = 35;
constexpr u16 kTypeOnDelay = 6;
constexpr u16 kTypeOutput = 38;
constexpr u16 kTypeInitialStep = 43;
constexpr u16 kTypeTimeSwitch = 29;
/// The program block after the comment: the rule count (u16), the six rule bytes and the
/// language index (u32), then the compile option.
constexpr std::size_t kCompileOptionAfterComment = 2 + 6 + 4;

std::unique_ptr<CAppRuntime> g_Runtime;

// Returns null when a step fails, after deleting the block. Once the graph has accepted the block,
// it is no longer deleted here.
CFctBase* AddBlock(CIhmProjetDoc& document, u16 type)
{
    CFctBase* block = FctNewBlock(type);
    if (block == nullptr)
        return nullptr;
    // The order matters: the model is loaded first, a diagram block is allocated only if there is
    // none yet, and the graph gets the block last, so a half-prepared block never enters the
    // document.
    if (block->LoadModele() == 0 ||
        (block->GetBlocDiagramme() == nullptr && block->AllocBlocDiagramme() == 0) ||
        document.GetGraphe()->AddBlock(block, true) == 0)
    {
        delete block;
        return nullptr;
    }
    return block;
}

} // namespace

bool StartRuntime(const std::string& dataFolder)
{
    // The views that keep a sheet's graphics need the toolkit, as the batch run gives them.
    if (QGuiApplication::instance() == nullptr)
    {
        // Qt picks its platform plugin while the application object is constructed, so the
        // variable has to be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv, so they are static like the
        // application itself, which outlives StopRuntime and is found again by the next
        // StartRuntime.
        static int argc = 1;
        static char name[] = "app_core_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication toolkit(argc, argv);
    }
    // The folders are set before the runtime exists, so its profile, libraries and catalogue are
    // looked up with these folders in place.
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    ProgramFolders::SetUserDataFolder(dataFolder);
    ProgramFolders::SetUserConfigFolder(dataFolder + "config/");
    g_Runtime = std::make_unique<CAppRuntime>();
    g_Runtime->ReadProfileAndSettings();
    if (!g_Runtime->LoadAllLibraries())
        return false;
    GfxRegisterWithModel();
    CIhmHeadlessDialogs dialogs;
    g_Runtime->LoadBlockLibraries(dialogs);
    if (!g_Runtime->LoadCatalogue())
        return false;
    g_Runtime->RegisterBlockTypes();
    return true;
}

// Can be called after a failed StartRuntime, which leaves g_Runtime set, and also when there is no
// runtime: then only the folders are cleared.
void StopRuntime()
{
    if (g_Runtime)
    {
        g_Runtime->Release();
        g_Runtime->UnloadLibraries();
        g_Runtime.reset();
    }
    ProgramFolders::SetProgramFolder("");
    ProgramFolders::SetUserDataFolder("");
    ProgramFolders::SetUserConfigFolder("");
}

const CDevCatalogue& Catalogue()
{
    return g_Runtime->GetCatalogue();
}

bool Write(const std::string& path, const std::function<bool(CIhmProjetDoc&)>& build)
{
    auto* controller =
        dynamic_cast<CDevJ9*>(g_Runtime->GetCatalogue().FindDevice(kController, CDevJ9::kTypeCode));
    if (controller == nullptr)
        return false;
    // The views the workbench saves from, so the file is one it would write.
    std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
    CIhmHeadlessHost host;
    host.catalogue = &g_Runtime->GetCatalogue();
    CIhmHeadlessDialogs dialogs;
    // Declared after the views, host and dialogs attached to it, so it is destroyed before them.
    CIhmProjetDoc document;
    document.Attach(*views, host, dialogs);
    if (!document.OnNewDocument() || !document.ApplyControllerChoice(*controller, false))
        return false;
    document.SetComment(kComment);
    // When build returns false, the save is not reached and nothing is written at path.
    return build(document) && document.OnSaveDocument(path);
}

bool WithLadderProject(const std::string& reference,
                       const std::function<bool(CIhmProjetDoc&)>& build,
                       const std::function<bool(CIhmProjetDoc&)>& use)
{
    const auto* listed = dynamic_cast<const CDevJ9*>(
        g_Runtime->GetCatalogue().FindDevice(reference, CDevJ9::kTypeCode));
    if (listed == nullptr)
        return false;
    // The mode is selected on a local copy, as the catalogue's entry is shared by later documents.
    CDevJ9 controller;
    controller.CopyFrom(*listed);
    controller.SelectMode(1);
    std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(true);
    CIhmHeadlessHost host;
    host.catalogue = &g_Runtime->GetCatalogue();
    CIhmHeadlessDialogs dialogs;
    CIhmHeadlessTransferHost transfer;
    CIhmProjetDoc document;
    document.Attach(*views, host, dialogs);
    document.AttachTransfer(transfer);
    document.SetLanguage(IFctProjectDocument::kLanguageLadder);
    if (!document.OnNewDocument() || !document.ApplyControllerChoice(controller, false))
        return false;
    document.SetComment(kComment);
    // The document lives only until this returns, so use must save or read whatever it needs from
    // it.
    return build(document) && use(document);
}

bool AddTwoRungs(CIhmProjetDoc& document)
{
    auto* grid = dynamic_cast<CFctLdDispatcher*>(document.GetGraphe()->FindDispatcher());
    if (grid == nullptr || grid->GetRungCount() < 2)
        return false;
    // Row 0 has contacts in columns 0 and 1, wires in 2 to 4 and a coil in 5; row 1 has one
    // contact, wires in 1 to 4 and a coil in 5. The wires leave no empty cell between contact and
    // coil.
    grid->SetCellContact(0, 0, 'I', 0);
    grid->SetCellContact(0, 1, 'i', 1);
    for (int column = 2; column < 5; ++column)
        grid->SetCellWire(0, column, true);
    grid->SetCellCoil(0, 5, 'O', 0, 0);
    grid->SetCellContact(1, 0, 'I', 0);
    for (int column = 1; column < 5; ++column)
        grid->SetCellWire(1, column, true);
    grid->SetCellCoil(1, 5, 'T', 0, 0);
    grid->NormaliseLinks();
    // The setters' results are not looked at; non-zero codes in these four cells, read after
    // NormaliseLinks, show that the elements are there.
    return grid->GetCellCode(0, 0) != 0 && grid->GetCellCode(0, 1) != 0 &&
           grid->GetCellCode(0, 5) != 0 && grid->GetCellCode(1, 5) != 0;
}

bool AddOnDelay(CIhmProjetDoc& document)
{
    CFctBase* input = AddBlock(document, kTypeInput);
    CFctBase* delay = AddBlock(document, kTypeOnDelay);
    CFctBase* output = AddBlock(document, kTypeOutput);
    if (input == nullptr || delay == nullptr || output == nullptr)
        return false;
    CBaseGestObjet links;
    // Links name their blocks by number, which is why all three blocks are added to the graph
    // first.
    links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, delay->GetNumber(), 0));
    links.Add(new CFctLien(delay->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
    document.GetGraphe()->ApplyLinkRecords(links, true, 3);
    links.DeleteAll();
    // Success is judged by the graph: no link may be missing once the input feeds the delay and
    // the delay feeds the output.
    return document.GetGraphe()->GetMissingLinkCount() == 0;
}

bool AddLoneInitialStep(CIhmProjetDoc& document)
{
    return AddBlock(document, kTypeInitialStep) != nullptr;
}

bool AddTimeSwitch(CIhmProjetDoc& document)
{
    return AddBlock(document, kTypeTimeSwitch) != nullptr;
}

// Overwrites the first occurrence of kController in place. The new reference must have the same
// length, so that every other byte keeps its offset; otherwise, or when kController is not found,
// the result is empty.
std::vector<u8> WithController(const std::vector<u8>& bytes, const std::string& reference)
{
    const std::string current = kController;
    std::vector<u8> renamed = bytes;
    auto at = std::search(renamed.begin(), renamed.end(), current.begin(), current.end());
    if (at == renamed.end() || reference.size() != current.size())
        return {};
    std::copy(reference.begin(), reference.end(), at);
    return renamed;
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<u8> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<u8>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Finds the first occurrence of kComment, then skips it, one more byte and the 12 bytes of
// kCompileOptionAfterComment. A 10-character comment found at 100 gives 100 + 10 + 1 + 12 = 123. A
// real offset is thus never 0, which stands for "not found".
std::size_t CompileOptionOffset(const std::vector<u8>& bytes)
{
    const std::string comment = kComment;
    const auto found = std::search(bytes.begin(), bytes.end(), comment.begin(), comment.end());
    if (found == bytes.end())
        return 0;
    return static_cast<std::size_t>(found - bytes.begin()) + comment.size() + 1 +
           kCompileOptionAfterComment;
}

// Cuts out the four bytes of the compile option and sets the version byte to 31, so the result is
// four bytes shorter than its source. It is empty when the option cannot be located or does not
// fit in the bytes.
std::vector<u8> AsVersion31(const std::vector<u8>& version32)
{
    std::vector<u8> bytes = version32;
    const std::size_t option = CompileOptionOffset(bytes);
    if (option == 0 || option + 4 > bytes.size())
        return {};
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(option),
                bytes.begin() + static_cast<std::ptrdiff_t>(option + 4));
    bytes[kVersionOffset] = 31;
    return bytes;
}

u32 ReadU32(const std::vector<u8>& bytes, std::size_t offset)
{
    if (offset + 4 > bytes.size())
        return 0;
    // Lowest byte first: 1, 0, 0, 0 reads as 1 and 0, 1, 0, 0 as 256. Each byte is widened before
    // its shift, so a high top byte does not overflow a signed int.
    return static_cast<u32>(bytes[offset]) | static_cast<u32>(bytes[offset + 1]) << 8 |
           static_cast<u32>(bytes[offset + 2]) << 16 | static_cast<u32>(bytes[offset + 3]) << 24;
}

} // namespace BatchProjects
