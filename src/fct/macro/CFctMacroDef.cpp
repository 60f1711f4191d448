/*
 * Keeps a macro definition and its placed instances in step. The external links choose which inner
 * pins become pins of the macro; BuildModel turns them into a logic description registered under
 * the macro's type, then has the instances rebuild their block records with names and number
 * carried over. Adding or removing a block here is carried over to the instances, whose blocks are
 * matched with the definition's by the low byte of their number, the high byte being the
 * instance's. The definition stores no list of instances: they are collected from the document's
 * graph when needed, so without a graph there are none.
 */
#include "fct/macro/CFctMacroDef.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/core/IFctBlockOwner.h"
#include "fct/core/IFctPicture.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/IFctMacroServices.h"
#include "fct/macro/IFctMacroView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>

namespace
{

/// "Le nombre maximum de bloc a été atteint."
constexpr unsigned kTextMaxProgramBlocks = 37673;
/// "Le nombre maximum de bloc a été atteint pour cette fenêtre. ..."
constexpr unsigned kTextMaxDefinitionBlocks = 37672;
/// "Il est interdit d'insérer une macro dans une autre macro."
constexpr unsigned kTextMacroInMacro = 37663;
// The test against it is strict: with 64 instances placed a type is still given, with 65 it is
// refused.
constexpr u32 kMaxPlacedInstances = 64;

/// The definition whose description is registered under each macro type: only that one may
/// withdraw it, so that a definition deleted after another took its number (an undo snapshot
/// read before the old graph goes) leaves the newer registration alone.
std::map<u16, const CFctMacroDef*>& Registrants()
{
    // Built on first use, so a definition created during static initialisation already finds it
    // ready.
    static std::map<u16, const CFctMacroDef*> registrants;
    return registrants;
}

// Writes a pin name key such as "O3R_" for the format "O%dR_" and counter 3. The whole key is
// cleared first, so nothing of a longer name copied from an inner description stays behind the
// terminator.
void SetNameKey(char (&key)[48], const char* format, int counter)
{
    std::memset(key, 0, sizeof key);
    std::snprintf(key, sizeof key, format, counter);
}

// A given document wins; otherwise the active one is used. The result can be null, which GraphOf
// accepts, so the two can be chained without a test between them.
IFctProjectDocument* DocumentOr(IFctProjectDocument* document)
{
    if (document != nullptr)
    {
        return document;
    }
    IFctMacroServices* const services = FctGetMacroServices();
    return services != nullptr ? services->GetActiveDocument() : nullptr;
}

CFctGraphe* GraphOf(IFctProjectDocument* document)
{
    return document != nullptr ? document->GetGraphe() : nullptr;
}

/// The links of one block's outputs and setpoint outputs and of its inputs, as records of the
/// manager's numbers, without those of "INV" outputs.
void CollectBlockLinks(CFctBase& block, CFctGestFonction& manager, CBaseGestObjet& into)
{
    std::vector<SFctLinkEnds> ends;
    block.CollectLinks(ends, manager, nullptr, true);
    for (const SFctLinkEnds& end : ends)
    {
        into.Add(new CFctLien(end.from->GetNumber(), static_cast<u8>(end.fromIndex),
                              static_cast<u32>(end.fromKind), end.toNumber,
                              static_cast<u8>(end.toInput)));
    }
    // Works on the finished list, so it has to come after the loop that fills it.
    manager.RemoveInvertedOutputLinks(into);
}

/// The program's inputs that a block inside a macro instance still feeds through the macro's
/// pins lose that source: the block is about to go, and its link lists with it.
void UnlinkProgramInputsFedBy(CFctBase& block, IFctBlockOwner& program)
{
    // The sources are gathered first and unlinked in a second pass, so the link lists are not
    // being walked while Unlink works on them.
    std::vector<SBlocSource*> fed;
    for (int i = 0; i < block.GetOutputCount(); ++i)
    {
        if (const SBlocLiens* links = block.GetOutputLinks(i))
        {
            // The stored count is clamped to the array's size, so a wrong count cannot make the
            // copy read outside the list.
            fed.insert(fed.end(), links->links,
                       links->links + std::clamp<int>(links->count, 0, kBlocMaxLinks));
        }
    }
    for (int i = 0; i < block.GetSetpointCount(); ++i)
    {
        if (const SBlocLiensConsigne* links = block.GetSetpointLinks(i))
        {
            fed.insert(fed.end(), links->links,
                       links->links + std::clamp<int>(links->count, 0, kBlocMaxLinks));
        }
    }
    for (SBlocSource* source : fed)
    {
        int input = 0;
        // A source that is not an input of one of the program's blocks is passed over; links
        // between inner blocks are undone separately by RemoveBlock.
        if (CFctBase* owner = program.FindBlockByInputSource(source, input))
        {
            owner->Unlink(input, kPinInput, nullptr);
        }
    }
}

} // namespace

