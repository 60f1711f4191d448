/*
 * Makes a macro instance act as one block while its work is done by inner blocks of its own. Calls
 * on a macro pin are looked up in the definition's external links and passed to the bound inner
 * block, and the macro's ports point straight at that block's data without owning it. The
 * definition holds a twin of an inner block under the same low number byte, and the copy methods
 * move settings, links, ranks or values between the two. A definition must be attached before
 * ports can be bound or a model built.
 */
#include "fct/macro/CFctMacro.h"

#include "app/IActiveDocument.h"
#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "dll/DllAllocCallback.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctLoadTakings.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/macro/IFctMacroServices.h"
#include "fct/macro/IFctMacroView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

/// "voir blocs M%02dBXX"
constexpr unsigned kTextSeeBlocks = 41632;
// The two block types whose settings SyncTextBlocksWithDef exchanges with the definition.
constexpr u16 kDisplayType = 7;
constexpr u16 kTextType = 98;

/// The parameters, lock word, comment and display flags of one block given to another of its
/// type; the number stays.
void TakeBlockSettings(CFctBase& to, CFctBase& from)
{
    // The number is kept aside and put back after the copy, because inner blocks and their twins
    // are found by it.
    const u16 number = to.GetNumber();
    to.CopyFrom(from);
    to.SetNumber(number);
}

bool SameLink(const CFctLien& a, const CFctLien& b)
{
    // The numbers are compared whole, high byte included, so the same link under another high byte
    // counts as a different one.
    return a.destinationNumber == b.destinationNumber && a.sourceNumber == b.sourceNumber &&
           a.destinationInput == b.destinationInput && a.sourcePin == b.sourcePin;
}

} // namespace

CFctMacro::CFctMacro()
{
    CBaseObjet::SetType(kTypeFctBlock);
}

// The view lets go of the instance first, so that it does not keep a pointer to a deleted block.
// The diagram record is released here by an explicit call because a virtual call from the base
// destructor would no longer reach this class's version.
CFctMacro::~CFctMacro()
{
    if (m_definition != nullptr && m_definition->GetMacroView() != nullptr &&
        m_definition->GetMacroView()->GetShownInstance() == this)
    {
        m_definition->GetMacroView()->ShowInstance(nullptr);
    }
    if (auto* manager = dynamic_cast<CFctGestFonction*>(GetOwner()))
    {
        manager->RemoveBlock(this);
    }
    BaseUnsubscribeAllOf(this);
    // The own release, before the block part's: the ports point at the inner blocks' data.
    FreeBlocDiagramme();
    m_definition = nullptr;
    m_savedPinNames.clear();
}

IFctMacroDef* CFctMacro::GetDefinition()
{
    return m_definition;
}

// The definition is not owned. One of another class than CFctMacroDef counts as none, and the
// inner blocks' container then loses its document too.
void CFctMacro::AttachDef(IFctMacroDef* definition)
{
    m_definition = dynamic_cast<CFctMacroDef*>(definition);
    m_inner.SetOwner(m_definition != nullptr ? m_definition->GetDocument() : nullptr);
}

// The type is 0 without a definition; PostLoad does not take inner blocks that answer 0.
u16 CFctMacro::GetType() const
{
    return m_definition != nullptr ? m_definition->GetMacroType() : 0;
}

u32 CFctMacro::GetKind() const
{
    return kKindMacro;
}

const SModeleLogique* CFctMacro::GetModele() const
{
    return m_definition != nullptr ? m_definition->GetModel() : nullptr;
}

// The model belongs to the definition, so the first instance that needs it has it built and later
// ones find it there. Without a definition the load fails.
int CFctMacro::LoadModele()
{
    if (m_definition == nullptr)
    {
        return 0;
    }
    if (m_definition->GetModel() != nullptr)
    {
        return 1;
    }
    return m_definition->BuildModel(0, 255, 0) ? 1 : 0;
}

void CFctMacro::FreeModele()
{
    if (m_definition != nullptr)
    {
        m_definition->FreeModel();
    }
}

const IFctBitmap* CFctMacro::GetBitmap()
{
    return m_definition != nullptr ? m_definition->GetIcon() : nullptr;
}

