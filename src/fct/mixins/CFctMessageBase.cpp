/*
 * Keeps the content of a message block (header, fixed-length text, one bit value, one word value,
 * recipients and type) and converts it between the file record, readable text and the slot image.
 * Block() reaches the block this object is part of, whose parameters and links supply the
 * condition, the modify flags and the value sources. RefreshValueSource takes a value's label from
 * the link, and the alias is then made from that label, so labels have to be there first. An
 * insert position is an index into the fixed-length text; the preview and the GetSlot methods
 * build on it, and DecodeFromSlot computes it back from slot positions.
 */
#include "fct/mixins/CFctMessageBase.h"

#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/mixins/FctAliases.h"
#include "fct/core/IFctBlockOwner.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctParamPage.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/templates/IFctActiveProject.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextUndoParameters = 39021; ///< "Paramètres"
constexpr unsigned kTextType = 41510;
constexpr unsigned kTextAlarm = 41512;
constexpr unsigned kTextRecipients = 41466;
constexpr unsigned kTextAuthorised = 41537;
constexpr unsigned kTextConnectedInputs = 36514;
constexpr unsigned kTextAccessibleVariables = 41536;
constexpr unsigned kTextBit = 38012;
constexpr unsigned kTextWord = 38013;
constexpr unsigned kTextReadModify = 36515;
constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;
constexpr unsigned kTextThreshold1 = 41607;
constexpr unsigned kTextThreshold2 = 41608;
constexpr unsigned kTextConversion = 36516;
constexpr unsigned kTextConversionNone = 41559;
constexpr unsigned kTextConversionBasic = 41547;
constexpr unsigned kTextConversionAdvanced = 41548;
constexpr unsigned kTextMessageToSend = 41467;
constexpr unsigned kTextCondition = 41471;
constexpr unsigned kTextRisingEdge = 41472;
constexpr unsigned kTextFallingEdge = 41473;
constexpr unsigned kTextDecimalSeparator = 38102;
// The two data types that ValuePiece can show; a value of another type yields an empty piece and
// is left out of the text.
constexpr int kTypeBitValue = 2;
constexpr int kTypeWordValue = 5;
constexpr int kMaxDecimals = 4;
constexpr int kDateTimeWidth = 18;
constexpr int kDefaultStationWidth = 30;
constexpr int kMaxStationWidth = 30;
constexpr const char* kUnknown = "???";
// Indexed by value, not by input: entry 0 belongs to input 1 and entry 1 to input 2.
constexpr const char* kModifyParams[CFctMessageBase::kValueCount] = {"P3_MODIF_I2L",
                                                                     "P4_MODIF_I3L"};

void TrimTrailingBlanks(std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    // A text of blanks alone has no last non-blank character and becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
}

/// The text as the record holds it: at most that many characters, and a blank for every NUL,
/// which the stream would take for the end of the text.
std::string RecordText(std::string text, u32 maximum)
{
    if (text.size() > maximum)
    {
        text.resize(maximum);
    }
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// A string that is too long raises an error instead of being cut, so a damaged record is refused
// as a whole.
std::string ReadBoundedString(CBaseBuffer& stream, u32 maximum)
{
    std::string text;
    stream.ReadString(text);
    if (text.size() > maximum)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    return text;
}

s32 ReadSigned(CBaseBuffer& stream)
{
    // The stream carries signed fields as their 32-bit pattern: -1 is stored as 0xFFFFFFFF and
    // comes back as -1.
    u32 value = 0;
    stream.ReadU32(value);
    return static_cast<s32>(value);
}

int Param(const CFctBase& block, const char* name)
{
    return block.GetParam(block.FindParamIndex(name));
}

void SetParamByName(CFctBase& block, const char* name, s32 value)
{
    block.SetParam(block.FindParamIndex(name), value);
}

// A count outside 0 to 4 becomes 0, not the nearest limit: 5 decimals are treated as none.
int ClampDecimals(int decimals)
{
    return decimals >= 0 && decimals <= kMaxDecimals ? decimals : 0;
}

std::string TypeText(u8 type)
{
    // The type names are read from consecutive string numbers starting at kTextAlarm, so the type
    // values and the string table must keep the same order.
    return type <= CFctMessageBase::kAlarmAndModification ? IhmLoadString(kTextAlarm + type)
                                                          : kUnknown;
}

/// The block that feeds the input and the pin it comes from (kind 0 output, 2 setpoint output);
/// null when the input has no source the owner knows.
CFctBase* FindSource(const CFctBase& block, int input, int& pin, int& kind)
{
    IFctBlockOwner* owner = block.GetOwner();
    const SBlocSource* source = block.GetInputSource(input);
    if (owner == nullptr || source == nullptr)
    {
        return nullptr;
    }
    // An output link is looked at before a setpoint link; pin and kind are meaningful to the
    // caller only when a block is returned.
    if (source->output != nullptr)
    {
        kind = kPinOutput;
        return owner->FindBlockByOutputLinks(source->output, pin);
    }
    if (source->setpoint != nullptr)
    {
        kind = kPinSetpoint;
        return owner->FindBlockBySetpointLinks(source->setpoint, pin);
    }
    return nullptr;
}

} // namespace

