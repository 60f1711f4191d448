// Block data of the previous controller generation: the numeric constant kept its value in a
// parameter, the totaliser had a third output and coded its unit in milliseconds, and the LCD
// display had 12 columns where today's has 18.

#include "fct/old/FctOldBlockReaders.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/core/CFctBase.h"
#include "fct/mixins/CFctDisplayBase.h"
#include "fct/core/FctParamLookup.h"
#include "fct/old/FctOldSections.h"
#include "shared/SBlocDiagramme.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{

constexpr unsigned kTextParamNotRead = 37114;
constexpr const char* kRetentionPattern = "RECUP_COUPURE_SECT";

/// Stored display parameters that carry something; the rest is dropped.
constexpr std::size_t kOldDisplayValues = 78;
constexpr std::uint64_t kOldDisplayColumns = 12;
constexpr std::uint64_t kDisplayColumns = 18;
constexpr std::uint64_t kDisplayCells = 72;
constexpr s32 kOldDisplayText = 0x40;
// Both bits are stripped from the first stored value to leave the cell number; 0x40 alone tells a
// text from a value.
constexpr s32 kOldDisplayFlags = 0x40 | 0x80;
constexpr s32 kOldDisplayBlink = 0x20;
constexpr s32 kSpace = 32;

void MarkWhen(CFctBase& block, bool mismatch)
{
    // A block whose type is 0 is left unmarked even when its pins differ.
    if (mismatch && block.GetType() != 0)
    {
        FctMarkOldBlockMismatched(block);
    }
}

/// The unit's old code (a period in milliseconds) as today's choice.
s32 RecodeTotaliserUnit(s32 unit)
{
    // Codes outside the three periods pass through unchanged.
    switch (unit)
    {
    case 100:
        return 2;
    case 1000:
        return 3;
    case 60000:
        return 4;
    default:
        return unit;
    }
}

s32 StoredValue(const std::vector<SFctOldParam>& stored, std::size_t i)
{
    // A value absent from a short list counts as 0, so the conversion needs no minimum number of
    // stored values.
    return i < stored.size() ? stored[i].value : 0;
}

void ConvertDisplayText(CFctBase& block, const std::vector<SFctOldParam>& stored,
                        std::uint64_t position, s32 length)
{
    // Lays the old text out again on 18 columns, filling the six new columns with spaces wherever
    // the text continues onto the next row. Four characters from cell 10 take cells 10 and 11,
    // then six spaces fill 12 to 17, and the last two characters land in 18 and 19. Parameter 2
    // then holds 10, the length with the spaces.
    block.SetParam(0, 64);
    std::uint64_t cell = position;
    std::int64_t characters = 0;
    std::int64_t paddings = 0;
    // The characters are values 3 on (counting from 1); a length past them ends the text there.
    const std::int64_t available = static_cast<std::int64_t>(stored.size()) - 2;
    // A negative length makes the count negative, so the loop does not run and the stored length
    // is 0. Signed arithmetic keeps a list of fewer than two values from wrapping to a huge count.
    const std::int64_t count = std::min<std::int64_t>(length, std::max<std::int64_t>(available, 0));
    // Stopping at cell 72 also bounds the parameter index: at most 72 cells are written, from
    // index 3 to 74. The loop ends with the last character, so no spaces trail the text.
    for (; cell < kDisplayCells && characters < count; ++cell)
    {
        const int at = static_cast<int>(3 + paddings + characters);
        if (cell % kDisplayColumns < kOldDisplayColumns)
        {
            // Reading advances by characters alone while writing advances by characters and
            // spaces, hence the two different indexes.
            block.SetParam(at, stored[static_cast<std::size_t>(2 + characters)].value);
            ++characters;
        }
        else
        {
            block.SetParam(at, kSpace);
            ++paddings;
        }
    }
    block.SetParam(2, static_cast<s32>(paddings + characters));
}

void ConvertDisplayValue(CFctBase& block, s32 format)
{
    // The kind is built up from 128, plus 1 for blinking, plus 2 or 4 for the sort of value.
    // Format 98 is 66 with the blink bit: the kind becomes 128 + 1 + 2 = 131 and parameter 2
    // becomes 2.
    s32 kind = 128 + ((format & kOldDisplayBlink) != 0 ? 1 : 0);
    const s32 shown = format & ~kOldDisplayBlink;
    switch (shown)
    {
    case 65:
    case 66:
    case 94:
        kind += 2;
        block.SetParam(2, shown == 65 ? 1 : shown == 66 ? 2 : 30);
        break;
    default:
        kind += 4;
        block.SetParam(2, shown);
        block.SetParam(3, -128);
        block.SetParam(4, 0);
        block.SetParam(5, 127);
        block.SetParam(6, 255);
        break;
    }
    block.SetParam(0, kind);
}

