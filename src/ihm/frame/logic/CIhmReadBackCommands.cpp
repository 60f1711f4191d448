#include "ihm/frame/logic/CIhmReadBackCommands.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevCompatibilityChecks.h"
#include "dev/DevFindConnectedController.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC45.h"
#include "dll/CDllDC46.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/mixins/CFctMessageBase.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/doc/CBaseComImage.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmProgramHeaders.h"
#include "ihm/doc/SIhmCommSettings.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/IIhmReadBackHost.h"
#include "ihm/frame/logic/IhmLoaderTransfer.h"
#include "ihm/frame/logic/IhmReadBackProjectPath.h"
#include "platform/PathNames.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"
#include "shared/SImageModuleComm.h"
#include "shared/SProgImage.h"
#include "shared/SValeursCible.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace
{

constexpr unsigned kTextReading = 41232;
constexpr unsigned kTextReadingModule = 41604;
constexpr unsigned kTextMatchingFile = 38101;
constexpr unsigned kTextFileNotFound = 36118;
constexpr unsigned kTextFileDiffers = 36117;
constexpr unsigned kTextOverwriteLadder = 38204;
constexpr unsigned kTextOverwriteParameters = 38056;
constexpr unsigned kTextUnknownController = 37105;
constexpr unsigned kTextModuleMismatch = 37639;
constexpr unsigned kTextMacroIdentifier = 41655;
/// The icon mode of a macro that shows its identifier.
constexpr u32 kStandardIcon = 0;
/// The compile of a read back: rebuilt, the results asked about, cycle adjustment asked.
constexpr unsigned kCompileDetail = 0;
constexpr int kAskBeforeAdjusting = 13;
constexpr int kCompileAnimation = 1;
/// The compile that was switched to the accelerated compile while it ran.
constexpr int kCompileInterrupted = 53;
constexpr int kCompileOptionNormal = 0;
constexpr int kCompileOptionAccelerated = 2;
/// The program languages.
constexpr int kLadder = 1;
constexpr int kFbd = 2;
/// Message block types.
constexpr u16 kLadderMessageType = 174;
constexpr u16 kFbdMessageType = 87;

/// An extension reference of the image: 8 characters, up to the first NUL or blank.
std::string ExtensionReference(const uint8_t (&field)[8])
{
    std::string reference(reinterpret_cast<const char*>(field), sizeof field);
    // The set is built with an explicit length of 2, since the literal alone would end at its NUL
    // and match nothing. A field holding "AB12" followed by blanks gives "AB12"; one without NUL
    // or blank keeps its 8 characters.
    const std::size_t end = reference.find_first_of(std::string("\0 ", 2));
    if (end != std::string::npos)
    {
        reference.resize(end);
    }
    return reference;
}

/// A copy of the catalogue extension of that reference with the image's settings; null when
/// the catalogue does not know it.
std::unique_ptr<CDevExtension> ReadExtension(const CDevCatalogue& catalogue,
                                             const uint8_t (&reference)[8],
                                             const uint8_t (&settings)[37], s32 position)
{
    const std::string name = ExtensionReference(reference);
    // An empty reference means no extension in that place and is not looked up. A device of
    // another class fails the cast and is treated as unknown.
    const auto* known = name.empty() ? nullptr
                                     : dynamic_cast<const CDevExtension*>(
                                           catalogue.FindDevice(name, CDevExtension::kTypeCode));
    if (known == nullptr)
    {
        return nullptr;
    }
    auto extension = std::make_unique<CDevExtension>();
    extension->CopyFrom(*known);
    extension->SetPosition(position);
    // The image's field holds kSettingsSize bytes of settings followed by one more byte, which is
    // passed on separately.
    std::array<u8, CDevExtension::kSettingsSize> comm{};
    std::memcpy(comm.data(), settings, comm.size());
    extension->SetCommSettings(comm, settings[CDevExtension::kSettingsSize]);
    return extension;
}

/// The program's message blocks, inside macros too.
std::vector<CFctMessageBase*> MessageBlocks(CFctGraphe& graph, bool ladder)
{
    CBaseGestObjet found(false);
    // The two languages use different block types for messages, so the wrong flag would find none
    // of the program's messages.
    graph.CollectByType(&found, ladder ? kLadderMessageType : kFbdMessageType);
    std::vector<CFctMessageBase*> blocks;
    POSITION position = found.GetHeadPosition();
    while (position != nullptr)
    {
        if (auto* message = dynamic_cast<CFctMessageBase*>(found.GetNext(position)))
        {
            blocks.push_back(message);
        }
    }
    return blocks;
}

/// Every macro definition without identifier is named after its definition number, so that
/// its instances show a name on the sheet.
void NameUnnamedMacros(CFctGraphe& graph)
{
    CBaseGestObjet& definitions = graph.GetMacroDefs();
    POSITION position = definitions.GetHeadPosition();
    while (position != nullptr)
    {
        auto* definition = dynamic_cast<CFctMacroDef*>(definitions.GetNext(position));
        if (definition != nullptr && definition->GetIdentifier().empty())
        {
            // Numbers start at 1: a definition of type kFirstMacroType gets 1, one of type
            // kFirstMacroType + 2 gets 3.
            const int number = definition->GetMacroType() - (CFctMacroDef::kFirstMacroType - 1);
            definition->SetIdentifier(IhmFormat(kTextMacroIdentifier, {number}));
            definition->BuildIcon();
            definition->SetIconMode(kStandardIcon);
        }
    }
}

} // namespace

