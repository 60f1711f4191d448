// CFctBase: the compile record, its links, values and pin names.

#include "fct/core/CFctBase.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "dll/DllAllocCallback.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctBlockOwner.h"
#include "fct/core/IFctDocumentServices.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// Builds, takes over, edits and frees the compile record behind a block. AllocBlocDiagramme fills
// a new record from the block's description, AdoptBlocDiagramme takes ownership of a finished one,
// and both drop the previous record first. A link is held at both ends: the input's source cell
// points at the feeding output or setpoint record, and that record lists the cell, so both ends
// must be changed together. Pins are reached through FindPort, which gives null past the counts or
// without a record. Setpoints and parameters carry a programmed and a live value, and edition mode
// works on the programmed one.
template <typename Record> Record* AllocZeroed()
{
    return static_cast<Record*>(DllAllocCallback(sizeof(Record)));
}

/// An owned copy of the text; null when it cannot be allocated.
char* CopyName(const std::string& text)
{
    auto* copy = static_cast<char*>(DllAllocCallback(text.size() + 1));
    if (copy != nullptr)
    {
        // Only the characters are copied; the terminating NUL is the extra byte, which has to come
        // zeroed from the allocation.
        std::memcpy(copy, text.data(), text.size());
    }
    return copy;
}

// Clears the pointer along with the text, so that no stale address stays in the port and
// SetPinName, which only fills a null name, can name the pin again.
void FreeName(char*& name)
{
    DllFreeCallback(name);
    name = nullptr;
}

bool StartsWithInv(const char* name, std::size_t size)
{
    // The length is measured inside the fixed-size field, so a short or unterminated name is not
    // read past its end. "INV2" matches; "IN" and "inv" do not.
    return strnlen(name, size) >= 3 && std::strncmp(name, "INV", 3) == 0;
}

/// The description's name fields are NUL-terminated inside their 48 bytes; the record points at
/// them without copying.
char* DescriptionName(const SModeleLogique& model, int i)
{
    return const_cast<char*>(model.params[i].name);
}

/// Parameters compared on the width of their data type.
bool ParamValuesDiffer(u32 dataType, s32 live, s32 programmed)
{
    // Bits above the type's width are ignored: for a word, a live 65535 and a programmed -1 are
    // both 0xFFFF and count as equal.
    switch (dataType)
    {
    case kTypeWord:
    case kTypeUnsignedWord:
        return static_cast<u16>(live) != static_cast<u16>(programmed);
    case kTypeSmall:
        return static_cast<u8>(live) != static_cast<u8>(programmed);
    default:
        return live != programmed;
    }
}

/// Frees the names and values that a time-program block owns: every entry past the
/// description's three, whatever the count says, so that none is left behind when the count
/// shrank without them.
void FreeTimeProgramEntries(SBlocDiagramme& record)
{
    for (int k = kFctTimeProgramFixedParams; k < kBlocMaxParams; ++k)
    {
        SBlocPort& port = record.params[k];
        FreeName(port.name);
        DllFreeCallback(port.value);
        port.value = nullptr;
    }
}

bool IsEdition()
{
    return IhmGetActiveMode() == IActiveDocument::kModeEdition;
}

/// Whether an input fed by a setpoint output reaches that setpoint's field, or only an input fed
/// by a plain output has one (force state and address are those of a plain source output).
constexpr bool kSourceSetpointCounts = true;
constexpr bool kSourceOutputOnly = false;