void ConvertDisplayParams(CFctBase& block, std::vector<SFctOldParam> stored)
{
    if (stored.size() > kOldDisplayValues)
    {
        // The list is passed by value, so trimming it here leaves the caller's data alone.
        stored.resize(kOldDisplayValues);
    }
    const s32 first = StoredValue(stored, 0);
    const s32 second = StoredValue(stored, 1);
    // Clears what the block held before, since the conversions below write just the parameters
    // they need.
    for (int i = 0; i < block.GetParamCount(); ++i)
    {
        block.SetParam(i, 0);
    }
    const std::uint64_t cell = static_cast<u32>(first & ~kOldDisplayFlags);
    // Keeps row and column while the row widens from 12 to 18 cells. Old cell 26 is column 2 of
    // row 2 and becomes 2 + 18 * 2 = 38. An old cell from 48 on lands at 72 or beyond, where the
    // text conversion writes no character.
    const std::uint64_t position =
        cell % kOldDisplayColumns + kDisplayColumns * (cell / kOldDisplayColumns);
    block.SetParam(1, static_cast<s32>(position));
    if ((first & kOldDisplayText) != 0)
    {
        ConvertDisplayText(block, stored, position, second);
    }
    else
    {
        ConvertDisplayValue(block, second);
    }
}

} // namespace

void FctReadOldInConst(CFctBase& block, CBaseBuffer& stream)
{
    // The sections are read in the order the stream holds them, and both results are kept until
    // the end so that a pin mismatch does not cut the reading short.
    const bool inputsDiffer = block.SerializeInputs(stream);
    const bool outputsDiffer = block.SerializeOutputs(stream);
    u32 unused = 0;
    // Read just to move past it; the same variable takes the last word of the record.
    stream.ReadU32(unused);
    u32 length = 0;
    stream.ReadU32(length);
    // Checked before the name is read, so a corrupt length raises an error instead of asking for
    // an oversized text.
    if (length > CFctBase::kMaxStoredNameLength)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    std::string name;
    stream.ReadFixedString(name, length);
    u32 value = 0;
    stream.ReadU32(value);
    FctSetOldValue(block, {"O1R_CONSTANTE NUMERIQUE", true}, static_cast<s32>(value), name);
    stream.ReadU32(unused);
    MarkWhen(block, inputsDiffer || outputsDiffer);
}

void FctReadOldTotaliser(CFctBase& block, CBaseBuffer& stream)
{
    const bool inputsDiffer = block.SerializeInputs(stream);
    // The stream has one output more than today's block, so the outputs go through the old pin
    // reader. Its result is not compared; only the inputs decide the mismatch.
    FctReadOldPins(stream, block, kPinOutput, EFctOldNames::FileOnly);
    const std::vector<SFctOldParam> params = FctReadOldParams(stream);
    const int retention = FctFindParamByPattern(kRetentionPattern, block);
    for (std::size_t i = 0; i < params.size(); ++i)
    {
        const SFctOldParam& param = params[i];
        if (i == 0)
        {
            FctSetOldValue(block, {"P1"}, param.value, param.name);
        }
        else if (i == 1)
        {
            FctSetOldValue(block, {"P2_UNITE"}, RecodeTotaliserUnit(param.value), param.name);
        }
        else if (block.SetParam(retention, param.value) == nullptr)
        {
            // Values past the third went, like it, to the retention parameter.
            block.ReportParamError(kTextParamNotRead, param.name);
        }
    }
    FctReadOldSetpoints(stream, block, EFctOldNames::FileOnly);
    MarkWhen(block, inputsDiffer);
}

void FctReadOldDisplay(CFctBase& block, CBaseBuffer& stream)
{
    const bool inputsDiffer = block.SerializeInputs(stream);
    const bool outputsDiffer = block.SerializeOutputs(stream);
    // The parameters lie between the outputs and the setpoints in the stream, so this call cannot
    // move past the next one.
    ConvertDisplayParams(block, FctReadOldParams(stream));
    FctReadOldSetpoints(stream, block, EFctOldNames::FileOnly);
    if (auto* display = dynamic_cast<CFctDisplayBase*>(&block))
    {
        // Comes after the conversion because the parameters must be in their new form when the
        // count is updated.
        display->UpdateParamCount(block);
    }
    MarkWhen(block, inputsDiffer || outputsDiffer);
}