// Returns the lowest macro type that is neither in avoid nor held by a definition of the graph, or
// kNoMacroType when the range is used up. Nothing is reserved: until a definition with that type
// is in the graph, a second call can give the same number, so a caller needing several must pass
// the earlier ones in avoid.
u16 FctAllocMacroTypeId(IFctProjectDocument* document, const std::vector<u16>* avoid)
{
    std::vector<u16> used;
    if (avoid != nullptr)
    {
        used = *avoid;
    }
    if (CFctGraphe* const graph = GraphOf(DocumentOr(document)))
    {
        CBaseGestObjet& definitions = graph->GetMacroDefs();
        for (POSITION at = definitions.GetHeadPosition(); at != nullptr;)
        {
            if (auto* definition = dynamic_cast<IFctMacroDef*>(definitions.GetNext(at)))
            {
                used.push_back(definition->GetMacroType());
            }
        }
        if (graph->CountMacroInstances() > kMaxPlacedInstances)
        {
            return CFctMacroDef::kNoMacroType;
        }
    }
    for (u16 type = CFctMacroDef::kFirstMacroType; type <= CFctMacroDef::kLastMacroType; ++type)
    {
        if (std::find(used.begin(), used.end(), type) == used.end())
        {
            return type;
        }
    }
    return CFctMacroDef::kNoMacroType;
}

// The definition leaves the graph's list before it is deleted, so the list never holds a freed
// pointer. One that belongs to no graph is simply deleted, and its destructor withdraws the
// registered description.
void FctDeleteMacroDef(CFctMacroDef* definition)
{
    if (definition == nullptr)
    {
        return;
    }
    if (CFctGraphe* const graph = GraphOf(definition->GetDocument()))
    {
        graph->GetMacroDefs().Remove(definition);
    }
    delete definition;
}

// Only the low byte of n counts, so the type falls in 0xFB00 to 0xFBFF: 5 gives 0xFB05, and so
// does passing 0xFB05 itself.
CFctMacroDef::CFctMacroDef(u16 n, IFctMacroView* view)
    : m_view(view), m_typeNumber(static_cast<u16>(0xFB00 + (n & 0xFF)))
{
    SetType(kTypeCode);
}

CFctMacroDef::~CFctMacroDef()
{
    auto& registrants = Registrants();
    // The description is withdrawn before FreeModel below releases the model whose address was
    // given to the registry.
    if (const auto found = registrants.find(m_typeNumber);
        found != registrants.end() && found->second == this)
    {
        registrants.erase(found);
        g_DllModLog.RemoveLogicModel(m_typeNumber);
    }
    FreeModel();
    m_icon.reset();
    m_pictureBitmap.reset();
    m_picture = nullptr;
    m_externalLinks.DeleteAll();
    DeleteAll();
}

// ---- Model ----

void CFctMacroDef::FreeModel()
{
    m_model.reset();
}