// Clamps the current value to the input range, then maps it linearly onto the converted range. The
// input bounds may be given in either order, hence the separate low and high.
int FctConvertMessageValue(const SDescESN7COM& value, int current)
{
    const long long low = std::min(value.inputMin, value.inputMax);
    const long long high = std::max(value.inputMin, value.inputMax);
    const long long clamped = std::clamp<long long>(current, low, high);
    // Equal input bounds would make the division below divide by zero; the result is then that
    // bound, unconverted.
    if (value.inputMin == value.inputMax)
    {
        return static_cast<int>(clamped);
    }
    // Multiplying before dividing keeps the precision, and the division drops the remainder: with
    // input 0 to 4 and converted 0 to 10, a current value of 3 gives 30 / 4 = 7.
    const long long converted =
        value.convertedMin + (clamped - value.inputMin) *
                                 (static_cast<long long>(value.convertedMax) - value.convertedMin) /
                                 (static_cast<long long>(value.inputMax) - value.inputMin);
    return static_cast<int>(converted);
}

// Writes an integer as a fixed-point number: 1234 with 2 decimals and a comma gives "12,34". The
// value is not rescaled; its last digits become the fraction.
std::string FctFormatDecimals(int value, int decimals, const std::string& separator)
{
    const int d = ClampDecimals(decimals);
    // Widened before the sign is changed, because the smallest int has no positive counterpart in
    // int.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    if (d == 0)
    {
        return std::to_string(value);
    }
    long long scale = 1;
    for (int k = 0; k < d; ++k)
    {
        scale *= 10;
    }
    std::string fraction = std::to_string(magnitude % scale);
    // The zeros lost by to_string are put back: -5 with 2 decimals has the fraction "05" and gives
    // "-0,05". The sign is written separately since 5 / 100 is 0 and would lose it.
    fraction.insert(0, static_cast<std::size_t>(d) - fraction.size(), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + separator + fraction;
}

// The text starts as kTextLength blanks and there are kValueCount values from the start, so insert
// positions and the fixed indexes 0 and 1 are valid in a new message.
CFctMessageBase::CFctMessageBase() : m_text(kTextLength, ' '), m_values(kValueCount)
{
    CBaseComMessageSlot(m_slot.data()).Clear();
}

CFctBase* CFctMessageBase::Block() const
{
    // A cross-cast from this base to the block base of the same object. It gives null when the
    // object is not a CFctBase, which is why the callers test it or do without the block.
    return dynamic_cast<CFctBase*>(const_cast<CFctMessageBase*>(this));
}

// Writes or reads the message record; both branches must keep the same field order. The label, the
// source, the bounds and the modifiable flag are not in the record: they come from links and
// parameters.
void CFctMessageBase::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteString(m_header);
        stream.WriteString(m_text);
        stream.WriteU8(static_cast<u8>(m_values.size()));
        for (const SDescESN7COM& value : m_values)
        {
            stream.WriteString(value.alias);
            stream.WriteString(value.unit);
            // These six fields have to stay in the order in which the reading branch takes them.
            for (const s32 field : {value.dataType, value.inputMin, value.convertedMin,
                                    value.inputMax, value.convertedMax, value.insertPosition})
            {
                stream.WriteU32(static_cast<u32>(field));
            }
            stream.WriteU32(value.reserved);
            stream.WriteU32(static_cast<u32>(value.decimals));
            stream.WriteU32(value.fieldA);
            stream.WriteU32(value.fieldB);
            stream.WriteU8(value.conversion);
        }
        m_recipients.SerializeFlat(stream);
        stream.WriteU8(m_type);
        return;
    }

    // Everything is read into locals first and moved into the members at the end, so a read that
    // fails part way leaves the message unchanged.
    std::string header = ReadBoundedString(stream, kMaxHeaderLength);
    std::string text = ReadBoundedString(stream, kTextLength);
    u8 count = 0;
    stream.ReadU8(count);
    // More values than the block has are refused; with fewer, the remaining ones keep their
    // defaults, so the vector still has kValueCount entries.
    if (count > kValueCount)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    std::vector<SDescESN7COM> values(kValueCount);
    const CFctBase* block = Block();
    for (int i = 0; i < count; ++i)
    {
        SDescESN7COM& value = values[static_cast<std::size_t>(i)];
        value.alias = ReadBoundedString(stream, kMaxAliasLength);
        value.unit = ReadBoundedString(stream, kMaxUnitLength);
        value.dataType = ReadSigned(stream);
        value.inputMin = ReadSigned(stream);
        value.convertedMin = ReadSigned(stream);
        value.inputMax = ReadSigned(stream);
        value.convertedMax = ReadSigned(stream);
        value.insertPosition = ReadSigned(stream);
        stream.ReadU32(value.reserved);
        value.decimals = ReadSigned(stream);
        stream.ReadU32(value.fieldA);
        stream.ReadU32(value.fieldB);
        stream.ReadU8(value.conversion);
        // A position outside the text becomes -1, which means that the value is not placed.
        if (value.insertPosition < -1 || value.insertPosition >= kTextLength)
        {
            value.insertPosition = -1;
        }
        // The flag is taken from the block's modify parameter as it stands at this moment, so the
        // block's parameters have to be in place before the message is read.
        if (value.fieldA != 0 && block != nullptr)
        {
            value.modifiable = Param(*block, kModifyParams[i]) == 1 ? 1 : 0;
        }
    }
    // The book is read aside, so that a record cut inside it or before the type leaves the
    // message's own book as it was.
    CBaseAnnuaireDestinataire recipients;
    recipients.SerializeFlat(stream);
    u8 type = 0;
    stream.ReadU8(type);
    // The last read is done, so from here on the new content replaces the old one.
    m_recipients.SwapEntries(recipients);
    m_type = type;
    m_header = std::move(header);
    m_text = std::move(text);
    m_values = std::move(values);
}