// A failed step sets `ok` to false and skips the rest, but the module's restart, the end of the
// session and the cursor's release are still reached. Only a session that never opened returns
// early, as BeginLinkSession has closed it already.
void CIhmReadBackCommands::ReadBack()
{
    m_host.BeginWaitCursor();
    if (!m_link.BeginLinkSession(CIhmLinkCommands::kController, true))
    {
        m_host.EndWaitCursor();
        return;
    }
    if (m_host.GetActiveDocument() != nullptr)
    {
        m_host.ShowProgramView();
    }
    CIhmLoaderIdentityReader reader;
    const CDevJ9* model = DevFindConnectedController(m_host.GetCatalogue(), reader);
    const std::unique_ptr<CIhmLoaderIdentity> identity =
        model != nullptr ? CIhmLoaderIdentityReader::Read() : nullptr;
    // The password is asked only once model and identity are known, and before anything of the
    // program is read.
    bool ok = identity != nullptr && m_host.CheckControllerPassword(kOperationReadBack, model);
    if (ok)
    {
        u8 major = 0;
        u8 minor = 0;
        model->GetFirmwareVersion(major, minor);
        const SDevIdentityVersions versions = identity->GetVersions(0);
        ok = DevCheckReadProgramVersion(major, minor, versions.FirmwareMajor(),
                                        versions.FirmwareMinor());
    }
    if (ok)
    {
        // The image lives until the end of this block because the comparison and a rebuild use it
        // long after the transfer. Start only launches the read; the image counts as filled once
        // IhmFinishLoaderTransfer returns true.
        auto image = std::make_unique<SProgImage>();
        std::memset(image.get(), 0, sizeof *image);
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        u8 name[kChargeurHeaderSize] = {};
        if (g_DllLoader.StartProgramRead(CIhmLinkCommands::kController, buffer, image.get(), name,
                                         &model->GetModel()) &&
            IhmFinishLoaderTransfer(m_host, CDllDC46::Job::ProgramRead, kTextReading, false))
        {
            // The open project is closed only after a complete read, so a failed transfer leaves
            // it untouched. If a document is still active afterwards, the read program is dropped
            // and that document stays.
            m_host.CloseProject();
            if (m_host.GetActiveDocument() == nullptr)
            {
                const std::string path =
                    IhmReadBackProjectPath(std::span<const u8>(name), m_host.GetUserFolder());
                if (!OpenMatchingProjectFile(path, *image, *model, 0))
                {
                    m_host.CloseProject();
                }
            }
        }
    }
    // With false as second argument the module is restarted only if it answered during this
    // session; the program's use of it is not considered.
    m_link.FinishOperation(CIhmLinkCommands::kModuleRun, false);
    m_link.EndLinkSession();
    m_host.EndWaitCursor();
    // This also covers a project that stayed open because the read failed or closing it did not go
    // through.
    if (CIhmProjetDoc* document = m_host.GetActiveDocument())
    {
        m_host.UpdateTitleBlock(*document);
        if (document->GetGraphe() != nullptr)
        {
            NameUnnamedMacros(*document->GetGraphe());
        }
    }
}