// Gives the external links their macro pin numbers, per kind and in list order. Outputs and
// setpoints count pins separately but share the name counter: links output, input, setpoint,
// output become output 0 "O1R_", input 0 "I1L_", setpoint 0 "O2R_" and output 1 "O3R_". The three
// arguments say which pin was added or removed and only serve to restore the instances' pin names.
// On false the instances have not been refreshed.
bool CFctMacroDef::BuildModel(int operation, int pinKind, int pinId)
{
    FreeModel();
    m_model.reset(new (std::nothrow) SModeleLogique());
    if (m_model == nullptr)
    {
        return false;
    }
    SModeleLogique& model = *m_model;
    model.type = m_typeNumber;
    int inputCounter = 1;
    int outputCounter = 1;
    for (CFctLienExterne* link : GetExternalLinks())
    {
        CFctBase* const inner = FindInnerBlock(link->innerNumber);
        const SModeleLogique* const innerModel = inner != nullptr ? inner->GetModele() : nullptr;
        // A pin the inner description does not have (or a table already full) gives nothing to
        // copy: the entry stays zero apart from its name key.
        const u8 index = link->pinIndex;
        switch (link->pinKind)
        {
        case kPinOutput:
            // A full table skips this link only; later links of the other kinds are still entered.
            if (model.outputCount >= kModelMaxOutputs)
            {
                continue;
            }
            if (innerModel != nullptr && index < innerModel->outputCount &&
                index < kModelMaxOutputs)
            {
                model.outputs[model.outputCount] = innerModel->outputs[index];
            }
            SetNameKey(model.outputs[model.outputCount].name, "O%dR_", outputCounter++);
            // The link takes the index of the entry just filled, which is the number
            // FindExternalLinkByPin later matches.
            link->macroPinId = model.outputCount++;
            break;
        case kPinInput:
            if (model.inputCount >= kModelMaxInputs)
            {
                continue;
            }
            if (innerModel != nullptr && index < innerModel->inputCount && index < kModelMaxInputs)
            {
                model.inputs[model.inputCount] = innerModel->inputs[index];
            }
            SetNameKey(model.inputs[model.inputCount].name, "I%dL_", inputCounter++);
            link->macroPinId = model.inputCount++;
            break;
        case kPinSetpoint:
            if (model.setpointCount >= kModelMaxSetpoints)
            {
                continue;
            }
            if (innerModel != nullptr && index < innerModel->setpointCount &&
                index < kModelMaxSetpoints)
            {
                model.setpoints[model.setpointCount] = innerModel->setpoints[index];
            }
            SetNameKey(model.setpoints[model.setpointCount].name, "O%dR_", outputCounter++);
            link->macroPinId = model.setpointCount++;
            break;
        default:
            break;
        }
    }
    // Registered once the links are all entered, and also without any link left: the type's
    // description then has no pins, instead of keeping the pins of the last one removed.
    if (!RegisterModel())
    {
        return false;
    }
    RefreshInstances(operation, pinKind, pinId);
    return true;
}

// Replaces the registered description by a removal followed by an addition. If either fails, the
// result is false and the registrant stays as it was.
bool CFctMacroDef::RegisterModel()
{
    if (m_model == nullptr)
    {
        return false;
    }
    m_model->type = m_typeNumber;
    m_model->lockState = 1;
    if (!g_DllModLog.RemoveLogicModel(m_typeNumber) ||
        !g_DllModLog.AddLogicModel(m_typeNumber, m_model.get()))
    {
        return false;
    }
    // This definition now owns the registration, even if another one with the same type held it
    // before; the destructor of that other one will then leave the entry alone.
    Registrants()[m_typeNumber] = this;
    return true;
}

// The order matters: number and pin names are taken before AllocBlocDiagramme rebuilds the block
// record, the names come back once the new pins exist, and the number is written last, over
// whatever the rebuild left.
void CFctMacroDef::RefreshInstances(int operation, int pinKind, int pinId)
{
    for (CFctMacro* instance : GetInstances())
    {
        const u16 number = instance->GetNumber();
        instance->SavePinNames();
        instance->AllocBlocDiagramme();
        instance->RestorePinNames(operation, pinKind, pinId);
        instance->SetNumber(number);
    }
}

// ---- Instances ----

