/*
 * Keeps the document's controller, the program's blocks and the diagram header in agreement when
 * the controller is changed, a snapshot is read or a file is loaded. These paths pass the blocks
 * through RemoveBlocksNotInMode, which tests them against the limits of the controller's function
 * mode; refused blocks are listed to the user first, and declining leaves the program as it was. A
 * new controller is prepared as a copy and replaces m_controller only after that test. The free
 * library slots are counted in the controller, so a change has to carry them over.
 * BindExtensionBlocks links the extensions with their instance blocks in the graph.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/CDevRemarqBloc.h"
#include "dev/DevCompatibilityChecks.h"
#include "dll/CDllGestMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/library/CFctMetier.h"
#include "fct/library/CFctMetierDef.h"
#include "fct/registry/CFctInfo.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/doc/IhmUnmatchedExtensionElement.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned kTextTooManySlots = 37112;
constexpr unsigned kTextModeIncompatible = 37226;
constexpr unsigned kTextBlocksIncompatible = 37225;
constexpr unsigned kTextNoCatalogueController = 37236;
constexpr unsigned kTextOlderControllerSoftware = 37187;
/// EXTENSION property of a limit whose blocks need the communication module.
constexpr s32 kExtensionCommModule = 3;
constexpr u16 kTypeLadderInput = 161;
constexpr u16 kTypeLadderOutput = 166;

/// The block limits of a mode, in their order.
std::vector<const CDevRemarqBloc*> BlockLimits(const CDevModeFonc& mode)
{
    std::vector<const CDevRemarqBloc*> limits;
    std::size_t position = 0;
    while (const CDevRemarqBloc* limit = mode.NextBlockLimit(position))
    {
        limits.push_back(limit);
    }
    return limits;
}

/// The part of an input or output line before its first "-", blanks trimmed.
std::string IoName(const std::string& line)
{
    // A line such as "I1 - Input" gives "I1". Without a dash the whole line is used, since find
    // then returns npos, and a name of blanks gives an empty string.
    const std::string name = line.substr(0, line.find('-'));
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Fills a fixed field of the header: shorter text is padded with zeros, longer text is cut. Text
// of size characters or more leaves no terminating zero, so 10 characters in a field of 8 keep the
// first 8 only.
void CopyFixed(char* field, std::size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

void WriteExtension(SDiagrammeExtension& field, const CDevExtension* extension)
{
    std::memset(&field, 0, sizeof field);
    if (extension == nullptr)
    {
        return;
    }
    const SModeleExtension& model = extension->GetModel();
    field.key = static_cast<u8>(model.positionCode);
    // The lengths are those of the header fields, so the model's arrays and the settings must hold
    // at least as many bytes.
    std::memcpy(field.reference, model.reference, sizeof field.reference);
    std::memcpy(field.hardwareVersion, model.hardwareVersion, sizeof field.hardwareVersion);
    std::memcpy(field.softwareVersion, model.softwareVersion, sizeof field.softwareVersion);
    std::memcpy(field.commSettings, extension->GetCommSettings().data(), sizeof field.commSettings);
    field.extraSettings = extension->GetCommSettingsExtra();
}

/// The extensions fitted to a controller, in its order.
std::vector<CDevExtension*> ExtensionsOf(const CDevJ9& controller)
{
    // The vector holds borrowed pointers, so it must not be used once the controller has been
    // replaced. Entries that are not a CDevExtension are skipped.
    std::vector<CDevExtension*> extensions;
    POSITION cursor = controller.GetHeadPosition();
    while (cursor != nullptr)
    {
        if (auto* extension = dynamic_cast<CDevExtension*>(controller.GetNext(cursor)))
        {
            extensions.push_back(extension);
        }
    }
    return extensions;
}

bool HasCommModule(const CDevJ9& controller)
{
    for (CDevExtension* extension : ExtensionsOf(controller))
    {
        if (CDevExtensionKinds::Installed().IsCommModule(extension->GetReference()))
        {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- Library slots ----

u32 CIhmProjetDoc::GetLibrarySlots() const
{
    return m_controller != nullptr ? m_controller->GetLibrarySlots() : 0;
}

void CIhmProjetDoc::SetLibrarySlots(u32 slots)
{
    if (m_controller != nullptr)
    {
        m_controller->SetLibrarySlots(slots);
    }
}

u32 CIhmProjetDoc::GetModelLibrarySlots() const
{
    return m_controller != nullptr ? m_controller->GetLibrarySlotsOfModel() : 0;
}

bool CIhmProjetDoc::ReserveLibrarySlots(u32 count)
{
    if (m_controller == nullptr || GetLibrarySlots() < count)
    {
        return false;
    }
    SetLibrarySlots(GetLibrarySlots() - count);
    return true;
}

// Gives slots back but refuses to go past the model's total: with 40 free of 100, releasing 60 is
// accepted and 61 is refused. A false result changes nothing.
bool CIhmProjetDoc::ReleaseLibrarySlots(u32 count)
{
    if (m_controller == nullptr || GetLibrarySlots() + count > GetModelLibrarySlots())
    {
        return false;
    }
    SetLibrarySlots(GetLibrarySlots() + count);
    return true;
}

void CIhmProjetDoc::UpdateLibraryGauge()
{
    if (m_host != nullptr)
    {
        // The gauge shows used slots: a total of 100 with 40 free gives 60. The comparison keeps
        // the unsigned subtraction from wrapping if more slots are free than the model has.
        const u32 maximum = GetModelLibrarySlots();
        const u32 free = GetLibrarySlots();
        m_host->UpdateLibraryGauge(maximum, maximum > free ? maximum - free : 0);
    }
}

u8 CIhmProjetDoc::GetModelLibraryFlag() const
{
    return m_controller != nullptr ? m_controller->GetModel().littleEndian != 0 : 1;
}

// ---- Extensions ----

CDevExtension* CIhmProjetDoc::FindExtensionByKey(u16 key, u8 position) const
{
    if (m_controller == nullptr)
    {
        return nullptr;
    }
    // The UI language index is added to the sub key, so a sub key of 200 with index 2 matches key
    // 202. BindExtensionBlocks builds its block type the same way. A key of 0 matches by position
    // alone.
    const u32 language = m_host != nullptr ? m_host->GetUiLanguageIndex() : 0;
    for (CDevExtension* extension : ExtensionsOf(*m_controller))
    {
        if ((key == 0 || extension->GetSubKey() + language == key) &&
            extension->GetPosition() == position)
        {
            return extension;
        }
    }
    return nullptr;
}

CDevExtension* CIhmProjetDoc::FindCommExtension() const
{
    if (m_controller == nullptr)
    {
        return nullptr;
    }
    for (CDevExtension* extension : ExtensionsOf(*m_controller))
    {
        if (CDevExtensionKinds::Installed().IsCommModule(extension->GetReference()))
        {
            return extension;
        }
    }
    return nullptr;
}

bool CIhmProjetDoc::IsUnmatchedExtensionElement(const CFctBase& block, const CDevJ9* model) const
{
    return IhmIsUnmatchedExtensionElement(
        block, m_controller != nullptr ? m_controller->GetCurrentMode() : nullptr, model);
}

// Tells whether the block is an element of an extension that model does not have or whose lines do
// not include it. The first limit that covers the block's type and number decides; a block that no
// such limit covers gives false.
bool IhmIsUnmatchedExtensionElement(const CFctBase& block, const CDevModeFonc* mode,
                                    const CDevJ9* model)
{
    if (mode == nullptr)
    {
        return false;
    }
    for (const CDevRemarqBloc* limit : BlockLimits(*mode))
    {
        s32 extension = 0;
        s32 letter = 0;
        s32 first = 0;
        // Only limits tied to an extension slot count. Those without an extension, those for the
        // communication module and those lacking a letter or first number are passed over.
        if (static_cast<u16>(limit->GetBlockType()) != block.GetType() ||
            !limit->GetExtensionProperty(extension) || extension == 0 ||
            extension == kExtensionCommModule ||
            !limit->FindProperty(CDevRemarqBloc::kPropLetter, letter) ||
            !limit->FindProperty(CDevRemarqBloc::kPropFirstNumber, first))
        {
            continue;
        }
        const u16 low = FctMakeBlockNumber(static_cast<u8>(letter), static_cast<u8>(first));
        // Both ends are included: a count of 4 starting at number n covers n to n + 3.
        const u16 high = static_cast<u16>(low + limit->GetCount() - 1);
        if (block.GetNumber() < low || block.GetNumber() > high)
        {
            continue;
        }
        const CDevExtension* fitted = nullptr;
        if (model != nullptr)
        {
            // Property 1 stands for the first extension position; any other value left at this
            // point is taken as the second.
            fitted = extension == 1 ? model->GetExtensionPos1() : model->GetExtensionPos2();
        }
        if (fitted == nullptr)
        {
            return true;
        }
        if (block.GetType() != kTypeLadderInput && block.GetType() != kTypeLadderOutput)
        {
            return false;
        }
        const bool input = block.GetType() == kTypeLadderInput;
        const std::string label = block.GetLabel(true);
        // The number of lines is not known here: an empty text marks the end of the list, and
        // reaching it means that no line carries the block's label.
        for (int line = 0;; ++line)
        {
            const std::string text = fitted->GetIoLine(line, input);
            if (text.empty())
            {
                return true;
            }
            if (IoName(text) == label)
            {
                return false;
            }
        }
    }
    return false;
}

void CIhmProjetDoc::ClearCommPrintSettings()
{
    if (FindCommExtension() == nullptr)
    {
        m_printInfo.ClearCommReportOptions();
    }
}

// ---- The model in the diagram header ----

SDiagramme* CIhmProjetDoc::WriteModelToDiagramme()
{
    SDiagramme* diagram = m_graphe->GetDiagramme();
    if (diagram == nullptr || m_controller == nullptr)
    {
        return diagram;
    }
    const SModeleControleur& model = m_controller->GetModel();
    CopyFixed(diagram->controllerReference, sizeof diagram->controllerReference,
              m_controller->GetReference());
    diagram->controllerKey = static_cast<u8>(m_controller->GetKey());
    diagram->hardwareVersionA = model.hardwareVersion[0];
    diagram->hardwareVersionB = model.hardwareVersion[1];
    diagram->secondVersionD = model.bootVersion[0];
    diagram->secondVersionE = model.bootVersion[1];
    diagram->programLanguage = static_cast<u8>(m_programLanguage);
    diagram->modeSoftwareMajor = model.softwareVersion[0];
    m_controller->GetFirmwareVersion(diagram->firmwareMajor, diagram->firmwareMinor);
    diagram->commModulePresent = FindCommExtension() != nullptr ? 1 : 0;
    // 0 counts as not set, so a factor that was already chosen is not replaced by the model's
    // default.
    if (diagram->cycleFactor == 0)
    {
        diagram->cycleFactor = model.defaultCycleFactor;
    }
    WriteExtension(diagram->extensions[0], m_controller->GetExtensionPos1());
    WriteExtension(diagram->extensions[1], m_controller->GetExtensionPos2());
    return diagram;
}

// ---- Changing the controller ----

bool CIhmProjetDoc::ApplyControllerChoice(const CDevJ9& model, bool withExtensions)
{
    if (!ChangeControllerModel(model, withExtensions) || !RefreshFrameLayout())
    {
        return false;
    }
    InitialiseViews();
    const std::array<std::string, 6> templates = m_host->GetDefaultPrintTemplates();
    m_printInfo.Templates = templates;
    return true;
}

bool CIhmProjetDoc::AfterSnapshotRead()
{
    const CDevCatalogue* catalogue = m_host != nullptr ? m_host->GetCatalogue() : nullptr;
    if (m_controller == nullptr || catalogue == nullptr)
    {
        return true;
    }
    if (!m_controller->RebindToCatalogue(*catalogue, *m_dialogs))
    {
        return false;
    }
    // The snapshot keeps an extension's model and place, not its names and texts: the
    // catalogue gives them again, as after opening a file.
    for (CDevExtension* extension : ExtensionsOf(*m_controller))
    {
        extension->RefreshFromCatalogue(*catalogue);
    }
    // The snapshot's blocks stay in the order they were saved in.
    RemoveBlocksNotInMode(m_controller->GetCurrentMode(), m_controller.get(),
                          CIhmLdModeRebuild::EOrder::kKeepProgramOrder);
    // A refusal in the block check above does not fail the read; only RebindToCatalogue can.
    return true;
}

// Checks the slots, then the blocks, and replaces m_controller only when both passed, so a false
// result leaves the old controller in place. The document keeps its own copy; model stays with the
// caller.
bool CIhmProjetDoc::ChangeControllerModel(const CDevJ9& model, bool withExtensions)
{
    // Read from the old controller before it goes. With 100 slots of which 40 are free, 60 are
    // used: a new model of 50 is refused with 10 too many, and one of 80 starts with 20 free.
    const u32 maximum = GetModelLibrarySlots();
    const u32 used = maximum > GetLibrarySlots() ? maximum - GetLibrarySlots() : 0;
    const u32 newMaximum = model.GetLibrarySlotsOfModel();
    if (newMaximum < used)
    {
        IhmMessageBox(IhmFormat(kTextTooManySlots, {static_cast<int>(used - newMaximum)}),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    auto taken = std::make_unique<CDevJ9>();
    taken->CopyFrom(model);
    if (!withExtensions)
    {
        // Done before the block check, so that the check sees the controller as it will be fitted,
        // without a communication module.
        taken->DeleteAll();
    }
    if (!RemoveBlocksNotInMode(taken->GetCurrentMode(), taken.get(),
                               CIhmLdModeRebuild::EOrder::kRebuildOrder))
    {
        return false;
    }
    m_controller = std::move(taken);
    if (m_views != nullptr)
    {
        m_views->RefreshControllerPicture();
        m_views->RebuildIoTerminals();
    }
    SetLibrarySlots(newMaximum - used);
    if (m_programLanguage == IFctProjectDocument::kLanguageLadder && m_views != nullptr)
    {
        // Must follow the replacement of m_controller, because IsUnmatchedExtensionElement takes
        // the mode from it.
        for (CFctBase* block : m_graphe->GetBlocks())
        {
            if (IsUnmatchedExtensionElement(*block, m_controller.get()))
            {
                m_views->ClearLadderCellsOf(*block);
            }
        }
    }
    ApplyModeRestrictions(m_controller->GetCurrentMode());
    WriteModelToDiagramme();
    return true;
}

void CIhmProjetDoc::ApplyModeRestrictions(const CDevModeFonc* mode)
{
    m_modeRestrictions.ResetInfos();
    if (mode == nullptr)
    {
        return;
    }
    for (const CDevRemarqBloc* limit : BlockLimits(*mode))
    {
        if (CFctInfo* info = m_modeRestrictions.FindInfo(static_cast<u16>(limit->GetBlockType())))
        {
            info->rule = static_cast<u32>(limit->GetRule());
            // The count is signed; a negative one becomes 0 instead of a huge unsigned maximum.
            info->maximum = static_cast<u32>(std::max<s16>(limit->GetCount(), 0));
            info->properties = limit->GetProperties();
        }
    }
}

bool CIhmProjetDoc::RemoveBlocksNotInMode(const CDevModeFonc* mode)
{
    return RemoveBlocksNotInMode(mode, m_controller.get(),
                                 CIhmLdModeRebuild::EOrder::kRebuildOrder);
}

// Asks the user about the blocks the mode does not accept and deletes them once agreed; false
// leaves the program unchanged. For a ladder program the work goes to RebuildLadderElements, the
// only path that uses order, while model serves only the other path.
bool CIhmProjetDoc::RemoveBlocksNotInMode(const CDevModeFonc* mode, const CDevJ9* model,
                                          CIhmLdModeRebuild::EOrder order)
{
    if (mode == nullptr)
    {
        return false;
    }
    if (m_programLanguage == IFctProjectDocument::kLanguageLadder)
    {
        return RebuildLadderElements(*mode, order);
    }
    // The blocks are only collected: nothing changes before the user agreed.
    std::vector<CFctBase*> refused;
    const bool hasComm = model != nullptr && HasCommModule(*model);
    const std::vector<CFctBase*> blocks = m_graphe->GetBlocks();
    for (const CDevRemarqBloc* limit : BlockLimits(*mode))
    {
        const u16 type = static_cast<u16>(limit->GetBlockType());
        std::vector<CFctBase*> ofType;
        std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(ofType),
                     [type](const CFctBase* block) { return block->GetType() == type; });
        if (ofType.empty())
        {
            continue;
        }
        s32 extension = 0;
        limit->GetExtensionProperty(extension);
        const bool needsComm = extension == kExtensionCommModule && !hasComm;
        const bool forbidden = limit->GetRule() == CDevRemarqBloc::kRuleForbidden;
        // A type over its maximum is refused as a whole: with a maximum of 4 and 5 blocks, all 5
        // are listed. With exactly 4, this test refuses none.
        const bool tooMany =
            limit->GetRule() == CDevRemarqBloc::kRuleLimited &&
            static_cast<std::size_t>(std::max<s16>(limit->GetCount(), 0)) < ofType.size();
        if (needsComm || forbidden || tooMany)
        {
            refused.insert(refused.end(), ofType.begin(), ofType.end());
        }
    }
    if (!ConfirmIncompatibleBlocks(refused))
    {
        return false;
    }
    for (CFctBase* block : refused)
    {
        // Taken out of the graph first, so that the graph does not keep a pointer to a deleted
        // block.
        m_graphe->RemoveBlock(block);
        delete block;
    }
    ApplyModeRestrictions(mode);
    return true;
}

bool CIhmProjetDoc::RebuildLadderElements(const CDevModeFonc& mode, CIhmLdModeRebuild::EOrder order)
{
    // Built aside: Cancel leaves the program as it was.
    CIhmLdModeRebuild rebuild(m_graphe->GetBlocks(), mode);
    if (!rebuild.IsBuilt() || !ConfirmIncompatibleBlocks(rebuild.GetRefused()))
    {
        return false;
    }
    // The refused blocks and the old grid are freed only after Apply has put the rebuilt elements
    // into the graph; freeing them earlier would leave the graph pointing at deleted objects.
    rebuild.Apply(*m_graphe, m_modeRestrictions, order);
    for (CFctBase* block : rebuild.GetRefused())
    {
        delete block;
    }
    delete rebuild.GetOldGrid();
    ApplyModeRestrictions(&mode);
    return true;
}

bool CIhmProjetDoc::ConfirmIncompatibleBlocks(const std::vector<CFctBase*>& blocks)
{
    if (blocks.empty())
    {
        return true;
    }
    std::vector<std::string> lines;
    for (CFctBase* block : blocks)
    {
        lines.push_back(block->GetName() + " (" + block->GetLabel(false) + ")");
    }
    return m_dialogs->ShowList(IhmLoadString(kTextModeIncompatible),
                               IhmLoadString(kTextBlocksIncompatible), lines,
                               IhmLoadString(kTextBlocksIncompatible));
}

// ---- After a load ----

void CIhmProjetDoc::BindExtensionBlocks()
{
    if (m_controller == nullptr)
    {
        return;
    }
    m_graphe->PurgeInstanceBlocks();
    const CDllGestMetier* libraries = m_host != nullptr ? m_host->GetExtensionLibraries() : nullptr;
    const u32 language = m_host != nullptr ? m_host->GetUiLanguageIndex() : 0;
    for (CDevExtension* extension : ExtensionsOf(*m_controller))
    {
        // The old link is dropped before any test, so an extension without a sub key ends up with
        // none.
        extension->SetLinkedBlock(nullptr);
        if (extension->GetSubKey() == 0)
        {
            continue;
        }
        const u16 type = static_cast<u16>(extension->GetSubKey() + language);
        const s32 position = extension->GetPosition();
        CFctBase* block = m_graphe->FindInstanceBlock(type, position);
        // A missing block is created from the extension library. The position must be 1 to 255,
        // because AddExtensionBlock takes it as a single byte.
        if (block == nullptr && libraries != nullptr && position > 0 && position <= 0xFF)
        {
            if (CDllMetier* library = libraries->FindByNumber(type))
            {
                block = AddExtensionBlock(*library, static_cast<u8>(position));
            }
        }
        extension->SetLinkedBlock(block);
    }
}

// The block belongs to the unique_ptr until the graph has accepted it, so a failed step frees it
// and returns null. After release the graph holds it and the caller gets a plain pointer.
CFctBase* CIhmProjetDoc::AddExtensionBlock(CDllMetier& library, u8 position)
{
    auto block = std::make_unique<CFctMetierExt>(new CFctMetierDef(&library));
    if (block->LoadModele() == 0 || block->AllocBlocDiagramme() == 0 ||
        m_graphe->AddBlock(block.get(), false) == 0)
    {
        return nullptr;
    }
    block->SetPosition(position);
    return block.release();
}

// Returns false if loading must not go on: the version check failed, no replacement was chosen or
// the catalogue binding failed. Without a controller or a catalogue there is nothing to compare
// and the result is true.
bool CIhmProjetDoc::CheckControllerAfterLoad(u8 kind, bool interactive)
{
    const CDevCatalogue* catalogue = m_host != nullptr ? m_host->GetCatalogue() : nullptr;
    if (m_controller == nullptr || catalogue == nullptr)
    {
        return true;
    }
    // Taken before the controller can be exchanged or bound again, as either may change the base
    // cycle that the stored factor relies on.
    const u32 oldBase = GetBaseCycleMs();
    if (kind == 3)
    {
        u32 flags = 0;
        const u16 modeId = m_controller->GetCurrentModeId();
        // A controller missing from the catalogue is at most reported, and loading goes on; one
        // that is found must also pass the version check.
        if (DevCheckControllerInCatalogue(*catalogue, m_controller.get(), flags, modeId))
        {
            if (!DevCheckProgramVersion(*catalogue, m_controller.get(), modeId, interactive))
            {
                return false;
            }
        }
        else if (interactive)
        {
            DevShowMissingCatalogueInfo(*m_controller, nullptr, 0, 0);
        }
    }
    else
    {
        IhmMessageBoxId(kTextNoCatalogueController, MB_OK | MB_ICONWARNING);
        // The dialog hands over a controller that this method then owns; null means none was
        // chosen, and the loaded one stays.
        std::unique_ptr<CDevJ9> chosen(m_dialogs->RunControllerChange(*catalogue, *m_controller));
        if (chosen == nullptr)
        {
            return false;
        }
        m_controller = std::move(chosen);
        IhmMessageBoxId(kTextOlderControllerSoftware, MB_OK | MB_ICONWARNING);
    }
    if (!m_controller->RebindToCatalogue(*catalogue, *m_dialogs))
    {
        return false;
    }
    if (GetBaseCycleMs() != oldBase)
    {
        RescaleCycleFactor(oldBase);
    }
    for (CDevExtension* extension : ExtensionsOf(*m_controller))
    {
        u32 flags = 0;
        if (!DevCheckExtensionInCatalogue(*catalogue, extension, flags) && interactive)
        {
            DevShowMissingCatalogueInfo(*extension, nullptr, 0, 0);
        }
        extension->RefreshFromCatalogue(*catalogue);
    }
    // A file keeps the order of its blocks: it saves as it was read.
    RemoveBlocksNotInMode(m_controller->GetCurrentMode(), m_controller.get(),
                          CIhmLdModeRebuild::EOrder::kKeepProgramOrder);
    // Written last, so the header takes the controller and extension data as the catalogue
    // refreshed them.
    WriteModelToDiagramme();
    return true;
}