// `depth` counts the files tried, so that the exchange with OfferRebuild ends. The proposed file,
// once accepted, is tried at depth 1, and a file picked after it at depth 2. From kLastDepth on, a
// missing or differing file gives a message and false instead of another choice.
bool CIhmReadBackCommands::OpenMatchingProjectFile(std::string path, SProgImage& image,
                                                   const CDevJ9& model, int depth)
{
    // The name read from the controller is only a proposal: nothing is opened unasked.
    if (depth == 0 && !path.empty())
    {
        const std::string question = IhmLoadString(kTextMatchingFile) + "\n" + path;
        if (IhmMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            return OpenMatchingProjectFile(path, image, model, depth + 1);
        }
        // A refused proposal is treated like a missing file: the empty path leads to OfferRebuild
        // below.
        path.clear();
    }
    if (path.empty() || !FileExists(path))
    {
        if (depth >= kLastDepth)
        {
            IhmMessageBoxId(kTextFileNotFound, MB_OK | MB_ICONINFORMATION);
            return false;
        }
        return OfferRebuild(path, image, model, depth);
    }

    CIhmProjetDoc* document = nullptr;
    const int result = CompareFile(path, model, document);
    // Zero means the comparison could not be made; CompareFile has then closed whatever it opened.
    if (result == 0)
    {
        return false;
    }
    // The document opened for the comparison is closed before any outcome is handled; where the
    // file is kept, it is opened afresh with the other flag.
    m_host.CloseProject();
    switch (result)
    {
    case CHARGEUR_IDENTIQUE:
        return m_host.OpenProjectFile(path, false) != nullptr;
    case CHARGEUR_PARAMETRES_DIFFERENTS:
        return TakeControllerParameters(path, model);
    case CHARGEUR_PROGRAMMES_DIFFERENTS:
        if (depth >= kLastDepth)
        {
            IhmMessageBox(IhmFormat(kTextFileDiffers, {path}), MB_OK | MB_ICONERROR);
            return false;
        }
        return OfferRebuild(path, image, model, depth);
    default:
        return true;
    }
}

// Returns one of the loader's comparison results, with the document left open for the caller to
// close, or 0 with nothing left open. It needs the program read that ReadBack has just done, since
// the image is compared with the last one read.
int CIhmReadBackCommands::CompareFile(const std::string& path, const CDevJ9& model,
                                      CIhmProjetDoc*& document)
{
    document = m_host.OpenProjectFile(path, true);
    if (document == nullptr)
    {
        return 0;
    }
    const auto fail = [this]
    {
        m_host.CloseProject();
        return 0;
    };
    if (!CompileForCompare(*document))
    {
        return fail();
    }
    // This starting value stands when the compile left no image: such a file counts as a different
    // program.
    int result = CHARGEUR_PROGRAMMES_DIFFERENTS;
    if (document->GetProgramImage() != nullptr &&
        !g_DllLoader.CompareWithLastRead(CIhmLinkCommands::kController, document->GetProgramImage(),
                                         &result, &model.GetModel()))
    {
        return fail();
    }
    int answer = 0;
    int recovered = 1;
    if (!g_DllLoader.ProbeWithRecovery(CIhmLinkCommands::kController, &answer, &recovered, false))
    {
        g_DllLoader.ReportError(answer, 0);
        return fail();
    }
    // The header can only add differences. A file found identical drops to differing parameters or
    // to a different program, while one already found to be a different program is not looked at
    // again.
    if (result == CHARGEUR_IDENTIQUE || result == CHARGEUR_PARAMETRES_DIFFERENTS)
    {
        auto header = std::make_unique<SProgImage>();
        int code = 0;
        bool read = false;
        {
            // The quiet scope covers just this read. If it fails, the result of the image
            // comparison stands.
            const CIhmQuietLoader quiet;
            read = g_DllLoader.ReadProgramHeader(CIhmLinkCommands::kController, header.get(), &code,
                                                 &model.GetModel());
        }
        if (read)
        {
            const int kind =
                document->CompareProgramHeaders(reinterpret_cast<const u8*>(&header->header));
            if (kind == kIhmProgramsDiffer)
            {
                result = CHARGEUR_PROGRAMMES_DIFFERENTS;
            }
            else if (kind == kIhmParametersDiffer)
            {
                result = CHARGEUR_PARAMETRES_DIFFERENTS;
            }
            // A program that uses the module cannot come from a project without the module's
            // extension, so this overrides even an identical result.
            if (header->header.usesCommModule == 1 && document->FindCommExtension() == nullptr)
            {
                result = CHARGEUR_PROGRAMMES_DIFFERENTS;
            }
        }
    }
    return result;
}