std::vector<CFctMacro*> CFctMacroDef::GetInstances() const
{
    // A fresh snapshot of pointers the caller does not own, empty when there is no document or
    // graph.
    std::vector<CFctMacro*> instances;
    CFctGraphe* const graph = GraphOf(GetDocument());
    if (graph == nullptr)
    {
        return instances;
    }
    CBaseGestObjet found;
    graph->CollectMacroInstances(&found, this);
    for (POSITION at = found.GetHeadPosition(); at != nullptr;)
    {
        if (auto* instance = dynamic_cast<CFctMacro*>(found.GetNext(at)))
        {
            instances.push_back(instance);
        }
    }
    return instances;
}

// Builds an instance that the caller owns and must place in the graph itself; null when a step
// fails, the half-built instance being deleted. The definition is attached first because the later
// steps read from it, and the blocks are copied before the links that join them. With n = 3 the
// instance gets number 0x0300 and its inner block 0x0012 becomes 0x0312; with n = 0 the numbers
// are left as they are.
CFctMacro* CFctMacroDef::CreateInstance(u8 n)
{
    auto* const instance = new (std::nothrow) CFctMacro;
    if (instance == nullptr)
    {
        return nullptr;
    }
    instance->AttachDef(this);
    if (CopyBlocksTo(instance->GetInnerBlocks()) == 0)
    {
        delete instance;
        return nullptr;
    }
    instance->SyncLinksWithDef();
    instance->CopyParamsFromDef();
    if (instance->AllocBlocDiagramme() == 0)
    {
        delete instance;
        return nullptr;
    }
    if (n != 0)
    {
        instance->SetNumber(static_cast<u16>(n << 8));
        instance->RenumberInner();
    }
    return instance;
}

// ---- External links ----

std::vector<CFctLienExterne*> CFctMacroDef::GetExternalLinks() const
{
    // Returns a copy of the list, which lets RemoveBlock delete links while it walks the result.
    std::vector<CFctLienExterne*> links;
    for (POSITION at = m_externalLinks.GetHeadPosition(); at != nullptr;)
    {
        if (auto* link = dynamic_cast<CFctLienExterne*>(m_externalLinks.GetNext(at)))
        {
            links.push_back(link);
        }
    }
    return links;
}

// Replaces all external links, deleting the old ones. Pins without a block are skipped, and so is
// a repeated pin, meaning the same kind, index and low byte of the block number. The model is not
// rebuilt here, so the new links have no macro pin number from BuildModel until it runs.
void CFctMacroDef::SetExternalLinks(const std::vector<SDescES>& pins)
{
    m_externalLinks.DeleteAll();
    for (const SDescES& pin : pins)
    {
        if (pin.block == nullptr)
        {
            continue;
        }
        const u8 low = static_cast<u8>(pin.block->GetNumber());
        if (FindExternalLink(static_cast<u32>(pin.kind), static_cast<u8>(pin.index), low) !=
            nullptr)
        {
            continue;
        }
        auto* const link = new CFctLienExterne(this);
        link->innerNumber = low;
        link->pinIndex = static_cast<u8>(pin.index);
        link->pinKind = static_cast<u32>(pin.kind);
        m_externalLinks.Add(link);
    }
}

// The definition takes ownership of the link: it is freed by RemoveExternalLink, SetExternalLinks
// or the destructor.
void CFctMacroDef::AddExternalLink(CFctLienExterne* link)
{
    if (link == nullptr)
    {
        return;
    }
    link->SetOwnerDef(this);
    m_externalLinks.Add(link);
    BuildModel(0, static_cast<int>(link->pinKind), link->macroPinId);
}

// Deletes the link only if it was in this definition's list; any other is left untouched. The
// rebuild closes the gap in the numbering: with inputs 0, 1 and 2, removing 1 turns the former 2
// into 1.
void CFctMacroDef::RemoveExternalLink(CFctLienExterne* link)
{
    if (link == nullptr || !m_externalLinks.Remove(link))
    {
        return;
    }
    // Read before the delete, because the instances need the removed pin's kind and number to give
    // the remaining names back to the right pins.
    const int kind = static_cast<int>(link->pinKind);
    const int pinId = link->macroPinId;
    delete link;
    BuildModel(1, kind, pinId);
}