const IFctBitmap* CFctMacro::GetPictureBitmap(int index)
{
    if (m_definition == nullptr)
    {
        return nullptr;
    }
    // The definition's own picture is used only for the picture mode and only when there is one;
    // any other index gets the icon.
    if (index == static_cast<int>(CFctMacroDef::kIconModePicture) &&
        m_definition->GetPictureBitmap() != nullptr)
    {
        return m_definition->GetPictureBitmap();
    }
    return m_definition->GetIcon();
}

const IFctBitmap* CFctMacro::GetPictureBitmapOn(int index)
{
    return GetPictureBitmap(index);
}

int CFctMacro::GetIconMode()
{
    return m_definition != nullptr ? static_cast<int>(m_definition->GetIconMode()) : 0;
}

std::string CFctMacro::GetName()
{
    return m_definition != nullptr ? m_definition->GetDisplayName() : std::string();
}

void CFctMacro::GetParamText(std::string& out)
{
    out = IhmFormat(kTextSeeBlocks, {static_cast<int>(GetMacroNumber())});
}

// ---- Ports ----

CFctBase* CFctMacro::BoundInner(u32 kind, int pinId, const CFctLienExterne** link) const
{
    // Pin ids are stored in one byte, so a larger one is refused before the cast: 256 would
    // otherwise become 0 and find the wrong pin. On this return the caller's link is not written,
    // so callers set it to null beforehand.
    if (m_definition == nullptr || pinId < 0 || pinId > 0xFF)
    {
        return nullptr;
    }
    const CFctLienExterne* const found =
        m_definition->FindExternalLinkByPin(kind, static_cast<u8>(pinId));
    if (link != nullptr)
    {
        *link = found;
    }
    // The mask leaves out the high byte, which carries the instance's number: a link to block 5
    // finds the inner block numbered 0x0305. A null answer can therefore come with a link that was
    // found, when the definition names a block this instance does not have.
    return found != nullptr ? m_inner.FindByNumberMasked(found->innerNumber, 0x00FF, 0) : nullptr;
}

CFctBase* CFctMacro::FindBoundBlock(u32 kind, int pinId, int* pinIndex) const
{
    const CFctLienExterne* link = nullptr;
    CFctBase* const inner = BoundInner(kind, pinId, &link);
    // The pin index is written only when the inner block is found; otherwise the caller's value
    // stays.
    if (inner != nullptr && pinIndex != nullptr)
    {
        *pinIndex = link->pinIndex;
    }
    return inner;
}

// Lets the base build the record, then swaps the data it made for pointers into the inner blocks.
// The freeing has to come before BindPorts: afterwards the same pointers would lead to the inner
// blocks' records, and freeing them would destroy data still in use.
int CFctMacro::InitBlocDiagramme()
{
    if (CFctBase::InitBlocDiagramme() == 0)
    {
        return 0;
    }
    // The ports own no data: what the block's own initialisation made for them goes.
    SBlocDiagramme& record = *GetBlocDiagramme();
    for (int i = 0; i < record.inputCount; ++i)
    {
        DllFreeCallback(record.inputs[i].source);
        record.inputs[i].source = nullptr;
    }
    for (int i = 0; i < record.outputCount; ++i)
    {
        DllFreeCallback(record.outputs[i].links);
        record.outputs[i].links = nullptr;
    }
    for (int i = 0; i < record.setpointCount; ++i)
    {
        DllFreeCallback(record.setpoints[i].setpoint);
        record.setpoints[i].setpoint = nullptr;
    }
    BindPorts();
    return 1;
}

void CFctMacro::FreeBlocDiagramme()
{
    // Clears the borrowed pointers before the base releases the record, so that the base finds
    // nothing in the ports to free. The port arrays are walked whole, not just up to the counts in
    // use.
    if (SBlocDiagramme* record = GetBlocDiagramme())
    {
        // The names are the instance's; the data behind the ports are the inner blocks'.
        for (int i = 0; i < kBlocMaxInputs; ++i)
        {
            FreePinName(i, kPinInput);
            FreePinName(i, kPinOutput);
            FreePinName(i, kPinSetpoint);
        }
        for (SBlocPort& port : record->inputs)
        {
            port.source = nullptr;
        }
        for (SBlocPort& port : record->outputs)
        {
            port.links = nullptr;
        }
        for (SBlocPort& port : record->setpoints)
        {
            port.setpoint = nullptr;
        }
    }
    CFctBase::FreeBlocDiagramme();
}