bool CIhmReadBackCommands::CompileForCompare(CIhmProjetDoc& document)
{
    const int option = document.GetCompileOption();
    int result = 0;
    bool compiled = document.Compile(&result, true, kCompileDetail, true, kAskBeforeAdjusting,
                                     kCompileAnimation);
    // One more try, and only if the option changed during the compile: 0 before, 2 after and
    // result 53 starts the second run, whereas 53 with the option still at 0 does not.
    if (result == kCompileInterrupted && option == kCompileOptionNormal &&
        document.GetCompileOption() == kCompileOptionAccelerated)
    {
        compiled = document.Compile(&result, true, kCompileDetail, true, kAskBeforeAdjusting,
                                    kCompileAnimation);
    }
    // A compile that ran through can still carry a blocking result, so both are tested.
    return compiled && !CDllDC42::IsBlockingResult(result);
}

bool CIhmReadBackCommands::OfferRebuild(const std::string& path, SProgImage& image,
                                        const CDevJ9& model, int depth)
{
    std::string chosen;
    // Only a file picked by the user goes back through the comparison, one level deeper. The
    // automatic rebuild works from the image alone, and any other answer counts as cancelling.
    switch (m_host.ChooseRebuild(path, chosen))
    {
    case IIhmReadBackHost::ERebuild::kFromFile:
        return OpenMatchingProjectFile(chosen, image, model, depth + 1);
    case IIhmReadBackHost::ERebuild::kAutomatic:
        return RebuildProjectFromController(image);
    case IIhmReadBackHost::ERebuild::kCancel:
    default:
        return false;
    }
}