// Only the low byte of the stored block number is compared, so the caller passes the low byte
// whether its block sits in the definition or in an instance.
CFctLienExterne* CFctMacroDef::FindExternalLink(u32 kind, u8 pinIndex, u8 innerNumber) const
{
    for (CFctLienExterne* link : GetExternalLinks())
    {
        if (link->pinKind == kind && link->pinIndex == pinIndex &&
            static_cast<u8>(link->innerNumber) == innerNumber)
        {
            return link;
        }
    }
    return nullptr;
}

// Macro pin numbers are unique within a kind only: output 0 and setpoint 0 can both exist, so the
// kind has to be given.
CFctLienExterne* CFctMacroDef::FindExternalLinkByPin(u32 kind, u8 pinId) const
{
    for (CFctLienExterne* link : GetExternalLinks())
    {
        if (link->pinKind == kind && link->macroPinId == pinId)
        {
            return link;
        }
    }
    return nullptr;
}

// On success the block in the result is the inner block passed in, not the macro; only the pin
// number and kind are the macro's. A pin that is not brought out gives a default reference.
SMacroPinRef CFctMacroDef::FindMacroPin(const SDescES& innerPin) const
{
    if (innerPin.block == nullptr)
    {
        return {};
    }
    const CFctLienExterne* const link =
        FindExternalLink(static_cast<u32>(innerPin.kind), static_cast<u8>(innerPin.index),
                         static_cast<u8>(innerPin.block->GetNumber()));
    if (link == nullptr)
    {
        return {};
    }
    return {innerPin.block, link->macroPinId, static_cast<int>(link->pinKind)};
}

// The mask ignores the high byte, so 0x0012 and an instance's 0x0312 find the same block.
CFctBase* CFctMacroDef::FindInnerBlock(u16 number) const
{
    return FindByNumberMasked(number, 0x00FF, 0);
}

// Leaves out unchanged when the pin or its inner block is not found, so a default text put there
// by the caller survives.
void CFctMacroDef::GetPinName(u32 kind, int pinId, std::string& out)
{
    const CFctLienExterne* const link = FindExternalLinkByPin(kind, static_cast<u8>(pinId));
    // The range test is needed because the lookup narrows the number to a byte: 256 would become 0
    // and give the name of pin 0.
    if (link == nullptr || pinId < 0 || pinId > 0xFF)
    {
        return;
    }
    // A label set on the external link takes precedence over the inner block's own pin label.
    if (!link->label.empty())
    {
        out = link->label;
        return;
    }
    CFctBase* const inner = FindInnerBlock(link->innerNumber);
    if (inner == nullptr)
    {
        return;
    }
    switch (kind)
    {
    case kPinInput:
        inner->GetInputLabel(link->pinIndex, out);
        break;
    case kPinOutput:
        inner->GetOutputLabel(link->pinIndex, out);
        break;
    default:
        inner->GetSetpointLabel(link->pinIndex, out);
        break;
    }
}

void CFctMacroDef::GetInputName(int pinId, std::string& out)
{
    GetPinName(kPinInput, pinId, out);
}

void CFctMacroDef::GetOutputName(int pinId, std::string& out)
{
    GetPinName(kPinOutput, pinId, out);
}

void CFctMacroDef::GetSetpointName(int pinId, std::string& out)
{
    GetPinName(kPinSetpoint, pinId, out);
}

// The done list keeps a series of renumberings from touching a link twice. To swap 1 and 2, the
// first call turns link A from 1 to 2; in the second, 2 to 1, A is already in done and only the
// original 2 changes. The caller must pass the same list throughout the series.
void CFctMacroDef::RenumberExternalLinks(u8 oldIndex, u8 newIndex,
                                         std::vector<const CBaseObjet*>& done)
{
    for (CFctLienExterne* link : GetExternalLinks())
    {
        if (static_cast<u8>(link->innerNumber) == oldIndex &&
            std::find(done.begin(), done.end(), link) == done.end())
        {
            link->innerNumber = newIndex;
            done.push_back(link);
        }
    }
}

// ---- Blocks ----