// Points the macro's ports at the data of the inner pins they stand for. It has to run again when
// inner blocks are added or the record is rebuilt, as the ports hold plain pointers.
void CFctMacro::BindPorts()
{
    SBlocDiagramme* const record = GetBlocDiagramme();
    if (record == nullptr || m_definition == nullptr)
    {
        return;
    }
    const auto bind = [this](u32 kind, int i, auto assign)
    {
        const CFctLienExterne* link = nullptr;
        CFctBase* const inner = BoundInner(kind, i, &link);
        // A pin without an external link keeps its port as it was. A link whose block is absent
        // sets the port to null, so no stale pointer remains.
        if (link != nullptr)
        {
            assign(inner, link->pinIndex);
        }
    };
    // The counts are limited to the array sizes, so a larger count cannot lead past the ports.
    for (int i = 0; i < std::min<int>(record->inputCount, kBlocMaxInputs); ++i)
    {
        bind(kPinInput, i,
             [&](CFctBase* inner, u8 pin) {
                 record->inputs[i].source = inner != nullptr ? inner->GetInputSource(pin) : nullptr;
             });
    }
    for (int i = 0; i < std::min<int>(record->outputCount, kBlocMaxOutputs); ++i)
    {
        bind(kPinOutput, i,
             [&](CFctBase* inner, u8 pin) {
                 record->outputs[i].links = inner != nullptr ? inner->GetOutputLinks(pin) : nullptr;
             });
    }
    for (int i = 0; i < std::min<int>(record->setpointCount, kBlocMaxSetpoints); ++i)
    {
        bind(kPinSetpoint, i,
             [&](CFctBase* inner, u8 pin) {
                 record->setpoints[i].setpoint =
                     inner != nullptr ? inner->GetSetpointLinks(pin) : nullptr;
             });
    }
}

// The source is set on the inner block's input, so the link really ends there. If macro input 2 is
// bound to pin 0 of an inner block, that block receives the call with pin 0. An unbound input
// stores nothing and gives null.
SBlocLiensConsigne* CFctMacro::SetInputSourceSetpoint(SBlocLiensConsigne* link, int i)
{
    int pin = 0;
    CFctBase* const inner = FindBoundBlock(kPinInput, i, &pin);
    if (inner == nullptr)
    {
        return nullptr;
    }
    SBlocLiensConsigne* const stored = inner->SetInputSourceSetpoint(link, pin);
    // The port keeps pointing at the inner input's source record, whatever kind of record the
    // call answers with.
    if (SBlocPort* port = FindPort(i, kPinInput))
    {
        port->source = inner->GetInputSource(pin);
    }
    // While the view shows this instance, the definition's blocks must carry its input sources, so
    // they are refreshed after the change.
    if (IsShownByView())
    {
        CopyInputValuesToDef();
    }
    return stored;
}

SBlocLiens* CFctMacro::SetInputSourceOutput(SBlocLiens* link, int i)
{
    int pin = 0;
    CFctBase* const inner = FindBoundBlock(kPinInput, i, &pin);
    if (inner == nullptr)
    {
        return nullptr;
    }
    // Works as for a setpoint source, and the port is pointed again at the inner input's record,
    // since the call may have changed which record that is.
    SBlocLiens* const stored = inner->SetInputSourceOutput(link, pin);
    if (SBlocPort* port = FindPort(i, kPinInput))
    {
        port->source = inner->GetInputSource(pin);
    }
    if (IsShownByView())
    {
        CopyInputValuesToDef();
    }
    return stored;
}

int CFctMacro::AddOutputLink(SBlocSource* link, int i)
{
    SBlocPort* const port = FindPort(i, kPinOutput);
    // A port left null by BindPorts is bound now, so that the base's AddOutputLink works on the
    // inner block's link record instead of an empty port.
    if (port != nullptr && port->links == nullptr)
    {
        int pin = 0;
        if (CFctBase* inner = FindBoundBlock(kPinOutput, i, &pin))
        {
            port->links = inner->GetOutputLinks(pin);
        }
    }
    return CFctBase::AddOutputLink(link, i);
}