bool CIhmReadBackCommands::TakeControllerParameters(const std::string& path, const CDevJ9& model)
{
    CIhmProjetDoc* document = m_host.OpenProjectFile(path, false);
    if (document == nullptr)
    {
        return false;
    }
    int answer = 0;
    int recovered = 1;
    g_DllLoader.ProbeWithRecovery(CIhmLinkCommands::kController, &answer, &recovered, false);
    const bool ladder = document->GetLanguage() == kLadder;
    // The compile comes first because the live image taken from the graph below receives the
    // controller's values.
    if (CompileForCompare(*document))
    {
        CFctGraphe& graph = *document->GetGraphe();
        auto* values = reinterpret_cast<SValeursCible*>(graph.GetLiveImage());
        int code = 0;
        if (values != nullptr && g_DllLoader.ReadParameters(CIhmLinkCommands::kController, &code,
                                                            &model.GetModel(), values))
        {
            // The order matters: the values are read into the live image, the outputs are updated
            // from it, and only then does the graph adopt them.
            g_DllMonitor.UpdateOutputs(CIhmLinkCommands::kController, graph.GetDiagrammeBlocks(),
                                       values, &code, &model.GetModel());
            graph.AdoptLiveValues();
        }
        auto header = std::make_unique<SProgImage>();
        int headerCode = 0;
        // Stays in force to the end of this block, so a header that cannot be read is passed over
        // in silence and the document keeps its own.
        const CIhmQuietLoader quiet;
        if (g_DllLoader.ReadProgramHeader(CIhmLinkCommands::kController, header.get(), &headerCode,
                                          &model.GetModel()))
        {
            document->CopyHeaderFromReadProgram(reinterpret_cast<const u8*>(&header->header));
        }
    }
    const std::string question =
        IhmFormat(ladder ? kTextOverwriteLadder : kTextOverwriteParameters, {path});
    if (IhmMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
    {
        document->OnSaveDocument(path);
    }
    else
    {
        // The original file is left as it was: the document gets a path made of the same folder
        // and its own title, and is marked modified before the user is asked where to save it.
        document->SetPathName(JoinPath(FolderPart(path), document->GetDocumentTitle()));
        document->SetModifiedFlag(true);
        m_host.SaveDocumentAs(*document);
    }
    if (ladder)
    {
        m_host.RefreshLadderViews(*document);
    }
    return true;
}

// Nothing is created until the controller has answered and its identity, language and model are
// known, so those failures need no clean-up. From NewProject on, a failed controller choice or
// program rebuild closes the new project.
bool CIhmReadBackCommands::RebuildProjectFromController(SProgImage& image)
{
    m_host.BeginWaitCursor();
    // Each exit after this point goes through this helper, which pairs the BeginWaitCursor above.
    const auto done = [this](bool built)
    {
        m_host.EndWaitCursor();
        return built;
    };
    int answer = 0;
    int recovered = 1;
    if (!g_DllLoader.ProbeWithRecovery(CIhmLinkCommands::kController, &answer, &recovered, false))
    {
        g_DllLoader.ReportError(answer, 0);
        return done(false);
    }
    const std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
    if (identity == nullptr)
    {
        return done(false);
    }
    const int language = identity->GetProgramLanguage();
    if (language != kLadder && language != kFbd)
    {
        return done(false);
    }
    const CDevCatalogue& catalogue = m_host.GetCatalogue();
    auto* known = static_cast<const CDevJ9*>(catalogue.FindByReference(*identity, 0));
    if (known == nullptr)
    {
        IhmMessageBoxId(kTextUnknownController, MB_OK | MB_ICONERROR);
        return done(false);
    }
    CIhmProjetDoc* document = m_host.NewProject(language);
    if (document == nullptr)
    {
        return done(false);
    }
    const bool ladder = language == kLadder;
    if (image.header.password != 0)
    {
        document->AskMacroPassword(image.header.password);
    }

    CDevJ9 controller;
    controller.CopyFrom(*known);
    // The catalogue's model is copied and stripped of its own extensions, then given those named
    // in the image. One the catalogue does not know is left out without stopping the rebuild.
    controller.DeleteAll();
    const SProgImageHeader& header = image.header;
    if (auto first = ReadExtension(catalogue, header.ext1Id, header.ext1Settings, 1))
    {
        // `release` gives up the pointer, so the controller is the one to hold the extension from
        // here on.
        controller.Add(first.release());
    }
    if (auto second = ReadExtension(catalogue, header.ext2Id, header.ext2Settings, 2))
    {
        controller.Add(second.release());
    }
    if (header.usesCommModule == 1)
    {
        if (const CDevExtension* module = DevFindCommModuleExtension(catalogue))
        {
            auto copy = std::make_unique<CDevExtension>();
            copy->CopyFrom(*module);
            controller.Add(copy.release());
        }
    }
    // The program is rebuilt only after the controller and its extensions have been accepted by
    // the document.
    if (!document->ApplyControllerChoice(controller, true) ||
        !RebuildProgram(*document, image, ladder))
    {
        m_host.CloseProject();
        return done(false);
    }
    document->SetModifiedFlag(true);
    document->UpdateProgramTitle();
    document->RedrawViews(true, true);

    SHorlogeCible clock{};
    int code = 0;
    // Only the summer time rule is taken from the clock. If the read fails, the project keeps the
    // rule it was created with.
    if (g_DllLoader.ReadClock(CIhmLinkCommands::kController, &clock, &code,
                              &document->GetController()->GetModel()))
    {
        std::array<u8, kHorlogeRuleBytes> rule{};
        std::copy(std::begin(clock.summerRule), std::end(clock.summerRule), rule.begin());
        document->SetSummerTimeRule(rule);
    }
    if (header.usesCommModule == 1)
    {
        // This comes last and returns nothing: a module that is silent or does not match leaves
        // the rebuilt project open, without its messages and alarms.
        ReadModuleConfiguration(*document, image);
    }
    return done(true);
}

bool CIhmReadBackCommands::RebuildProgram(CIhmProjetDoc& document, const SProgImage& image,
                                          bool ladder)
{
    CFctGraphe& graph = *document.GetGraphe();
    if (!ladder)
    {
        // The sheet's blocks are made as the view places them: without a view, no program.
        IFctLayoutView* view = m_host.GetLayoutView(document);
        if (view == nullptr || graph.AllocDiagramme() == 0)
        {
            return false;
        }
        SDiagramme* diagram = graph.GetDiagramme();
        std::memset(diagram, 0, sizeof *diagram);
        int result = 0;
        if (!g_DllDecompiler.Decompile(diagram, &image, &result))
        {
            return false;
        }
        graph.LayoutRebuiltDiagram(*view);
        return true;
    }
    auto decompiled = std::make_unique<SDiagramme>();
    std::memset(decompiled.get(), 0, sizeof *decompiled);
    int result = 0;
    if (!g_DllDecompiler.Decompile(decompiled.get(), &image, &result))
    {
        return false;
    }
    // Each record goes to a block of its type and number, which the graph then adopts.
    for (int i = 0; i < kDiagrammeMaxBlocks && decompiled->blocks[i] != nullptr; ++i)
    {
        // The list ends at the first null record. The graph's blocks are fetched again for each
        // record, so blocks added by this loop count too: of two records numbered 12, only the
        // first makes a block.
        const SBlocDiagramme& record = *decompiled->blocks[i];
        const std::vector<CFctBase*> blocks = graph.GetBlocks();
        if (std::any_of(blocks.begin(), blocks.end(),
                        [&](const CFctBase* block) { return block->GetNumber() == record.number; }))
        {
            continue;
        }
        CFctBase* block = FctNewBlock(record.type);
        if (block == nullptr)
        {
            // A type without a block class is passed over and the others are still built.
            continue;
        }
        // The number lives in the block's own record until the graph gives it the decompiled one.
        if (block->LoadModele() == 0 ||
            (block->GetBlocDiagramme() == nullptr && block->AllocBlocDiagramme() == 0))
        {
            delete block;
            continue;
        }
        block->SetNumber(record.number);
        // Zero means the graph did not take the block, which is then still ours to delete; after
        // any other answer it must not be touched.
        if (graph.AddPlain(block) == 0)
        {
            delete block;
        }
    }
    // The records are handed over only now, because each of them needs its block in the graph to
    // go to.
    graph.AdoptDiagramme(*decompiled);
    m_host.RefreshLadderViews(document);
    return true;
}

void CIhmReadBackCommands::ReadModuleConfiguration(CIhmProjetDoc& document, const SProgImage& image)
{
    int answer = 0;
    int recovered = 0;
    if (!g_DllLoader.ProbeWithRecovery(CIhmLinkCommands::kModule, &answer, &recovered, false))
    {
        g_DllLoader.ModuleReportError(answer);
        return;
    }
    // Both buffers are on the heap and must outlive the transfer, which is started below and ends
    // inside IhmFinishLoaderTransfer.
    auto module = std::make_unique<SImageModuleComm>();
    std::memset(module.get(), 0, sizeof *module);
    auto buffer = std::make_unique<std::array<u8, sizeof(SImageModuleComm)>>();
    u8 header[CDllDC46::kSmallBufferSize] = {};
    if (!g_DllLoader.StartModuleProgramRead(buffer->data(), module.get(), header) ||
        !IhmFinishLoaderTransfer(m_host, CDllDC46::Job::ModuleProgramRead, kTextReadingModule,
                                 false))
    {
        return;
    }
    const CBaseComImage decoded(std::span<const u8>(module->bytes, sizeof module->bytes));
    // The module's image is checked against the header of the program just read, as its messages
    // are matched to blocks by number and would land in the wrong ones of another program.
    if (!decoded.MatchesProgram(image.header))
    {
        IhmMessageBoxId(kTextModuleMismatch, MB_OK | MB_ICONWARNING);
        return;
    }
    DecodeModuleImage(decoded, document);
}

void CIhmReadBackCommands::DecodeModuleImage(const CBaseComImage& image, CIhmProjetDoc& document)
{
    CFctGraphe* graph = document.GetGraphe();
    if (graph == nullptr)
    {
        return;
    }
    SIhmCommSettings& comm = document.GetCommSettings();
    // The program's book is built again from nothing, in this order: the messages' recipients,
    // those of the two alarms, then the command rights.
    comm.programRecipients.RemoveAll();
    for (CFctMessageBase* block : MessageBlocks(*graph, document.GetLanguage() == kLadder))
    {
        const int slot = image.FindMessageSlot(block->GetMessageNumber());
        // A negative slot means the image holds nothing for this message; the block keeps its
        // contents and its recipients are merged all the same.
        if (slot >= 0)
        {
            image.DecodeMessage(*block, slot);
        }
        MergeRecipients(block->GetRecipientBook(), comm.programRecipients);
    }
    const CBaseComImage::SAlarm first = image.DecodeAlarm(CBaseComImage::kAlarm1Slot);
    comm.alarm1Subject = first.subject;
    comm.alarm1Body = first.body;
    comm.alarm1ErrorPosition = first.errorPosition;
    image.DecodePhoneBook(comm.alarm1Recipients, CBaseComImage::kAlarm1Slot);
    const CBaseComImage::SAlarm second = image.DecodeAlarm(CBaseComImage::kAlarm2Slot);
    comm.alarm2Subject = second.subject;
    comm.alarm2Body = second.body;
    comm.alarm2ErrorPosition = second.errorPosition;
    image.DecodePhoneBook(comm.alarm2Recipients, CBaseComImage::kAlarm2Slot);
    MergeRecipients(comm.alarm1Recipients, comm.programRecipients);
    MergeRecipients(comm.alarm2Recipients, comm.programRecipients);
    // Decoded last, when the book holds the recipients of the messages and of both alarms.
    image.DecodeCommandBook(comm.programRecipients);
}

// The name alone identifies a recipient, and the right to modify wins. If "Desk" is first met with
// a lower right and later with kAccessModify, the book keeps one "Desk" with the right to modify;
// met the other way round, it does not lose it.
void CIhmReadBackCommands::MergeRecipients(const CBaseAnnuaireDestinataire& source,
                                           CBaseAnnuaireDestinataire& book)
{
    for (int i = 0; i < source.GetCount(); ++i)
    {
        const CBaseDestinataire& recipient = source.GetAt(i);
        const bool modifies = recipient.accessRight == CBaseDestinataire::kAccessModify;
        CBaseDestinataire* existing = nullptr;
        for (int j = 0; j < book.GetCount() && existing == nullptr; ++j)
        {
            if (book.GetAt(j).name == recipient.name)
            {
                existing = &book.GetAt(j);
            }
        }
        if (existing == nullptr)
        {
            auto copy = std::make_unique<CBaseDestinataire>();
            copy->CopyFrom(recipient);
            book.Add(std::move(copy));
            // The copy has just been moved into the book, so it is reached again as the last
            // entry.
            existing = &book.GetAt(book.GetCount() - 1);
        }
        if (modifies)
        {
            existing->accessRight = CBaseDestinataire::kAccessModify;
            existing->variableModify = 1;
        }
    }
}