int CFctMacroDef::AddBlock(CFctBase* block, bool giveNumber)
{
    // Returns the block's position, or 0 when it was not added. Reaching a limit does not keep the
    // block out: it is added to the definition with a pending message but gets no copies in the
    // instances.
    CFctGraphe* const graph = GraphOf(GetDocument());
    if (block == nullptr || graph == nullptr)
    {
        return 0;
    }
    const std::vector<CFctMacro*> instances = GetInstances();
    if (!IsEmpty())
    {
        // A newcomer takes the high byte of the blocks already here and keeps its low byte: 0x0205
        // joining blocks numbered 0x01xx becomes 0x0105.
        const u16 high = static_cast<u16>(GetBlocks().front()->GetNumber() & 0xFF00);
        block->SetNumber(static_cast<u16>(high | (block->GetNumber() & 0x00FF)));
    }
    // If no free number is found, the block keeps the one it has.
    if (giveNumber && NextFreeBlockNumber())
    {
        block->SetNumber(GetNextBlockNumber());
    }
    // One block added here costs the program a copy in each instance, hence the instance count in
    // the sum: with 4 instances, the current total plus 4 must not exceed the limit.
    if (graph->CountAllBlocks() + instances.size() > CFctGraphe::kMaxProgramBlocks)
    {
        block->SetPendingMessage(IhmLoadString(kTextMaxProgramBlocks));
        return AddPlain(block);
    }
    if (GetCount() >= kMaxBlocksPerSheet)
    {
        block->SetPendingMessage(IhmLoadString(kTextMaxDefinitionBlocks));
        return AddPlain(block);
    }
    const int position = AddPlain(block);
    if (position == 0)
    {
        return 0;
    }
    if (FctIsMacroType(block->GetType()))
    {
        block->SetPendingMessage(IhmLoadString(kTextMacroInMacro));
        if (auto* macro = dynamic_cast<CFctMacro*>(block))
        {
            // The nested definition is read before detaching clears it, and detaching precedes the
            // deletion so that the macro keeps no pointer to a freed definition.
            CFctMacroDef* const nested = macro->GetMacroDef();
            macro->AttachDef(nullptr);
            // A definition that instances of the program still use stays with them.
            if (nested != nullptr && nested != this && nested->GetInstances().empty())
            {
                FctDeleteMacroDef(nested);
            }
        }
        return position;
    }
    for (CFctMacro* instance : instances)
    {
        CFctBase* const copy = CloneBlock(*block);
        if (copy == nullptr)
        {
            continue;
        }
        // The copy must keep the low byte of the definition's block, since twins are found by it;
        // that is also why AddBlock is called below without asking for a new number.
        copy->SetNumber(
            static_cast<u16>((instance->GetNumber() & 0xFF00) | (copy->GetNumber() & 0x00FF)));
        // The copy belongs to the instance only once it has been accepted; when refused it is
        // deleted here and the other instances still get theirs.
        if (instance->GetInnerBlocks().AddBlock(copy, false) == 0)
        {
            delete copy;
            continue;
        }
        // The message is passed on to the definition's block, the one the caller holds.
        if (const std::string* message = copy->GetPendingMessage())
        {
            block->SetPendingMessage(*message);
        }
    }
    return position;
}