int CFctMacro::AddSetpointLink(SBlocSource* link, int i)
{
    SBlocPort* const port = FindPort(i, kPinSetpoint);
    // The same late binding for a setpoint output, done before the base adds the link.
    if (port != nullptr && port->setpoint == nullptr)
    {
        int pin = 0;
        if (CFctBase* inner = FindBoundBlock(kPinSetpoint, i, &pin))
        {
            port->setpoint = inner->GetSetpointLinks(pin);
        }
    }
    return CFctBase::AddSetpointLink(link, i);
}

void CFctMacro::Unlink(int i, int pinKind, SBlocSource* link)
{
    int pin = 0;
    // The link is removed on the inner block that holds it. A pin with no bound block falls back
    // to the macro's own record.
    if (CFctBase* inner = FindBoundBlock(static_cast<u32>(pinKind), i, &pin))
    {
        inner->Unlink(pin, pinKind, link);
    }
    else
    {
        CFctBase::Unlink(i, pinKind, link);
    }
    if (IsShownByView())
    {
        CopyInputValuesToDef();
    }
}

// The range is that of the inner output behind the macro output. When no block is bound, the
// caller's minimum and maximum are not written.
void CFctMacro::GetValueRange(int index, s16* minimum, s16* maximum)
{
    int pin = 0;
    if (CFctBase* inner = FindBoundBlock(kPinOutput, index, &pin))
    {
        inner->GetValueRange(pin, minimum, maximum);
    }
}

// Same passing on for a setpoint output, under the inner block's own pin index.
void CFctMacro::GetPinValueRange(int index, s16* minimum, s16* maximum)
{
    int pin = 0;
    if (CFctBase* inner = FindBoundBlock(kPinSetpoint, index, &pin))
    {
        inner->GetPinValueRange(pin, minimum, maximum);
    }
}

// Pin labels come from the definition, so its instances show the same ones; without a definition
// the text is left unchanged.
void CFctMacro::GetInputLabel(int i, std::string& out)
{
    if (m_definition != nullptr)
    {
        m_definition->GetInputName(i, out);
    }
}

void CFctMacro::GetOutputLabel(int i, std::string& out)
{
    if (m_definition != nullptr)
    {
        m_definition->GetOutputName(i, out);
    }
}

void CFctMacro::GetSetpointLabel(int i, std::string& out)
{
    if (m_definition != nullptr)
    {
        m_definition->GetSetpointName(i, out);
    }
}

// ---- Numbers ----

void CFctMacro::RenumberInner()
{
    // The high byte of an inner block's number is the macro's and the low byte its own. In a macro
    // numbered 0x0300, block 0x0105 becomes 0x0305.
    const u16 high = static_cast<u16>(GetNumber() & 0xFF00);
    for (CFctBase* block : m_inner.GetBlocks())
    {
        block->SetNumber(static_cast<u16>(high | (block->GetNumber() & 0x00FF)));
    }
}

// The caller passes the same list through a series of renumberings, and a block already in it is
// left alone. When 1 becomes 2 and then 2 becomes 3, the first block stays 2 instead of moving on
// to 3.
void CFctMacro::RenumberInnerBlock(u8 oldIndex, u8 newIndex, std::vector<const CBaseObjet*>& done)
{
    for (CFctBase* block : m_inner.GetBlocks())
    {
        if (static_cast<u8>(block->GetNumber()) == oldIndex &&
            std::find(done.begin(), done.end(), block) == done.end())
        {
            block->SetNumber(static_cast<u16>((GetNumber() & 0xFF00) | newIndex));
            done.push_back(block);
        }
    }
}

// ---- Pin names ----

void CFctMacro::SavePinNames()
{
    // Replaces the previous save. Unnamed pins are saved with an empty text, so the list has an
    // entry for each pin covered. Only output and setpoint names are kept.
    m_savedPinNames.clear();
    const auto save = [this](int count, int kind)
    {
        for (int i = 0; i < count; ++i)
        {
            const char* const name = GetPinName(i, kind);
            m_savedPinNames.push_back({0, i, kind, 0, name != nullptr ? name : ""});
        }
    };
    // The record's own counts: the description may already be the rebuilt one.
    const SBlocDiagramme* const record = GetBlocDiagramme();
    if (record != nullptr)
    {
        save(std::min<int>(record->outputCount, kBlocMaxOutputs), kPinOutput);
        save(std::min<int>(record->setpointCount, kBlocMaxSetpoints), kPinSetpoint);
    }
}