// Builds what a value puts into the text: its alias, "=", then the current value or a placeholder,
// and for a word its unit. A bit with alias "B1" gives "B1=1", or "B1=_" without values. Asked for
// values on an unlinked input, it leaves the place after "=" empty.
std::string CFctMessageBase::ValuePiece(int index, bool withValues) const
{
    const SDescESN7COM& value = m_values[static_cast<std::size_t>(index)];
    const CFctBase* block = Block();
    const int input = index + 1;
    const bool linked = block != nullptr && block->IsInputLinked(input) != 0;
    const s32 current = linked ? block->GetPinValue(input, kPinInput) : 0;
    std::string piece = value.alias + "=";
    if (value.dataType == kTypeBitValue)
    {
        if (!withValues)
        {
            piece += "_";
        }
        else if (linked)
        {
            piece += current == 1 ? "1" : "0";
        }
        return piece;
    }
    if (value.dataType != kTypeWordValue)
    {
        return {};
    }
    const int decimals = ClampDecimals(value.decimals);
    if (!withValues)
    {
        // The placeholder is as wide as GetSlotFieldWidth says: 6 characters, or 7 when a decimal
        // separator takes one more.
        piece += decimals == 0 ? "______" : "_______";
    }
    else if (linked)
    {
        piece += FctFormatDecimals(FctConvertMessageValue(value, current), decimals,
                                   IhmLoadString(kTextDecimalSeparator));
    }
    return piece + value.unit;
}