void CFctMacroDef::RemoveBlock(CFctBase* block)
{
    // A null block, or one that is not in this definition, goes straight to the base class without
    // touching pins or instances.
    if (block == nullptr || Find(block) == nullptr)
    {
        CFctGestFonction::RemoveBlock(block);
        return;
    }
    // Kept aside because the external links and the instances' copies are looked up by it after
    // the block has left the definition.
    const u8 low = static_cast<u8>(block->GetNumber());
    // The links are undone while the block can still be found by number; its inputs too, so
    // that no output list keeps an entry into a block that is about to go.
    {
        CBaseGestObjet links(true);
        CollectBlockLinks(*block, *this, links);
        ApplyLinkRecords(links, false, 0);
    }
    CFctGestFonction::RemoveBlock(block);
    // The pins of the block go with it: a pin left behind would name whatever block takes its
    // index when the definition is renumbered.
    for (CFctLienExterne* link : GetExternalLinks())
    {
        if (static_cast<u8>(link->innerNumber) == low)
        {
            // Each call rebuilds the model and renumbers the remaining pins, so the next link's
            // pin number is read up to date. A block with three pins brought out therefore causes
            // three rebuilds.
            RemoveExternalLink(link);
        }
    }
    const bool withGraph = GraphOf(GetDocument()) != nullptr;
    for (CFctMacro* instance : GetInstances())
    {
        CFctGestFonction& inner = instance->GetInnerBlocks();
        const u16 number = static_cast<u16>((instance->GetNumber() & 0xFF00) | low);
        CFctBase* const copy = inner.FindByNumberMasked(number, 0xFFFF, 0);
        if (copy == nullptr)
        {
            continue;
        }
        {
            CBaseGestObjet links(true);
            CollectBlockLinks(*copy, inner, links);
            inner.ApplyLinkRecords(links, false, 0);
        }
        if (IFctBlockOwner* const program = instance->GetOwner())
        {
            // Must come before the copy is deleted: the link lists that show which program inputs
            // it feeds go with it.
            UnlinkProgramInputsFedBy(*copy, *program);
        }
        if (withGraph)
        {
            inner.RemoveBlock(copy);
            copy->DeleteWithGraphics();
            // The instance's ports pointed at pin data owned by its inner blocks, so they are
            // bound again now that one of those blocks is gone.
            instance->BindPorts();
        }
    }
}

// ---- Comparison ----

bool CFctMacroDef::IsSameAs(IFctMacroDef& other)
{
    auto* const definition = dynamic_cast<CFctMacroDef*>(&other);
    return definition != nullptr && Compare(*definition) == 1;
}

// Returns 1 when both definitions have the same content and 0 otherwise. Identifiers decide only
// when both are set and differ; in that case neither is changed. Otherwise blocks are compared by
// low byte and type, then the external links, then the inner links.
int CFctMacroDef::Compare(CFctMacroDef& other)
{
    if (!m_identifier.empty() && !other.m_identifier.empty() && m_identifier != other.m_identifier)
    {
        return 0;
    }
    bool same = GetCount() == other.GetCount();
    for (CFctBase* block : same ? GetBlocks() : std::vector<CFctBase*>{})
    {
        CFctBase* const twin = other.FindInnerBlock(block->GetNumber());
        same = same && twin != nullptr && twin->GetType() == block->GetType();
    }
    if (same)
    {
        const std::vector<CFctLienExterne*> links = GetExternalLinks();
        same = links.size() == other.GetExternalLinks().size();
        for (const CFctLienExterne* link : same ? links : std::vector<CFctLienExterne*>{})
        {
            same = same && other.FindExternalLink(link->pinKind, link->pinIndex,
                                                  static_cast<u8>(link->innerNumber)) != nullptr;
        }
    }
    same = same && InnerLinksMatch(other);
    if (!same)
    {
        // This changes the other definition: with its identifier empty, later comparisons of it go
        // by content alone.
        other.m_identifier.clear();
        return 0;
    }
    return 1;
}

bool CFctMacroDef::InnerLinksMatch(CFctMacroDef& other)
{
    CBaseGestObjet own(true);
    CBaseGestObjet others(true);
    CollectLinks(nullptr, &own, false);
    other.CollectLinks(nullptr, &others, false);
    if (others.IsEmpty())
    {
        return false;
    }
    // A missing block gives -1, which no 16-bit type can equal, so a link end without a block
    // matches only another end without one.
    const auto typeOf = [](CFctGestFonction& manager, u16 number)
    {
        CFctBase* const block = manager.FindByNumberMasked(number, 0x00FF, 0);
        return block != nullptr ? static_cast<int>(block->GetType()) : -1;
    };
    for (POSITION at = own.GetHeadPosition(); at != nullptr;)
    {
        const auto* link = dynamic_cast<const CFctLien*>(own.GetNext(at));
        bool found = false;
        for (POSITION it = others.GetHeadPosition(); it != nullptr && !found;)
        {
            const auto* candidate = dynamic_cast<const CFctLien*>(others.GetNext(it));
            // Ends are compared by the low byte of their numbers, so 0x0105 in one definition
            // matches 0x0205 in the other, provided pin, input and block types agree too.
            found =
                candidate->sourcePin == link->sourcePin &&
                candidate->destinationInput == link->destinationInput &&
                static_cast<u8>(candidate->sourceNumber) == static_cast<u8>(link->sourceNumber) &&
                static_cast<u8>(candidate->destinationNumber) ==
                    static_cast<u8>(link->destinationNumber) &&
                typeOf(other, candidate->sourceNumber) == typeOf(*this, link->sourceNumber) &&
                typeOf(other, candidate->destinationNumber) ==
                    typeOf(*this, link->destinationNumber);
        }
        if (!found)
        {
            return false;
        }
    }
    return true;
}