// Gives the saved names back after the definition's pins have changed; SavePinNames must have run
// before the change.
void CFctMacro::RestorePinNames(int operation, int pinKind, int pinId)
{
    const auto savedName = [this](int index, int kind) -> const std::string*
    {
        for (const SDescESMac& saved : m_savedPinNames)
        {
            if (saved.index == index && saved.kind == kind)
            {
                return &saved.name;
            }
        }
        return nullptr;
    };
    const auto restore = [&](int count, int kind)
    {
        // After a removal of a pin of this kind, the later pins take the names of the pins
        // one place further in the old list.
        const bool shifted = operation == 1 && pinKind == kind;
        int old = 0;
        for (int i = 0; i < count; ++i, ++old)
        {
            // The removed pin's old place is skipped once. With old names A, B, C and pin 1
            // removed, new pin 0 takes A and new pin 1 takes C.
            if (shifted && old == pinId)
            {
                ++old;
            }
            const std::string* const name = savedName(old, kind);
            // Only pins without a name are filled, so a name given since the save is not
            // overwritten.
            if (name != nullptr && !name->empty() && GetPinName(i, kind) == nullptr)
            {
                SetPinName(i, kind, *name);
            }
        }
    };
    restore(GetOutputCount(), kPinOutput);
    restore(GetSetpointCount(), kPinSetpoint);
}

// ---- Synchronisation with the definition ----

CFctBase* CFctMacro::FindTwin(const CFctBase& inner) const
{
    // Inner block and twin are matched by number; null when the definition has no such block or
    // none is attached.
    return m_definition != nullptr ? m_definition->FindInnerBlock(inner.GetNumber()) : nullptr;
}

// Several instances can share one definition and its view, so the values of an instance go to the
// twins only while it is the one shown.
bool CFctMacro::IsShownByView() const
{
    return m_definition != nullptr && m_definition->GetMacroView() != nullptr &&
           m_definition->GetMacroView()->GetShownInstance() == this;
}

void CFctMacro::CopyBlocksToDef()
{
    auto* const owner = dynamic_cast<CFctGestFonction*>(GetOwner());
    IFctProjectDocument* const document = owner != nullptr ? owner->GetDocument() : nullptr;
    if (m_definition == nullptr || m_definition->IsEmpty() || document == nullptr)
    {
        return;
    }
    IFctMacroServices* const services = FctGetMacroServices();
    // The undo mark is set only if no action is in progress, and cleared below only if it was set
    // here, so an outer action keeps its own mark.
    const bool markUndo = services != nullptr && !services->IsUndoActionInProgress(*document);
    if (markUndo)
    {
        services->SetUndoActionInProgress(*document, true);
    }
    const bool edition = IhmGetActiveMode() == IActiveDocument::kModeEdition;
    const u16 high = static_cast<u16>(GetNumber() & 0xFF00);
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        CFctBase* const twin = FindTwin(*inner);
        if (twin == nullptr)
        {
            continue;
        }
        // In edition mode the twin takes all the settings; in the other modes only the setpoint
        // state goes over.
        if (edition)
        {
            TakeBlockSettings(*twin, *inner);
        }
        else
        {
            twin->CopySetpointStateFrom(*inner);
        }
        // The twin takes this instance's high byte, so the definition's blocks are numbered as
        // those of the instance copied last.
        twin->SetNumber(static_cast<u16>(high | (inner->GetNumber() & 0x00FF)));
    }
    if (markUndo)
    {
        services->SetUndoActionInProgress(*document, false);
    }
}

// The reverse of CopyBlocksToDef: the instance's blocks take the settings of their twins and keep
// their own numbers. Inner blocks without a twin are left unchanged.
void CFctMacro::CopyParamsFromDef()
{
    if (m_definition == nullptr || m_definition->IsEmpty())
    {
        return;
    }
    // One undo step for every block's copy.
    IFctEditingDocument* const editing = FctGetEditingDocument();
    if (editing != nullptr)
    {
        editing->BeginUndoAction("Rien");
    }
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        if (CFctBase* twin = FindTwin(*inner))
        {
            TakeBlockSettings(*inner, *twin);
        }
    }
    if (editing != nullptr)
    {
        editing->EndUndoAction();
    }
}