// Replaces out with the optional header, the optional blank and the text with the value pieces
// written over it. With wrap equal to 1 the text is cut into lines of kLineLength characters, each
// indented; otherwise it follows as one run. A negative indent counts as none.
void CFctMessageBase::BuildMessageText(std::string& out, bool withHeader, int wrap, int indent,
                                       bool withValues, bool leadingBlank) const
{
    const std::string blanks(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    out.clear();
    if (withHeader)
    {
        out = blanks + m_header;
        TrimTrailingBlanks(out);
    }
    if (leadingBlank)
    {
        out += ' ';
    }
    std::string text = m_text;
    for (int i = 0; i < static_cast<int>(m_values.size()); ++i)
    {
        const int position = m_values[static_cast<std::size_t>(i)].insertPosition;
        const std::string piece = ValuePiece(i, withValues);
        // A place that does not leave room for the piece inside the text shows nothing.
        if (position < 0 || piece.empty() ||
            static_cast<std::size_t>(position) + piece.size() > text.size())
        {
            continue;
        }
        // The piece overwrites as many characters as it has, so the text keeps its length and the
        // next insert position still holds. Where two pieces overlap, the later one shows.
        text.replace(static_cast<std::size_t>(position), piece.size(), piece);
    }
    // Trimming has to wait until the pieces are in: on a shortened text, a value placed among the
    // trailing blanks would no longer fit.
    TrimTrailingBlanks(text);
    if (wrap != 1)
    {
        out += text;
        return;
    }
    for (std::size_t start = 0; start < text.size(); start += kLineLength)
    {
        // The first line gets a line end in front only when a header has already been written; a
        // blank text adds no line at all.
        if (start > 0 || (withHeader && !out.empty()))
        {
            out += '\n';
        }
        out += blanks;
        out += text.substr(start, kLineLength);
    }
}

// Describes both inputs and, unless the message is a plain modification, the message to send and
// its condition. An input that is not linked shows "---".
void CFctMessageBase::BuildParamText(std::string& out) const
{
    const CFctBase* block = Block();
    const bool modification = m_type == kModification || m_type == kAlarmAndModification;
    const auto linked = [&](int input)
    { return block != nullptr && block->IsInputLinked(input) != 0; };
    const auto readModify = [&](const SDescESN7COM& value)
    {
        return ", " + IhmLoadString(kTextReadModify) + " = " +
               IhmLoadString(value.modifiable != 0 ? kTextYes : kTextNo);
    };
    // The leading line end separates this text from whatever the caller shows before it.
    out = "\n";
    out += m_type == kModification ? IhmLoadString(kTextAccessibleVariables) + " :"
                                   : IhmLoadString(kTextConnectedInputs);
    out += "\n   " + IhmLoadString(kTextBit) + " :  ";
    const SDescESN7COM& bit = m_values[0];
    if (linked(1))
    {
        out += bit.alias + ", " + bit.label;
        if (modification)
        {
            // A bit has no range to set, so its two thresholds are the constants 0 and 1, while
            // the word below shows its converted bounds.
            out += readModify(bit) + ", " + IhmLoadString(kTextThreshold1) + " = 0, " +
                   IhmLoadString(kTextThreshold2) + " = 1";
        }
    }
    else
    {
        out += "---";
    }
    out += "\n   " + IhmLoadString(kTextWord) + " :  ";
    const SDescESN7COM& word = m_values[1];
    if (linked(2))
    {
        out += word.alias + ", " + word.label;
        if (modification)
        {
            // The unit goes with converted values, so it is left out when there is no conversion,
            // even if one is stored.
            const std::string unit =
                word.conversion != 0 && !word.unit.empty() ? " " + word.unit : "";
            out += readModify(word) + ", " + IhmLoadString(kTextThreshold1) + " = " +
                   std::to_string(word.convertedMin) + unit + ", " +
                   IhmLoadString(kTextThreshold2) + " = " + std::to_string(word.convertedMax) +
                   unit;
            out += ", " + IhmLoadString(kTextConversion) + " = ";
            switch (word.conversion)
            {
            case 0:
                out += IhmLoadString(kTextConversionNone);
                break;
            case 1:
                out += IhmLoadString(kTextConversionBasic);
                break;
            case 2:
                out += IhmLoadString(kTextConversionAdvanced);
                break;
            default:
                out += kUnknown;
                break;
            }
        }
    }
    else
    {
        out += "---";
    }
    // A plain modification sends no text, so the message and the condition are not described.
    if (m_type == kModification)
    {
        return;
    }
    std::string message;
    BuildMessageText(message, true, 1, 3, false, false);
    out += "\n" + IhmLoadString(kTextMessageToSend) + " :\n" + message;
    out += "\n" + IhmLoadString(kTextCondition) + " :\n   ";
    const int condition = block != nullptr ? Param(*block, "P2_CONDITION") : 0;
    out += condition == 1   ? IhmLoadString(kTextRisingEdge)
           : condition == 2 ? IhmLoadString(kTextFallingEdge)
                            : kUnknown;
}

void CFctMessageBase::GetExtraText(std::string& heading, std::string& table,
                                   std::string& description) const
{
    heading = IhmLoadString(kTextType) + " : " + TypeText(m_type);
    table.clear();
    // With an empty book the heading stops after the type and the table stays empty.
    if (!m_recipients.IsEmpty())
    {
        heading += "\n";
        heading += m_type == kModification ? IhmLoadString(kTextAuthorised)
                   : m_type == kAlarm || m_type == kAlarmAndModification
                       ? IhmLoadString(kTextRecipients)
                       : kUnknown;
        heading += " :";
        m_recipients.FormatTable(table, m_type == kModification || m_type == kAlarmAndModification);
    }
    BuildParamText(description);
}

bool CFctMessageBase::GetSentValue(int index, SDescESN7COM& out) const
{
    // A bad index leaves out untouched, so the caller has to look at the result first.
    if (index < 0 || index >= static_cast<int>(m_values.size()))
    {
        return false;
    }
    out = m_values[static_cast<std::size_t>(index)];
    return true;
}

u8 CFctMessageBase::UpdateMessageNumber()
{
    const CFctBase* block = Block();
    if (block == nullptr)
    {
        m_messageNumber = 0;
        return 0;
    }
    // Reads the number through the block's mode-dependent parameter access and accepts 1 to 32;
    // 33, for example, gives 0, the value for no number.
    const s32 number = block->GetParamForMode(block->FindParamIndex("P1_NUMERO"));
    m_messageNumber = number >= 1 && number <= 32 ? static_cast<u8>(number) : 0;
    return m_messageNumber;
}

void CFctMessageBase::SetMessageNumber(u8 number)
{
    // The parameter and the cached number are written together so that they agree; without a block
    // just the cached one changes.
    if (CFctBase* block = Block())
    {
        block->SetParam(0, number);
    }
    m_messageNumber = number;
}

// Follows a change of link on input 1 (bit) or 2 (word). Linking gives the value an alias and, for
// the word, its bounds; unlinking withdraws the alias and the right to modify. Other inputs are
// ignored.
void CFctMessageBase::UpdateValueFromLink(int linked, int input)
{
    CFctBase* block = Block();
    if (block == nullptr || (input != 1 && input != 2))
    {
        return;
    }
    SDescESN7COM& value = m_values[static_cast<std::size_t>(input - 1)];
    // The full 16-bit range stands in when the source block is not found or the input has just
    // been unlinked.
    s16 minimum = -32768;
    s16 maximum = 32767;
    if (linked == 1)
    {
        IFctActiveProject* project = FctGetActiveProject();
        // Without a project graph the link cannot be followed and aliases cannot be compared, so
        // the value stays as it was.
        if (project == nullptr || project->GetGraphe() == nullptr)
        {
            return;
        }
        if (input == 2)
        {
            int pin = 0;
            int kind = kPinOutput;
            if (CFctBase* source = FindSource(*block, input, pin, kind))
            {
                source->GetPinValueRange(pin, &minimum, &maximum);
            }
            // An empty alias marks a value not set up yet. One that already has an alias keeps the
            // bounds the user chose; unlinking clears the alias, so the next link starts from the
            // source's range again.
            if (value.alias.empty())
            {
                SetParamByName(*block, "P5_BORNE_SUP", maximum);
                SetParamByName(*block, "P6_BORNE_INF", minimum);
                value.boundMax = value.inputMax = maximum;
                value.boundMin = value.inputMin = minimum;
            }
        }
        // Has to come after the bounds: an alias given earlier would make the test above skip
        // them.
        if (value.alias.empty())
        {
            value.alias = MakeUniqueAlias(value.label);
        }
    }
    else
    {
        // On a ladder element the modify parameter is left alone, and just the value's own flag is
        // cleared.
        if (!block->IsLadderElement())
        {
            SetParamByName(*block, kModifyParams[input - 1], 0);
        }
        value.modifiable = 0;
        value.alias.clear();
    }
    if (input == 2)
    {
        // The source range is refreshed even when the chosen bounds are kept, so the two can
        // differ.
        value.sourceMin = minimum;
        value.sourceMax = maximum;
    }
}

void CFctMessageBase::SyncValuesWithPage(int force)
{
    RefreshValueSource(1, force);
    RefreshValueSource(2, force);
}

// Finds the block and pin that feed a linked input and stores them with the data type and a label.
// With force 0, a value that already has a label is left as it is; with another force the label is
// rebuilt, for instance after the source was renamed.
void CFctMessageBase::RefreshValueSource(int input, int force)
{
    CFctBase* block = Block();
    if (block == nullptr || block->GetOwner() == nullptr || (input != 1 && input != 2) ||
        block->IsInputLinked(input) == 0)
    {
        return;
    }
    SDescESN7COM& value = m_values[static_cast<std::size_t>(input - 1)];
    if (force == 0 && !value.label.empty())
    {
        return;
    }
    int pin = 0;
    int kind = kPinOutput;
    CFctBase* source = FindSource(*block, input, pin, kind);
    if (source == nullptr)
    {
        // When no source is found, the previous label and source stay in place.
        return;
    }
    value.sourceBlock = source;
    value.sourcePin = pin;
    value.sourceKind = kind;
    value.dataType = static_cast<int>(block->GetInputDataType(input));
    std::string pinLabel;
    if (kind == kPinSetpoint)
    {
        source->GetSetpointLabel(pin, pinLabel);
    }
    else
    {
        source->GetOutputLabel(pin, pinLabel);
    }
    // Block label and pin label joined by a blank; MakeUniqueAlias later derives the alias from
    // this text.
    value.label = source->GetLabel(true) + " " + pinLabel;
}

void CFctMessageBase::EnsureAliases()
{
    for (SDescESN7COM& value : m_values)
    {
        // Existing aliases are kept, since the user may have chosen them and the message text
        // shows them.
        if (value.alias.empty())
        {
            value.alias = MakeUniqueAlias(value.label);
        }
    }
}

// Collects the aliases used by the other message blocks of the same type in the active project and
// derives from the label one that avoids them. Without a project or a block the list is empty, and
// the label alone decides.
std::string CFctMessageBase::MakeUniqueAlias(const std::string& label) const
{
    const CFctBase* block = Block();
    std::vector<SFctAliasValue> taken;
    IFctActiveProject* project = FctGetActiveProject();
    CFctGestFonction* graph = project != nullptr ? project->GetGraphe() : nullptr;
    if (graph != nullptr && block != nullptr)
    {
        for (POSITION position = graph->GetHeadPosition(); position != nullptr;)
        {
            // GetNext also moves the position on, so it runs once per turn, ahead of any continue.
            auto* other = dynamic_cast<CFctBase*>(graph->GetNext(position));
            const auto* message = dynamic_cast<const CFctMessageBase*>(other);
            if (other == nullptr || message == nullptr || other == block ||
                other->GetType() != block->GetType())
            {
                continue;
            }
            for (const SDescESN7COM& value : message->m_values)
            {
                // The alias goes in with its block's number plus 1 and its data type, the details
                // FctMakeUniqueAlias receives beside the text.
                taken.push_back({other->GetNumber() + 1, value.dataType, value.alias});
            }
        }
    }
    std::string alias;
    FctMakeUniqueAlias(alias, label, 0, 0, taken);
    return alias;
}

void CFctMessageBase::SetMessageText(const std::string& text)
{
    // Cut or padded to exactly kTextLength, because insert positions are indexes into a text of
    // that length.
    m_text = text.substr(0, kTextLength);
    m_text.resize(kTextLength, ' ');
}

void CFctMessageBase::SetHeader(const std::string& header)
{
    // The page edits one line of 30; a longer header would save into a record that does not
    // load again.
    m_header = RecordText(header, kMaxHeaderLength);
    // The blanks added here are padding only: HeaderLength and the header in BuildMessageText drop
    // them again.
    if (m_header.size() < static_cast<std::size_t>(kHeaderMinLength))
    {
        m_header.resize(static_cast<std::size_t>(kHeaderMinLength), ' ');
    }
}

// Copies the message content from another block. The slot image and the fixed station width are
// not copied, and this block keeps its own value sources.
void CFctMessageBase::CopyFrom(const CFctMessageBase& other)
{
    if (&other == this)
    {
        return;
    }
    m_messageNumber = other.m_messageNumber;
    m_header = other.m_header;
    m_text = other.m_text;
    for (std::size_t i = 0; i < std::min(m_values.size(), other.m_values.size()); ++i)
    {
        // The source is the other block's; this block's links give its own.
        SDescESN7COM& mine = m_values[i];
        // Saved before the whole value is overwritten; without it this block would point at the
        // other block's source.
        const SDescESN7COM keep = mine;
        mine = other.m_values[i];
        mine.sourceBlock = keep.sourceBlock;
        mine.sourcePin = keep.sourcePin;
        mine.sourceKind = keep.sourceKind;
    }
    m_type = other.m_type;
    other.m_recipients.CopyInto(m_recipients);
}

// Returns its findings as bits in out, 0 when there are none. The missing link is checked for each
// type; recipients and text are checked according to the type.
void CFctMessageBase::CheckMessage(u16& out) const
{
    out = 0;
    const CFctBase* block = Block();
    const bool anyLinked =
        block != nullptr && (block->IsInputLinked(1) != 0 || block->IsInputLinked(2) != 0);
    if (!anyLinked)
    {
        out |= kNoValueLinked;
    }
    if (m_type == kAlarm || m_type == kAlarmAndModification)
    {
        // An alarm needs somebody to send it to and a text that is not all blanks.
        if (m_recipients.IsEmpty())
        {
            out |= kNoRecipient;
        }
        if (m_text.find_first_not_of(' ') == std::string::npos)
        {
            out |= kBlankText;
        }
    }
    else if (m_type == kModification)
    {
        // One mobile phone or e-mail recipient is enough; a book that is empty or holds just other
        // kinds sets the bit.
        bool modifying = false;
        for (int i = 0; i < m_recipients.GetCount(); ++i)
        {
            const u32 type = m_recipients.GetAt(i).recipientType;
            modifying = modifying || type == CBaseDestinataire::kTypeMobilePhone ||
                        type == CBaseDestinataire::kTypeEmail;
        }
        if (!modifying)
        {
            out |= kNoModifyingRecipient;
        }
    }
}

// ---- Slot ----

int CFctMessageBase::StationWidth() const
{
    // A width set on the message wins; otherwise the document's setting is used, reached through
    // the block's owner, and 30 when there is no document.
    if (m_stationWidth != 0)
    {
        return m_stationWidth;
    }
    const CFctBase* block = Block();
    const auto* manager =
        block != nullptr ? dynamic_cast<const CFctGestFonction*>(block->GetOwner()) : nullptr;
    const IFctProjectDocument* document = manager != nullptr ? manager->GetDocument() : nullptr;
    if (document == nullptr)
    {
        return kDefaultStationWidth;
    }
    // The setting goes up to 30; a larger one would push the text out of the slot's area.
    return std::min<int>(document->GetMaxStationNameLength(), kMaxStationWidth);
}

// The length of what precedes the header in the slot: station name, a gap and the date and time.
// With a station width of 30 it is 30 + 1 + 18 = 49, or 52 when a recipient has to acknowledge.
int CFctMessageBase::HeaderZone() const
{
    const int r = m_recipients.CountAckRecipients() > 0 ? 4 : 1;
    return StationWidth() + r + kDateTimeWidth;
}

int CFctMessageBase::HeaderLength() const
{
    std::string header = m_header;
    TrimTrailingBlanks(header);
    return static_cast<int>(header.size());
}

int CFctMessageBase::PlacedAt(int value) const
{
    // A value that does not exist and one that is not placed both give -1, so callers need one
    // test for the two.
    if (value < 0 || value >= static_cast<int>(m_values.size()))
    {
        return -1;
    }
    return m_values[static_cast<std::size_t>(value)].insertPosition;
}

void CFctMessageBase::GetSlotSize(u32& out) const
{
    std::string text;
    BuildMessageText(text, false, 0, 0, false, false);
    const int r = m_recipients.CountAckRecipients() > 0 ? 4 : 1;
    // The 19 is the 18 characters of date and time plus the one between header and text. With
    // station width 30, no acknowledgement, a header of 5 and a text of 20, the size is 20 + 5 + 1
    // + 30 + 19 = 75.
    out = static_cast<u32>(text.size() + HeaderLength() + r + StationWidth() + 19);
}

// The order is input minimum, input maximum, converted minimum, converted maximum, the one in
// which DecodeFromSlot reads its four words. An index beyond them gives 0.
s16 CFctMessageBase::GetSlotWord(int index) const
{
    if (m_values.size() < static_cast<std::size_t>(kValueCount))
    {
        return index % 2 == 0 ? -32768 : 32767;
    }
    const SDescESN7COM& word = m_values[1];
    const int words[4] = {word.inputMin, word.inputMax, word.convertedMin, word.convertedMax};
    return index >= 0 && index < 4 ? static_cast<s16>(words[index]) : 0;
}

u8 CFctMessageBase::GetSlotAccessCode(int value) const
{
    if (value < 0 || value >= static_cast<int>(m_values.size()))
    {
        return 0;
    }
    const SDescESN7COM& sent = m_values[static_cast<std::size_t>(value)];
    // A value counts as modifiable when it also has a label, that is, when a source has been found
    // for it.
    return !sent.label.empty() && sent.modifiable != 0 ? 2 : 0;
}

u8 CFctMessageBase::GetSlotTextStart() const
{
    return static_cast<u8>(HeaderZone());
}

u8 CFctMessageBase::GetSlotHeaderLength() const
{
    return static_cast<u8>(HeaderLength());
}

// Where the value's first digit stands. With header length 5, zone 49, insert position 10 and
// alias "B1", the base is 64; the alias starts at 65, "=" is at 67 and the digit at 64 + 2 + 2 =
// 68. A value that is not placed gives 0.
u8 CFctMessageBase::GetSlotValuePosition(int value) const
{
    const int p = PlacedAt(value);
    if (p < 0)
    {
        return 0;
    }
    const int a = static_cast<int>(m_values[static_cast<std::size_t>(value)].alias.size());
    const int base = HeaderLength() + HeaderZone() + p;
    return static_cast<u8>(a == 0 ? base + 1 : base + a + 2);
}

u8 CFctMessageBase::GetSlotDecimalPoint() const
{
    const int d = m_values.size() >= static_cast<std::size_t>(kValueCount)
                      ? ClampDecimals(m_values[1].decimals)
                      : 0;
    if (PlacedAt(1) < 0 || d == 0)
    {
        return 0;
    }
    // A field of 7 starting at 68 covers 68 to 74; with 2 decimals the point is at 7 + 68 - 2 - 1
    // = 72, followed by the two digits.
    return static_cast<u8>(GetSlotFieldWidth() + GetSlotValuePosition(1) - d - 1);
}

u8 CFctMessageBase::GetSlotFieldWidth() const
{
    if (PlacedAt(1) < 0)
    {
        return 0;
    }
    // Six characters for sign and digits, and one more for the separator; it must match the
    // placeholders of ValuePiece.
    return ClampDecimals(m_values[1].decimals) != 0 ? 7 : 6;
}

u8 CFctMessageBase::GetSlotUnitPosition() const
{
    const int p = PlacedAt(1);
    if (p < 0)
    {
        return 0;
    }
    const int a = static_cast<int>(m_values[1].alias.size());
    int position = HeaderLength() + HeaderZone() + p + 1;
    if (a != 0)
    {
        // Steps over alias, "=" and field: from 65, with an alias of 2 and a field of 7, the unit
        // starts at 65 + 7 + 2 + 1 = 75, just after the field.
        position += GetSlotFieldWidth() + a + 1;
    }
    return static_cast<u8>(position);
}

u8 CFctMessageBase::GetSlotUnitLength() const
{
    return PlacedAt(1) < 0 ? 0 : static_cast<u8>(m_values[1].unit.size());
}

u8 CFctMessageBase::GetSlotAliasPosition(int value) const
{
    const int p = PlacedAt(value);
    // The alias opens the piece, so this is the insert position moved past zone and header, plus
    // the one character between header and text.
    return p < 0 ? 0 : static_cast<u8>(HeaderLength() + HeaderZone() + p + 1);
}

u8 CFctMessageBase::GetSlotAliasLength(int value) const
{
    return PlacedAt(value) < 0
               ? 0
               : static_cast<u8>(m_values[static_cast<std::size_t>(value)].alias.size());
}

u8 CFctMessageBase::GetSlotDateTimePosition() const
{
    // The date and time follow the station name after one character: position 31 for a width of
    // 30.
    return static_cast<u8>(StationWidth() + 1);
}

// Rebuilds the message from a slot image by inverting the position formulas of the GetSlot
// methods. What the slot does not give, such as labels, sources and the type, is taken from the
// present values and the block's parameters, which therefore have to be up to date first.
void CFctMessageBase::DecodeFromSlot(const CBaseComMessageSlot& slot, int slotIndex)
{
    const int zone = slot.GetByte(171);
    const int headerLength = slot.GetByte(172);
    // The insert position a value's position byte gives, or -1 when it gives none that lies
    // in the text with room for its alias.
    const auto position = [&](int digits, const std::string& alias)
    {
        // Position 0 stands for a value that is not placed, and positions at or past the end of
        // the area cannot belong to the text.
        if (digits == 0 || digits >= CBaseComMessageSlot::kAreaLength ||
            zone + headerLength >= CBaseComMessageSlot::kAreaLength)
        {
            return -1;
        }
        // The inverse of GetSlotValuePosition: digits at 68, header 5, zone 49 and an alias of 2
        // give 68 - 5 - 49 - 4 = 10.
        const int p =
            digits - headerLength - zone - (alias.empty() ? 1 : static_cast<int>(alias.size()) + 2);
        return p >= 0 && p + static_cast<int>(alias.size()) + 1 <= kTextLength ? p : -1;
    };

    // The places follow the alias lengths that the slot gives; the texts kept are cut to what
    // the record holds, so that a module image read back saves into a file that opens again.
    SDescESN7COM bit;
    const std::string bitAlias = slot.GetValue1Alias();
    bit.alias = RecordText(bitAlias, kMaxAliasLength);
    bit.dataType = kTypeBitValue;
    bit.boundMin = bit.inputMin = bit.convertedMin = 0;
    bit.boundMax = bit.inputMax = bit.convertedMax = 1;
    // A non-zero fieldA makes Serialize take the modifiable flag from the block's parameter when
    // the record is next loaded.
    bit.fieldA = 8;
    bit.fieldB = 17;
    bit.insertPosition = position(slot.GetByte(173), bitAlias);

    SDescESN7COM word;
    const std::string wordAlias = slot.GetValue2Alias();
    word.alias = RecordText(wordAlias, kMaxAliasLength);
    word.unit = RecordText(slot.GetValue2UnitText(), kMaxUnitLength);
    word.dataType = kTypeWordValue;
    word.inputMin = slot.GetWord1();
    word.inputMax = slot.GetWord2();
    word.convertedMin = slot.GetWord3();
    word.convertedMax = slot.GetWord4();
    word.fieldA = 8;
    word.fieldB = 18;
    const bool sameRange = word.convertedMin == word.inputMin && word.convertedMax == word.inputMax;
    // The conversion kind is deduced: none when both ranges are equal and there is no unit,
    // otherwise advanced. A range of 0 to 100 kept as 0 to 100 but with a unit is therefore
    // advanced.
    word.conversion = sameRange && word.unit.empty() ? 0 : 2;
    const int digits = slot.GetByte(174);
    word.insertPosition = position(digits, wordAlias);
    const int point = slot.GetByte(175);
    // GetSlotDecimalPoint solved for the decimals: width 7, digits at 68 and point at 72 give 7 +
    // 68 - 72 - 1 = 2. A point of 0 means that there are none.
    word.decimals = point != 0 ? ClampDecimals(slot.GetByte(176) + digits - point - 1) : 0;

    // Keep what the slot does not hold: labels and sources come from the program's links.
    for (std::size_t i = 0; i < std::min<std::size_t>(m_values.size(), kValueCount); ++i)
    {
        SDescESN7COM& decoded = i == 0 ? bit : word;
        decoded.label = m_values[i].label;
        decoded.sourceBlock = m_values[i].sourceBlock;
        decoded.sourcePin = m_values[i].sourcePin;
        decoded.sourceKind = m_values[i].sourceKind;
    }
    m_values = {bit, word};
    // Slots are counted from 0 and message numbers from 1.
    m_messageNumber = static_cast<u8>(slotIndex + 1);
    m_header = RecordText(slot.GetMessageText(), kMaxHeaderLength);
    // The text follows the whole header the slot holds, not the part kept.
    const int textStart = zone + headerLength + 1;
    // The clamp gives length 0 when the text would start past the end of the area, and never more
    // than the text can hold.
    const int available = std::clamp(CBaseComMessageSlot::kAreaLength - textStart, 0, kTextLength);
    m_text =
        zone == 0 ? std::string() : RecordText(slot.GetAreaText(textStart, available), kTextLength);
    // Shorter texts, and the empty one used when the zone is 0, are filled up with blanks to the
    // fixed length.
    m_text.resize(kTextLength, ' ');

    const CFctBase* block = Block();
    // The type is worked out from the block's condition and modify parameters. A modify parameter
    // counts only for a value with a label, so the labels must already have been carried over
    // above.
    const int condition = block != nullptr ? Param(*block, "P2_CONDITION") : 0;
    m_type = condition == 0 ? kModification : kAlarm;
    for (int i = 0; i < kValueCount && block != nullptr; ++i)
    {
        if (!m_values[static_cast<std::size_t>(i)].label.empty() &&
            Param(*block, kModifyParams[i]) == 1)
        {
            m_type = kAlarmAndModification;
        }
    }
}

// Lets the parameter pages write into the record and then passes the record's named values to the
// block. Without an active document or a block nothing is stored.
void CFctMessageBase::ApplyParamPages(FCTMET_DES_PARAM& record,
                                      const std::vector<IFctParamPage*>& pages)
{
    IFctEditingDocument* const document =
        IhmGetActiveDocument() != nullptr ? FctGetEditingDocument() : nullptr;
    CFctBase* const block = Block();
    if (document == nullptr || block == nullptr)
    {
        return;
    }
    // Asked once before the pages store anything, so that the undo action is opened and closed on
    // the same answer and an unchanged dialog records no undo step.
    const bool changed = std::any_of(pages.begin(), pages.end(),
                                     [](const IFctParamPage* page)
                                     { return page != nullptr && page->ReportsChange(); });
    if (changed)
    {
        document->BeginUndoAction(IhmLoadString(kTextUndoParameters));
    }
    // Each page stores its values even when none reports a change, so the record is complete
    // before it is copied; null entries are skipped.
    for (IFctParamPage* page : pages)
    {
        if (page != nullptr)
        {
            page->StoreParams(record);
        }
    }
    if (changed)
    {
        document->EndUndoAction();
    }
    block->CopyNamedRecordValues(record);
}