// ---- Identity and icon ----

const std::string& CFctMacroDef::GetDisplayName() const
{
    // Returns a reference to a member, so it must not be kept beyond the life of the definition.
    return m_name.empty() ? m_identifier : m_name;
}

// The old icon goes first, so without services there is none rather than an outdated one. It is
// drawn from the identifier, not the display name, and has to be built again when the identifier
// changes.
void CFctMacroDef::BuildIcon()
{
    m_icon.reset();
    if (IFctMacroServices* services = FctGetMacroServices())
    {
        m_icon = services->DrawMacroIcon(m_identifier);
    }
}

// Picture and bitmap are replaced only once the store has accepted the file; on false the previous
// ones stay in place.
bool CFctMacroDef::ApplyPictureFile(const std::string& path)
{
    IFctPictureStore* store = FctGetPictureStore();
    IFctPicture* picture = store != nullptr ? store->AddFile(path) : nullptr;
    if (picture == nullptr)
    {
        return false;
    }
    m_picture = picture;
    m_pictureBitmap = store->RenderBlockBitmap(*picture);
    return true;
}

// The mode is kept here and also pushed to the instances already placed.
void CFctMacroDef::SetIconMode(u32 mode)
{
    m_iconMode = mode;
    for (CFctMacro* instance : GetInstances())
    {
        instance->SetIconMode(static_cast<int>(mode));
    }
}

void CFctMacroDef::MoveSupervisionGraphics(CFctMacro& instance)
{
    IFctBlockGraphics* const graphics = FctGetBlockGraphics();
    if (graphics == nullptr)
    {
        return;
    }
    for (CFctBase* block : GetBlocks())
    {
        CFctBase* const inner =
            instance.GetInnerBlocks().FindByNumberMasked(block->GetNumber(), 0x00FF, 0);
        // A definition block without a twin in this instance is skipped.
        if (inner != nullptr)
        {
            graphics->MoveSupervisionGraphics(*block, *inner);
        }
    }
}

// Resets value, force state and address on outputs and setpoints, leaving the links themselves in
// place.
void CFctMacroDef::ClearLiveValues()
{
    for (CFctBase* block : GetBlocks())
    {
        for (int i = 0; i < block->GetOutputCount(); ++i)
        {
            if (SBlocLiens* links = block->GetOutputLinks(i))
            {
                links->value = 0;
                links->forceState = 0;
                links->address = 0;
            }
        }
        for (int i = 0; i < block->GetSetpointCount(); ++i)
        {
            if (SBlocLiensConsigne* setpoint = block->GetSetpointLinks(i))
            {
                setpoint->live = 0;
                setpoint->forceState = 0;
                setpoint->address = 0;
            }
        }
        const u8 low = static_cast<u8>(block->GetNumber());
        for (int i = 0; i < block->GetInputCount(); ++i)
        {
            SBlocSource* const source = block->GetInputSource(i);
            // Only inputs brought out as macro pins lose their source, since it lies outside the
            // macro; inputs linked between the definition's own blocks keep theirs.
            if (source != nullptr && FindExternalLink(kPinInput, static_cast<u8>(i), low))
            {
                source->output = nullptr;
                source->setpoint = nullptr;
            }
        }
    }
}