// Brings the instance's inner links in line with the definition's. Both link sets are collected as
// records and compared; links found only in the instance are undone, and those found only in the
// definition are made.
void CFctMacro::SyncLinksWithDef()
{
    if (m_definition == nullptr)
    {
        return;
    }
    CBaseGestObjet own(true);
    CBaseGestObjet wanted(true);
    m_inner.CollectLinks(nullptr, &own, false);
    m_inner.RemoveInvertedOutputLinks(own);
    m_definition->CollectLinks(nullptr, &wanted, false);
    m_definition->RemoveInvertedOutputLinks(wanted);

    const auto findIn = [](const CBaseGestObjet& set, const CFctLien& link)
    {
        for (POSITION at = set.GetHeadPosition(); at != nullptr;)
        {
            const auto* candidate = dynamic_cast<const CFctLien*>(set.GetNext(at));
            if (candidate != nullptr && SameLink(*candidate, link))
            {
                return true;
            }
        }
        return false;
    };
    // These two sets hold the same record objects as the collected ones, not copies, so the
    // collected sets must still exist when the records are applied.
    CBaseGestObjet undo;
    CBaseGestObjet make;
    for (POSITION at = own.GetHeadPosition(); at != nullptr;)
    {
        auto* const link = dynamic_cast<CFctLien*>(own.GetNext(at));
        if (link != nullptr && !findIn(wanted, *link))
        {
            undo.Add(link);
        }
    }
    const u16 high = static_cast<u16>(GetNumber() & 0xFF00);
    for (POSITION at = wanted.GetHeadPosition(); at != nullptr;)
    {
        auto* const link = dynamic_cast<CFctLien*>(wanted.GetNext(at));
        if (link != nullptr && !findIn(own, *link))
        {
            // A record from the definition is moved to this instance's high byte before use, so
            // that it names the inner blocks here: 0x0104 becomes 0x0304 in macro 0x0300.
            link->sourceNumber = static_cast<u16>(high | (link->sourceNumber & 0x00FF));
            link->destinationNumber = static_cast<u16>(high | (link->destinationNumber & 0x00FF));
            make.Add(link);
        }
    }
    // Undoing comes first because an input whose source changed stands in both sets: its old link
    // has to go before the new one takes the input.
    m_inner.ApplyLinkRecords(undo, false, 0);
    m_inner.ApplyLinkRecords(make, true, 0);
}

void CFctMacro::CopyDisplayFromDef()
{
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        if (CFctBase* twin = FindTwin(*inner))
        {
            inner->CopyDisplayFrom(*twin);
        }
    }
}

void CFctMacro::CopyRanksFromDef()
{
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        const CFctBase* const twin = FindTwin(*inner);
        // The order number lives in the diagram record, so a pair in which either block has none
        // is passed over.
        if (twin != nullptr && twin->GetBlocDiagramme() != nullptr &&
            inner->GetBlocDiagramme() != nullptr)
        {
            inner->GetBlocDiagramme()->blockOrder = twin->GetBlocDiagramme()->blockOrder;
        }
    }
}

// Runs from instance to definition, unlike the display and rank copies, so that the twins show the
// values of this instance.
void CFctMacro::CopyLiveValuesToDef()
{
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        if (CFctBase* twin = FindTwin(*inner))
        {
            twin->CopyLiveValuesFrom(*inner);
        }
    }
}

// Copies what feeds the macro's inputs from outside to the matching inputs of the twins.
void CFctMacro::CopyInputValuesToDef()
{
    if (m_definition == nullptr)
    {
        return;
    }
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        CFctBase* const twin = FindTwin(*inner);
        if (twin == nullptr)
        {
            continue;
        }
        const u8 low = static_cast<u8>(twin->GetNumber());
        for (int i = 0; i < twin->GetInputCount(); ++i)
        {
            SBlocSource* const to = twin->GetInputSource(i);
            const SBlocSource* const from = inner->GetInputSource(i);
            // Only inputs that are bound to a macro pin are copied. The others get their source
            // inside the macro, and overwriting it would make the twin point at this instance's
            // blocks instead of the definition's.
            if (to != nullptr && from != nullptr &&
                m_definition->FindExternalLink(kPinInput, static_cast<u8>(i), low) != nullptr)
            {
                to->output = from->output;
                to->setpoint = from->setpoint;
            }
        }
    }
}