/// The field of a pin's record that the member pointers name: an output's or setpoint output's
/// own, an input's from its source output (or source setpoint output when that counts). Null
/// past the counts, without record or without such a source.
template <typename Field>
Field* FindPinField(const CFctBase& block, int i, int pinKind, Field SBlocLiens::*outputField,
                    Field SBlocLiensConsigne::*setpointField, bool sourceSetpointCounts)
{
    switch (pinKind)
    {
    case kPinInput:
    {
        SBlocSource* source = block.GetInputSource(i);
        if (source == nullptr)
        {
            return nullptr;
        }
        // The output is looked at first, so it wins should both pointers of the source cell be
        // set.
        if (source->output != nullptr)
        {
            return &(source->output->*outputField);
        }
        // When setpoints do not count, an input fed by one has no field: the getters then return 0
        // and the setters write nothing.
        if (sourceSetpointCounts && source->setpoint != nullptr)
        {
            return &(source->setpoint->*setpointField);
        }
        return nullptr;
    }
    case kPinOutput:
    {
        SBlocLiens* links = block.GetOutputLinks(i);
        return links != nullptr ? &(links->*outputField) : nullptr;
    }
    case kPinSetpoint:
    {
        SBlocLiensConsigne* links = block.GetSetpointLinks(i);
        return links != nullptr ? &(links->*setpointField) : nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace

// Returns 1 when the record is complete. If a cell allocation fails it returns 0 and the partly
// filled record stays in m_record until the next FreeBlocDiagramme.
int CFctBase::AllocBlocDiagramme()
{
    FreeBlocDiagramme();
    m_record = AllocZeroed<SBlocDiagramme>();
    if (m_record == nullptr)
    {
        return 0;
    }
    return InitBlocDiagramme();
}

// Expects a freshly zeroed record in m_record. Without a description the counts stay 0, so the
// loops below never touch the null model. Stops with 0 at the first cell that cannot be allocated.
int CFctBase::InitBlocDiagramme()
{
    SBlocDiagramme& record = *m_record;
    record.number = 0;
    // Stored in the record so that FreeBlocDiagramme can still recognise ladder and time-program
    // blocks when it runs from the destructor.
    record.type = GetType();
    const SModeleLogique* model = GetModele();
    if (model != nullptr)
    {
        record.inputCount = GetInputCount();
        record.outputCount = GetOutputCount();
        record.setpointCount = GetSetpointCount();
        record.paramCount = GetModelParamCount();
        record.versionMajor = model->versionMajor;
        record.versionMinor = model->versionMinor;
        record.lockState = model->lockState;
    }
    // The id sits in a cell of its own, allocated and freed apart from the record.
    record.objectId = AllocZeroed<u32>();
    if (record.objectId == nullptr)
    {
        return 0;
    }
    *record.objectId = GetId();

    for (int i = 0; i < record.inputCount; ++i)
    {
        SBlocPort& port = record.inputs[i];
        const SModeleEntree& entry = model->inputs[i];
        port.source = AllocZeroed<SBlocSource>();
        // Only names beginning with INV are put on the pin. The others stay null, which leaves
        // room for a link label later. A name that cannot be copied is not an error; a missing
        // source cell is.
        if (StartsWithInv(entry.name, sizeof entry.name))
        {
            port.name = CopyName(std::string(entry.name, strnlen(entry.name, sizeof entry.name)));
        }
        port.dataType = entry.dataType;
        if (port.source == nullptr)
        {
            return 0;
        }
    }
    for (int i = 0; i < record.outputCount; ++i)
    {
        SBlocPort& port = record.outputs[i];
        const SModeleSortie& entry = model->outputs[i];
        port.links = AllocZeroed<SBlocLiens>();
        if (StartsWithInv(entry.name, sizeof entry.name))
        {
            port.name = CopyName(std::string(entry.name, strnlen(entry.name, sizeof entry.name)));
        }
        port.dataType = entry.dataType;
        if (port.links == nullptr)
        {
            return 0;
        }
        port.links->forceState = kForceCreated;
    }
    for (int i = 0; i < record.setpointCount; ++i)
    {
        SBlocPort& port = record.setpoints[i];
        const SModeleConsigne& entry = model->setpoints[i];
        port.dataType = entry.dataType;
        port.descByte = static_cast<u8>(entry.reserved);
        port.setpoint = AllocZeroed<SBlocLiensConsigne>();
        // Checked before the cell is written to, since the next two assignments dereference it.
        if (port.setpoint == nullptr)
        {
            return 0;
        }
        port.setpoint->forceState = kForceCreated;
        // The initial value goes to the programmed side only. The live value stays at the cell's
        // zero, so with an initial value of 5 LiveValuesDiffer reports a difference until the two
        // are aligned.
        port.setpoint->programmed = entry.initialValue;
    }
    for (int i = 0; i < record.paramCount; ++i)
    {
        SBlocPort& port = record.params[i];
        const SModeleParam& entry = model->params[i];
        // Points into the description, which must therefore outlive the record. This is also why
        // FreeBlocDiagramme frees the parameter values but not these names.
        port.name = DescriptionName(*model, i);
        port.dataType = entry.dataType;
        port.descByte = static_cast<u8>(entry.reserved);
        port.value = AllocZeroed<SBlocValeur>();
        if (port.value == nullptr)
        {
            return 0;
        }
        port.value->state = kForceCreated;
        port.value->programmed = entry.defaultValue;
    }
    return 1;
}

// Takes the record over in every case: the caller's pointer is nulled and a refused record is
// freed here, so the caller must not free it. The block's former record is already gone when 0 is
// returned.
int CFctBase::AdoptBlocDiagramme(SBlocDiagramme** recordHolder)
{
    FreeBlocDiagramme();
    SBlocDiagramme* record = *recordHolder;
    *recordHolder = nullptr;
    if (record == nullptr)
    {
        return 0;
    }
    m_record = record;
    // The names and the id cell are replaced below; the old ones go first so that a refused
    // record is freed whole.
    DllFreeCallback(record->objectId);
    record->objectId = AllocZeroed<u32>();
    // Checked before the loops below, which index the tables by these counts without clamping
    // them.
    if (!HasValidCounts(*record) || record->objectId == nullptr)
    {
        FreeBlocDiagramme();
        return 0;
    }
    *record->objectId = GetId();
    // Pin names are dropped without a replacement, so an adopted block starts with unnamed pins
    // that SetPinName can fill.
    for (int i = 0; i < record->inputCount; ++i)
    {
        FreeName(record->inputs[i].name);
    }
    for (int i = 0; i < record->outputCount; ++i)
    {
        FreeName(record->outputs[i].name);
    }
    for (int i = 0; i < record->setpointCount; ++i)
    {
        FreeName(record->setpoints[i].name);
    }
    // Every parameter the block names points at its description's name; the entries of a time
    // program past its description are the program's, with names of their own. A description
    // may name entries past its count (the ladder grid names every word).
    const int names = FctIsTimeProgramType(GetType()) ? GetModelParamCount() : GetParamSpan();
    const SModeleLogique* model = GetModele();
    for (int i = 0; i < names; ++i)
    {
        // The incoming record must own its parameter names, because they are freed here.
        // Afterwards the pointer leads into the description and must not be freed again.
        FreeName(record->params[i].name);
        if (model != nullptr && (i < GetModelParamCount() || model->params[i].name[0] != 0))
        {
            record->params[i].name = DescriptionName(*model, i);
        }
    }
    return 1;
}

// Does nothing without a record, so it may be called repeatedly. The cells have to go before the
// record that holds their pointers.
void CFctBase::FreeBlocDiagramme()
{
    if (m_record == nullptr)
    {
        return;
    }
    SBlocDiagramme& record = *m_record;
    // The record's own type: this also runs from the destructor, where GetType is gone.
    const bool ladder = FctIsLadderType(record.type);
    // These entries are the only parameters whose names belong to the record. Their values are
    // nulled here, so the loop over the whole table further down does not free them twice.
    if (FctIsTimeProgramType(record.type))
    {
        FreeTimeProgramEntries(record);
    }
    // Walks the full input table; slots past the count hold null in a record built here.
    for (SBlocPort& port : record.inputs)
    {
        FreeName(port.name);
        DllFreeCallback(port.source);
        port.source = nullptr;
    }
    for (SBlocPort& port : record.outputs)
    {
        if (port.links == nullptr)
        {
            continue;
        }
        // Has to come before the links are freed: the source cells of the fed inputs point at this
        // very record and would be left dangling.
        if (ladder)
        {
            UnlinkFedInputs(port.links->links, port.links->count);
        }
        FreeName(port.name);
        DllFreeCallback(port.links);
        port.links = nullptr;
    }
    for (int i = 0; i < std::min<int>(record.setpointCount, kBlocMaxSetpoints); ++i)
    {
        SBlocPort& port = record.setpoints[i];
        if (port.setpoint != nullptr && ladder)
        {
            UnlinkFedInputs(port.setpoint->links, port.setpoint->count);
        }
        FreeName(port.name);
        DllFreeCallback(port.setpoint);
        port.setpoint = nullptr;
    }
    // The display blocks shrink their count below the value records they hold: every record of
    // the table goes, not only those under the count.
    for (int i = 0; i < kBlocMaxParams; ++i)
    {
        DllFreeCallback(record.params[i].value);
        record.params[i].value = nullptr;
    }
    DllFreeCallback(record.objectId);
    DllFreeCallback(m_record);
    // Every accessor tests m_record, so from here on the block answers as one without a record.
    m_record = nullptr;
}

// Clears the input end of each listed link. The owner finds the block that holds a source cell;
// cells that no block claims are skipped, and without an owner nothing is done.
void CFctBase::UnlinkFedInputs(SBlocSource* const* links, int count)
{
    if (m_owner == nullptr)
    {
        return;
    }
    // The list is copied: unlinking an input of this very block must not move entries under us.
    SBlocSource* fed[kBlocMaxLinks];
    const int n = std::min(count, kBlocMaxLinks);
    std::copy(links, links + n, fed);
    for (int k = 0; k < n; ++k)
    {
        int input = 0;
        if (CFctBase* block = m_owner->FindBlockByInputSource(fed[k], input))
        {
            // The link argument is null because Unlink ignores it for an input, which has a single
            // source.
            block->Unlink(input, kPinInput, nullptr);
        }
    }
}

// The record's count wins, as it may have been resized; the description's count only serves while
// there is no record.
u16 CFctBase::GetParamCount() const
{
    return m_record != nullptr ? m_record->paramCount : GetModelParamCount();
}

// The number of parameter slots in use. For types with a variable count it never falls below the
// description: a count of 2 with 8 described parameters gives 8. Other types give their plain
// count. With a record, the result is capped at the table size.
int CFctBase::GetParamSpan() const
{
    if (m_record == nullptr)
    {
        return GetModelParamCount();
    }
    const int count = m_record->paramCount;
    const int span =
        FctHasVariableParamCount(GetType()) ? std::max<int>(count, GetModelParamCount()) : count;
    return std::min(span, kBlocMaxParams);
}

// Changes the count alone: no name or value is allocated or freed, so slots above a lowered count
// keep their contents.
void CFctBase::SetParamCount(u16 count)
{
    if (m_record != nullptr)
    {
        m_record->paramCount = std::min<u16>(count, kBlocMaxParams);
    }
}

// Makes room for the given numbers of dated and weekly entries. Without a record there is nothing
// to resize and the answer is true; false means that a number is negative or the table too small,
// and then nothing has changed.
bool CFctBase::ResizeTimeProgramParams(int dated, int weekly)
{
    if (m_record == nullptr)
    {
        return true;
    }
    // Six parameters per dated entry and five per weekly one follow the three fixed ones: 2 dated
    // and 1 weekly give 3 + 12 + 5 = 20. The long long arithmetic keeps a huge argument from
    // overflowing before the test.
    const long long count = kFctTimeProgramFixedParams + 6LL * dated + 5LL * weekly;
    if (dated < 0 || weekly < 0 || count > kBlocMaxParams)
    {
        return false;
    }
    OpenTimeProgramEntries(static_cast<int>(count));
    return true;
}

// Gives this block the same entries as the source: names, types and description bytes, but not the
// values, which start afresh. The source must be another block, because this block's own entries
// are cleared before the source is read.
void CFctBase::MatchTimeProgramParams(const CFctBase& source)
{
    if (m_record == nullptr)
    {
        return;
    }
    ClearTimeProgramParams();
    const int count =
        std::clamp<int>(source.GetParamCount(), kFctTimeProgramFixedParams, kBlocMaxParams);
    if (const SBlocDiagramme* from = source.GetBlocDiagramme())
    {
        for (int k = kFctTimeProgramFixedParams; k < count; ++k)
        {
            const SBlocPort& port = from->params[k];
            if (port.name != nullptr)
            {
                m_record->params[k].name = CopyName(port.name);
                m_record->params[k].dataType = port.dataType;
                m_record->params[k].descByte = port.descByte;
            }
        }
    }
    // Comes last so that the copied names are kept: it only makes up a name where none is set,
    // then adds the missing value records.
    OpenTimeProgramEntries(count);
}

// Needs a record and a count within the table, which both callers ensure. Existing names and
// values are kept, so growing a program does not lose its entries, and shrinking it only lowers
// the count.
void CFctBase::OpenTimeProgramEntries(int count)
{
    m_record->paramCount = static_cast<u16>(count);
    for (int k = kFctTimeProgramFixedParams; k < count; ++k)
    {
        SBlocPort& port = m_record->params[k];
        if (port.name == nullptr)
        {
            char name[48];
            // Numbered from 1 while the table counts from 0: the first free entry, index 3,
            // becomes "P4".
            std::snprintf(name, sizeof name, "P%d", k + 1);
            port.name = CopyName(name);
            port.dataType = kTypeSmall;
            port.descByte = 0;
        }
        if (port.value == nullptr)
        {
            port.value = AllocZeroed<SBlocValeur>();
            if (port.value != nullptr)
            {
                port.value->state = kForceCreated;
            }
        }
    }
}

// The entries are freed over the whole table, then the count returns to the three fixed
// parameters, whose names and values stay.
void CFctBase::ClearTimeProgramParams()
{
    if (m_record == nullptr)
    {
        return;
    }
    FreeTimeProgramEntries(*m_record);
    m_record->paramCount = kFctTimeProgramFixedParams;
}

// The one bounds check for pins. Each count is also capped at its table size, and an unknown pin
// kind gives null.
SBlocPort* CFctBase::FindPort(int i, int pinKind) const
{
    if (m_record == nullptr || i < 0)
    {
        return nullptr;
    }
    switch (pinKind)
    {
    case kPinInput:
        return i < std::min<int>(m_record->inputCount, kBlocMaxInputs) ? &m_record->inputs[i]
                                                                       : nullptr;
    case kPinOutput:
        return i < std::min<int>(m_record->outputCount, kBlocMaxOutputs) ? &m_record->outputs[i]
                                                                         : nullptr;
    case kPinSetpoint:
        return i < std::min<int>(m_record->setpointCount, kBlocMaxSetpoints)
                   ? &m_record->setpoints[i]
                   : nullptr;
    default:
        return nullptr;
    }
}

SBlocSource* CFctBase::GetInputSource(int i) const
{
    const SBlocPort* port = FindPort(i, kPinInput);
    return port != nullptr ? port->source : nullptr;
}

SBlocLiens* CFctBase::GetOutputLinks(int i) const
{
    const SBlocPort* port = FindPort(i, kPinOutput);
    return port != nullptr ? port->links : nullptr;
}

SBlocLiensConsigne* CFctBase::GetSetpointLinks(int i) const
{
    const SBlocPort* port = FindPort(i, kPinSetpoint);
    return port != nullptr ? port->setpoint : nullptr;
}

// Null past the record's count, even where the table still holds a value record there;
// GetStoredParamValue reaches those.
SBlocValeur* CFctBase::GetParamValue(int i) const
{
    if (m_record == nullptr || i < 0 || i >= std::min<int>(m_record->paramCount, kBlocMaxParams))
    {
        return nullptr;
    }
    return m_record->params[i].value;
}

int CFctBase::IsInputLinked(int i) const
{
    const SBlocSource* source = GetInputSource(i);
    return source != nullptr && (source->output != nullptr || source->setpoint != nullptr);
}

// Compares addresses: the input is fed by the pin when its source cell points at that pin's own
// links record.
bool CFctBase::IsInputFedBy(int i, const SDescES& pin) const
{
    const SBlocSource* source = GetInputSource(i);
    if (source == nullptr || pin.block == nullptr)
    {
        return false;
    }
    if (pin.kind == kPinOutput)
    {
        const SBlocLiens* links = pin.block->GetOutputLinks(pin.index);
        // The null test matters: an unlinked input has a null output too, and would otherwise seem
        // fed by a pin that does not exist.
        return links != nullptr && source->output == links;
    }
    if (pin.kind == kPinSetpoint)
    {
        const SBlocLiensConsigne* links = pin.block->GetSetpointLinks(pin.index);
        return links != nullptr && source->setpoint == links;
    }
    return false;
}

// Sets the input end only; the feeding setpoint's list is updated by AddSetpointLink. Null is
// returned when the input has no source cell, but also when the link passed in is null.
SBlocLiensConsigne* CFctBase::SetInputSourceSetpoint(SBlocLiensConsigne* link, int i)
{
    SBlocSource* source = GetInputSource(i);
    if (source == nullptr)
    {
        return nullptr;
    }
    source->setpoint = link;
    FctMarkDocumentModified();
    return link;
}

// The same for a plain output, paired with AddOutputLink. The setpoint pointer of the cell is left
// as it is.
SBlocLiens* CFctBase::SetInputSourceOutput(SBlocLiens* link, int i)
{
    SBlocSource* source = GetInputSource(i);
    if (source == nullptr)
    {
        return nullptr;
    }
    source->output = link;
    FctMarkDocumentModified();
    return link;
}

// Returns 0 and changes nothing if the pin does not exist or its list is full. The caller has to
// avoid duplicates, as a cell already listed is added again.
template <typename Links> int CFctBase::AddLink(Links* links, SBlocSource* link)
{
    if (links == nullptr || links->count >= kBlocMaxLinks)
    {
        return 0;
    }
    links->links[links->count++] = link;
    FctMarkDocumentModified();
    return 1;
}

int CFctBase::AddOutputLink(SBlocSource* link, int i)
{
    return AddLink(GetOutputLinks(i), link);
}

int CFctBase::AddSetpointLink(SBlocSource* link, int i)
{
    return AddLink(GetSetpointLinks(i), link);
}

// Needs a non-null list. Removes the first match and does nothing if there is none.
template <typename Links> void CFctBase::RemoveLink(Links* links, SBlocSource* link)
{
    const int count = std::min<int>(links->count, kBlocMaxLinks);
    for (int k = 0; k < count; ++k)
    {
        if (links->links[k] == link)
        {
            // The last entry fills the gap, so the list stays dense but its order changes:
            // removing entry 1 of 4 moves entry 3 there, empties slot 3 and sets the count to 3.
            links->links[k] = links->links[count - 1];
            links->links[count - 1] = nullptr;
            links->count = static_cast<u8>(count - 1);
            return;
        }
    }
}

// Works on this block's end only. An input forgets its source and its name; an output or setpoint
// drops the given cell from its list. The other end needs its own call.
void CFctBase::Unlink(int i, int pinKind, SBlocSource* link)
{
    SBlocPort* port = FindPort(i, pinKind);
    if (port == nullptr)
    {
        return;
    }
    if (pinKind == kPinInput)
    {
        if (port->source != nullptr)
        {
            *port->source = SBlocSource{};
        }
        FreeName(port->name);
    }
    else
    {
        // Stays 0 when the pin has no links record, which then counts as having no link left.
        u8 left = 0;
        if (pinKind == kPinOutput && port->links != nullptr)
        {
            RemoveLink(port->links, link);
            left = port->links->count;
        }
        else if (pinKind == kPinSetpoint && port->setpoint != nullptr)
        {
            RemoveLink(port->setpoint, link);
            left = port->setpoint->count;
        }
        IFctDocumentServices* services = FctGetDocumentServices();
        // Inside a macro, this block's own list does not settle the matter: the document services
        // are asked whether the macro's pin is still linked.
        const bool keptByMacro =
            IsInMacro() && services != nullptr && services->MacroPinStillLinked(*this, pinKind, i);
        // The name serves all links of the pin, so it goes only with the last one.
        if (left == 0 && !keptByMacro)
        {
            FreeName(port->name);
        }
    }
    FctMarkDocumentModified();
}

// With a null link, adds every listed link whose destination block is found and returns false.
// With a given link, adds that one alone and returns true, or false if it is not in the list or
// has no destination.
bool CFctBase::CollectListLinks(std::vector<SFctLinkEnds>& list, IFctBlockOwner& manager,
                                SBlocSource* const* links, int count, int index, int pinKind,
                                const SBlocSource* link)
{
    for (int k = 0; k < std::min(count, kBlocMaxLinks); ++k)
    {
        if (link != nullptr && links[k] != link)
        {
            continue;
        }
        int input = 0;
        if (CFctBase* destination = manager.FindBlockByInputSource(links[k], input))
        {
            list.push_back({this, index, pinKind, destination->GetNumber(), input});
            if (link != nullptr)
            {
                return true;
            }
        }
    }
    return false;
}

// Returns 1 as soon as the given link is found at an output or setpoint, otherwise 0, even if
// entries were added. The optional input pass does not look at the link: it adds whatever feeds
// this block's inputs.
int CFctBase::CollectLinks(std::vector<SFctLinkEnds>& list, IFctBlockOwner& manager,
                           const SBlocSource* link, bool withInputs)
{
    // Running to the table size is fine here, as GetOutputLinks gives null past the count.
    for (int i = 0; i < kBlocMaxOutputs; ++i)
    {
        const SBlocLiens* links = GetOutputLinks(i);
        if (links != nullptr &&
            CollectListLinks(list, manager, links->links, links->count, i, kPinOutput, link))
        {
            return 1;
        }
    }
    for (int i = 0; i < kBlocMaxSetpoints; ++i)
    {
        const SBlocLiensConsigne* links = GetSetpointLinks(i);
        if (links != nullptr &&
            CollectListLinks(list, manager, links->links, links->count, i, kPinSetpoint, link))
        {
            return 1;
        }
    }
    if (!withInputs)
    {
        return 0;
    }
    for (int i = 0; i < kBlocMaxInputs; ++i)
    {
        const SBlocSource* source = GetInputSource(i);
        if (source == nullptr)
        {
            continue;
        }
        int index = 0;
        CFctBase* from = nullptr;
        int kind = kPinOutput;
        if (source->output != nullptr)
        {
            from = manager.FindBlockByOutputLinks(source->output, index);
        }
        else if (source->setpoint != nullptr)
        {
            from = manager.FindBlockBySetpointLinks(source->setpoint, index);
            kind = kPinSetpoint;
        }
        // A link from the block to itself is skipped, since its output end is already covered by
        // the loops above.
        if (from != nullptr && from != this)
        {
            list.push_back({from, index, kind, GetNumber(), i});
        }
    }
    return 0;
}

// Lists the outputs and setpoints of type kTypeWord; kTypeUnsignedWord is not included.
void CFctBase::CollectWordOutputs(std::vector<SDescES>& list)
{
    for (int i = 0; i < GetOutputCount(); ++i)
    {
        if (GetOutputDataType(i) == kTypeWord)
        {
            list.push_back({this, i, kPinOutput});
        }
    }
    for (int i = 0; i < GetSetpointCount(); ++i)
    {
        if (GetSetpointDataType(i) == kTypeWord)
        {
            list.push_back({this, i, kPinSetpoint});
        }
    }
}

// An input has no value of its own: it shows its source's, the live one when a setpoint feeds it.
// Unlinked or missing pins read as 0.
s32 CFctBase::GetPinValue(int i, int pinKind) const
{
    const s32* value = FindPinField(*this, i, pinKind, &SBlocLiens::value,
                                    &SBlocLiensConsigne::live, kSourceSetpointCounts);
    return value != nullptr ? *value : 0;
}

// Writing to an input changes the source's cell, and so what every other input fed by that source
// reads. The programmed value follows only for a setpoint pin, not for an input that a setpoint
// feeds.
void CFctBase::SetPinValue(int i, int pinKind, s32 value, bool alsoProgrammed)
{
    if (s32* field = FindPinField(*this, i, pinKind, &SBlocLiens::value, &SBlocLiensConsigne::live,
                                  kSourceSetpointCounts))
    {
        *field = value;
    }
    if (pinKind == kPinSetpoint && alsoProgrammed)
    {
        if (SBlocLiensConsigne* links = GetSetpointLinks(i))
        {
            links->programmed = value;
        }
    }
}

// An input fed by a setpoint reads as 0 here, although GetPinValue does give its value.
s32 CFctBase::GetPinForceState(int i, int pinKind) const
{
    const s32* state = FindPinField(*this, i, pinKind, &SBlocLiens::forceState,
                                    &SBlocLiensConsigne::forceState, kSourceOutputOnly);
    return state != nullptr ? *state : 0;
}

// For the same reason, the call has no effect on an input fed by a setpoint.
void CFctBase::SetPinForceState(int i, int pinKind, s32 state)
{
    if (s32* field = FindPinField(*this, i, pinKind, &SBlocLiens::forceState,
                                  &SBlocLiensConsigne::forceState, kSourceOutputOnly))
    {
        *field = state;
    }
}

u16 CFctBase::GetPinAddress(int i, int pinKind) const
{
    const u16* address = FindPinField(*this, i, pinKind, &SBlocLiens::address,
                                      &SBlocLiensConsigne::address, kSourceOutputOnly);
    return address != nullptr ? *address : 0;
}

// A result of 0 may mean either a stored 0 or no such parameter; GetParamValue tells them apart.
s32 CFctBase::GetParam(int i) const
{
    const SBlocValeur* value = GetParamValue(i);
    return value != nullptr ? value->programmed : 0;
}

s32 CFctBase::GetParamLive(int i) const
{
    const SBlocValeur* value = GetParamValue(i);
    return value != nullptr ? value->live : 0;
}

// Returns the value record written to, or null past the count, where nothing is stored. The
// document is not marked as modified here.
SBlocValeur* CFctBase::SetParam(int i, s32 value)
{
    SBlocValeur* record = GetParamValue(i);
    if (record != nullptr)
    {
        record->programmed = value;
    }
    return record;
}

s32 CFctBase::GetSetpointProgrammed(int i) const
{
    const SBlocLiensConsigne* links = GetSetpointLinks(i);
    return links != nullptr ? links->programmed : 0;
}

s32 CFctBase::GetSetpointLive(int i) const
{
    const SBlocLiensConsigne* links = GetSetpointLinks(i);
    return links != nullptr ? links->live : 0;
}

s32 CFctBase::GetParamForMode(int i) const
{
    return IsEdition() ? GetParam(i) : GetParamLive(i);
}

s32 CFctBase::GetSetpointForMode(int i) const
{
    return IsEdition() ? GetSetpointProgrammed(i) : GetSetpointLive(i);
}

// Makes the live values the programmed ones, after which LiveValuesDiffer returns 0.
void CFctBase::AdoptLiveValues()
{
    for (int i = 0; i < GetParamCount(); ++i)
    {
        if (SBlocValeur* value = GetParamValue(i))
        {
            value->programmed = value->live;
        }
    }
    for (int i = 0; i < kBlocMaxSetpoints; ++i)
    {
        if (SBlocLiensConsigne* links = GetSetpointLinks(i))
        {
            links->programmed = links->live;
        }
    }
}

// Parameters are compared on the width of their type, setpoints on the full value. Plain outputs
// have no programmed value and take no part.
int CFctBase::LiveValuesDiffer() const
{
    if (m_record == nullptr)
    {
        return 0;
    }
    for (int i = 0; i < GetParamCount(); ++i)
    {
        const SBlocValeur* value = GetParamValue(i);
        if (value != nullptr &&
            ParamValuesDiffer(m_record->params[i].dataType, value->live, value->programmed))
        {
            return 1;
        }
    }
    for (int i = 0; i < kBlocMaxSetpoints; ++i)
    {
        const SBlocLiensConsigne* links = GetSetpointLinks(i);
        if (links != nullptr && links->live != links->programmed)
        {
            return 1;
        }
    }
    return 0;
}

// Resets the values only; force states and addresses stay.
void CFctBase::ClearOutputValues()
{
    for (int i = 0; i < kBlocMaxOutputs; ++i)
    {
        if (SBlocLiens* links = GetOutputLinks(i))
        {
            links->value = 0;
        }
    }
}

// Copies values, states and addresses where both blocks have the cell, and leaves this block's
// programmed values untouched.
void CFctBase::CopyLiveValuesFrom(const CFctBase& other)
{
    for (int i = 0; i < kBlocMaxOutputs; ++i)
    {
        SBlocLiens* mine = GetOutputLinks(i);
        const SBlocLiens* theirs = other.GetOutputLinks(i);
        if (mine != nullptr && theirs != nullptr)
        {
            mine->value = theirs->value;
            mine->forceState = theirs->forceState;
            mine->address = theirs->address;
        }
    }
    for (int i = 0; i < kBlocMaxSetpoints; ++i)
    {
        SBlocLiensConsigne* mine = GetSetpointLinks(i);
        const SBlocLiensConsigne* theirs = other.GetSetpointLinks(i);
        if (mine != nullptr && theirs != nullptr)
        {
            mine->live = theirs->live;
            mine->forceState = theirs->forceState;
            mine->address = theirs->address;
        }
    }
    // Bounded by the description's count, so the further entries of a time program are not copied.
    for (int i = 0; i < GetModelParamCount(); ++i)
    {
        SBlocValeur* mine = GetParamValue(i);
        const SBlocValeur* theirs = other.GetParamValue(i);
        if (mine != nullptr && theirs != nullptr)
        {
            mine->live = theirs->live;
            mine->state = theirs->state;
            mine->address = theirs->address;
        }
    }
}

// Unlike CopyLiveValuesFrom, this leaves the plain outputs out, takes over the setpoints'
// programmed values and runs over the record's own parameter count. The parameters' programmed
// values stay as they are.
void CFctBase::CopySetpointStateFrom(const CFctBase& other)
{
    for (int i = 0; i < kBlocMaxSetpoints; ++i)
    {
        SBlocLiensConsigne* mine = GetSetpointLinks(i);
        const SBlocLiensConsigne* theirs = other.GetSetpointLinks(i);
        if (mine != nullptr && theirs != nullptr)
        {
            mine->word262 = theirs->word262;
            mine->address = theirs->address;
            mine->programmed = theirs->programmed;
            mine->live = theirs->live;
            mine->forceState = theirs->forceState;
        }
    }
    for (int i = 0; i < GetParamCount(); ++i)
    {
        SBlocValeur* mine = GetParamValue(i);
        const SBlocValeur* theirs = other.GetParamValue(i);
        if (mine != nullptr && theirs != nullptr)
        {
            mine->live = theirs->live;
            mine->state = theirs->state;
            mine->address = theirs->address;
        }
    }
}

// Exact match over the whole span, so parameters that a lowered count hides are found too for
// types with a variable count. The first match wins; -1 means none.
int CFctBase::FindParamIndex(const std::string& name) const
{
    if (m_record == nullptr)
    {
        return -1;
    }
    for (int i = 0; i < GetParamSpan(); ++i)
    {
        const char* paramName = m_record->params[i].name;
        if (paramName != nullptr && name == paramName)
        {
            return i;
        }
    }
    return -1;
}

int CFctBase::FindSetpointIndex(const std::string& name) const
{
    for (int i = 0; i < GetSetpointCount(); ++i)
    {
        // Only the first three characters count: "C01A" and "C01B" are the same here, and the
        // lowest index is returned.
        if (std::strncmp(GetSetpointName(i).c_str(), name.c_str(), 3) == 0)
        {
            return i;
        }
    }
    return -1;
}

// The text belongs to the record: the pointer is void once the name is freed or the record
// replaced.
const char* CFctBase::GetPinName(int i, int pinKind) const
{
    const SBlocPort* port = FindPort(i, pinKind);
    return port != nullptr ? port->name : nullptr;
}

// Fills an empty name only; a pin that has one keeps it. To replace a name, call FreePinName
// first.
void CFctBase::SetPinName(int i, int pinKind, const std::string& text)
{
    SBlocPort* port = FindPort(i, pinKind);
    if (port != nullptr && port->name == nullptr)
    {
        port->name = CopyName(text);
    }
}

void CFctBase::FreePinName(int i, int pinKind)
{
    if (SBlocPort* port = FindPort(i, pinKind))
    {
        FreeName(port->name);
    }
}

std::string CFctBase::LinkLabelText(int number)
{
    char label[16];
    // At least two digits: 7 gives "L07" and 123 gives "L123". Sixteen bytes hold any 32-bit
    // number with its sign.
    std::snprintf(label, sizeof label, "L%02d", number);
    return label;
}

// The old name has to go first, as SetPinName would otherwise leave it in place.
void CFctBase::SetLinkLabel(int i, int pinKind, int number)
{
    FreePinName(i, pinKind);
    SetPinName(i, pinKind, LinkLabelText(number));
}