void CFctMacro::SyncTextBlocksWithDef()
{
    for (CFctBase* inner : m_inner.GetBlocks())
    {
        if (inner->GetType() != kDisplayType && inner->GetType() != kTextType)
        {
            continue;
        }
        if (CFctBase* twin = FindTwin(*inner))
        {
            // The comment and display flags go to the instance first, because the copy back to the
            // twin on the last line carries them too and would otherwise replace the definition's
            // with the instance's old ones.
            inner->SetComment(twin->GetComment());
            inner->SetCommentVisible(twin->IsCommentVisible());
            inner->SetNumberVisible(twin->IsNumberVisible());
            TakeBlockSettings(*twin, *inner);
        }
    }
}

// ---- Stream ----

bool CFctMacro::Serialize(CBaseBuffer& stream)
{
    if (!stream.IsStoring())
    {
        return CFctBase::Serialize(stream);
    }
    // Many instances can share a definition, so it is written only if the stream does not hold it
    // yet, and before the instance that refers to it.
    if (m_definition != nullptr && stream.FindObjectPosition(m_definition->GetId()) == 0)
    {
        m_definition->Serialize(stream);
    }
    // The inner blocks travel in a container of their own, which the load hands back.
    CBaseGestObjet innerSet;
    innerSet.Append(m_inner);
    // The container's id is noted before the block part is written, as SerializeExtra puts it in
    // the stream and PostLoad finds the container by it.
    m_innerSetStreamId = innerSet.GetId();
    CFctBase::Serialize(stream);
    innerSet.Serialize(stream);
    innerSet.SerializeMembers(stream, 0);
    // Only the temporary list is emptied; the blocks stay in m_inner.
    innerSet.RemoveAll();
    if (stream.GetPurpose() != CBaseBuffer::kPurposeFile)
    {
        BaseSerializeSubscriptions(stream, this, 1);
    }
    return true;
}

void CFctMacro::SerializeExtra(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(m_definition != nullptr ? m_definition->GetId() : 0);
        stream.WriteU32(m_innerSetStreamId);
    }
    else
    {
        // The definition is known only by its id at this point; the pointer has to be attached
        // before PostLoad can bind the ports.
        stream.ReadU32(m_defStreamId);
        stream.ReadU32(m_innerSetStreamId);
    }
}

void CFctMacro::PostLoad(CBaseBuffer&)
{
    if (CBaseGestObjet* const set = FctTakeLoadedContainer(m_innerSetStreamId))
    {
        std::vector<CFctBase*> blocks;
        for (POSITION at = set->GetHeadPosition(); at != nullptr;)
        {
            CBaseObjet* const element = set->GetNext(at);
            auto* const block = dynamic_cast<CFctBase*>(element);
            // A block is taken over once: one already taken from the load, already in m_inner or
            // without a type is passed over.
            if (block != nullptr && !FctIsTakenFromLoad(element) && block->GetType() != 0 &&
                m_inner.Find(block) == nullptr)
            {
                blocks.push_back(block);
            }
        }
        // The container is emptied before it is deleted, and the blocks to keep are already in the
        // vector, so they outlive it.
        set->RemoveAll();
        delete set;
        for (CFctBase* block : blocks)
        {
            FctNoteTakenFromLoad(block);
            m_inner.AddPlain(block);
            // A message waiting on an inner block is passed up to the macro; with several, the
            // last one set stands.
            if (const std::string* message = block->GetPendingMessage())
            {
                SetPendingMessage(*message);
            }
        }
    }
    // The loaded blocks must be in m_inner by now, as both the renumbering and the binding of the
    // ports work on that container.
    RenumberInner();
    if (m_definition != nullptr)
    {
        BindPorts();
        SetIconMode(static_cast<int>(m_definition->GetIconMode()));
    }
}

void CFctMacro::RemovePinGraphic(int pinKind, int number)
{
    // Does nothing when no graphics service is registered.
    if (IFctBlockGraphics* graphics = FctGetBlockGraphics())
    {
        graphics->RemoveMacroPinGraphic(*this, pinKind, number);
    }
}
