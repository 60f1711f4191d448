// Block data of the partner-branded range up to minor 14: the ladder text, compare and timer
// elements stored every section in the old form, names in every stream, and their parameters
// by position.

#include "fct/old/FctOldBlockReaders.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/old/FctOldSections.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace
{

constexpr unsigned kTextParamNotRead = 37114;

/// A text element's first value, without bit 0x80, when it shows a text.
constexpr s32 kLdTextShowsText = 16;
/// Screen cells of the text element's screen: four rows of 18.
constexpr std::int64_t kLdScreenCells = 72;
constexpr std::int64_t kLdScreenColumns = 18;

bool CountDiffers(const std::vector<u32>& stored, std::size_t expected)
{
    return stored.size() != expected;
}

bool TypesDiffer(const std::vector<u32>& stored, std::span<const u32> expected)
{
    // The form of std::equal with both ends also fails when the lengths differ, so a missing or
    // extra pin counts as a difference.
    return !std::equal(stored.begin(), stored.end(), expected.begin(), expected.end());
}

/// The stored values to their targets by position; past the table, text 37114.
void SetByPosition(CFctBase& block, const std::vector<SFctOldParam>& stored,
                   std::span<const SFctOldTarget> targets)
{
    // Position alone decides the target; the stored name is just passed along. Reordering a target
    // table would send values to the wrong parameters.
    for (std::size_t i = 0; i < stored.size(); ++i)
    {
        if (i < targets.size())
        {
            FctSetOldValue(block, targets[i], stored[i].value, stored[i].name);
        }
        else
        {
            block.ReportParamError(kTextParamNotRead, stored[i].name);
        }
    }
}

/// The code of the shown value's format today, from the old display code.
s32 RecodeLdValueFormat(s32 code)
{
    // Codes 1 and 2 change places, 4 becomes 3 and 8 becomes 0; other codes stay as they are.
    switch (code)
    {
    case 1:
        return 2;
    case 2:
        return 1;
    case 4:
        return 3;
    case 8:
        return 0;
    default:
        return code;
    }
}

void SetNamed(CFctBase& block, const char* name, std::int64_t value)
{
    // Positions are computed in 64 bits and narrowed here, when they are stored.
    block.SetParam(block.FindParamIndex(name), static_cast<s32>(value));
}

/// The text element's stored values: a text (its position, length and characters) or a
/// variable display (its description, position and format).
void ConvertLdTextParams(CFctBase& block, const std::vector<SFctOldParam>& stored)
{
    if (stored.empty())
    {
        return;
    }
    const s32 first = stored[0].value;
    // Bit 0x80 is masked for the comparison, so 16 and 144 both mean a text. The unmasked value is
    // kept for P74_DESCR_VAL1.
    const s32 kind = first & ~0x80;
    const bool text = kind == kLdTextShowsText;
    // Index of the parameter for screen cell 0; the parameters of the other cells follow it.
    const int textAt = block.FindParamIndex("P2");
    std::int64_t cell = 0;
    std::int64_t end = 0;
    // The meaning goes by position: kind, column, row, then for a text its length and one
    // character per value. The cases depend on each other through cell and end, so the values must
    // be taken in order.
    for (std::size_t i = 0; i < stored.size(); ++i)
    {
        const std::int64_t value = stored[i].value;
        switch (i)
        {
        case 0:
            if (!text)
            {
                SetNamed(block, "P74_DESCR_VAL1", first);
            }
            break;
        case 1:
            cell = value;
            if (!text)
            {
                // The format comes from the first value but is written on reaching the second, so
                // a list of one value leaves P76 untouched.
                SetNamed(block, "P76", RecodeLdValueFormat(kind));
            }
            break;
        case 2:
            // Column 5 and row 2 give cell 5 + 18 * 2 = 41.
            cell += kLdScreenColumns * value;
            if (!text)
            {
                SetNamed(block, "P75", cell);
            }
            break;
        case 3:
            if (text)
            {
                // Cuts the text at the end of the screen: from cell 65 a length of 10 would reach
                // 75, so end is 72 and seven characters are kept.
                end = std::min(cell + value, kLdScreenCells);
            }
            else
            {
                // A variable display does not use the stored fourth value; a constant goes to this
                // parameter, addressed by index and not by name.
                block.SetParam(75, 8);
            }
            break;
        default:
            // Until a length has been read end is 0; values past the announced length are ignored.
            if (text && cell < end)
            {
                // A cell before the screen (a negative stored position) names no parameter.
                const std::int64_t at = textAt + cell;
                // Covers a block without P2 and keeps the index within the parameter limit.
                if (textAt >= 0 && at >= 0 && at < kBlocMaxParams)
                {
                    block.SetParam(static_cast<int>(at), static_cast<s32>(value));
                }
                // Advances even when the character was dropped, so the following ones keep their
                // own cells.
                ++cell;
            }
            break;
        }
    }
}

} // namespace

void FctReadOldLdText(CFctBase& block, CBaseBuffer& stream)
{
    // The order counts: the bit input must come before the word input.
    static constexpr std::array<u32, 2> kInputTypes = {kTypeBit, kTypeWord};
    const std::vector<u32> inputs = FctReadOldPins(stream, block, kPinInput, EFctOldNames::Always);
    const std::vector<u32> outputs =
        FctReadOldPins(stream, block, kPinOutput, EFctOldNames::Always);
    const std::vector<SFctOldParam> params = FctReadOldParams(stream);
    ConvertLdTextParams(block, params);
    // The last section is read before the verdict, so even a mismatched block has had its four
    // sections read from the stream.
    const u32 setpoints = FctReadOldSetpoints(stream, block, EFctOldNames::Always);
    // Expects exactly these two inputs, no output and no setpoint. The parameters are already
    // converted by now; a mismatch marks the block without undoing them.
    if (TypesDiffer(inputs, kInputTypes) || CountDiffers(outputs, 0) || setpoints != 0)
    {
        FctMarkOldBlockMismatched(block);
    }
}

void FctReadOldLdCompare(CFctBase& block, CBaseBuffer& stream)
{
    // One target per stored position. The second stored value, the reference, now goes to
    // O5R_VALEUR_REF instead of a P parameter.
    static constexpr std::array<SFctOldTarget, 6> kTargets = {{{"P1_TYPE_COMP"},
                                                               {"O5R_VALEUR_REF", true},
                                                               {"P2_ENTREE_ANAL_X1"},
                                                               {"P3_ENTREE_ANAL_X2"},
                                                               {"P4_POTARD"},
                                                               {"P5_LOCKIHM"}}};
    const std::vector<u32> inputs = FctReadOldPins(stream, block, kPinInput, EFctOldNames::Always);
    const std::vector<u32> outputs =
        FctReadOldPins(stream, block, kPinOutput, EFctOldNames::Always);
    const std::vector<SFctOldParam> params = FctReadOldParams(stream);
    SetByPosition(block, params, kTargets);
    const u32 setpoints = FctReadOldSetpoints(stream, block, EFctOldNames::Always);
    // The block must have had no input, three outputs that agree with today's, six parameters and
    // one setpoint. A seventh parameter is thus both reported by SetByPosition and a reason to
    // mark the block.
    if (CountDiffers(inputs, 0) || CountDiffers(outputs, 3) ||
        FctOldPinsDiffer(block, kPinOutput, outputs) || params.size() != kTargets.size() ||
        setpoints != 1)
    {
        FctMarkOldBlockMismatched(block);
    }
}

void FctReadOldLdTimer(CFctBase& block, CBaseBuffer& stream)
{
    // The third of the four stored values goes to O6R_UNITE_CONSIGNE, so P3_LOCKIHM takes the
    // fourth.
    static constexpr std::array<SFctOldTarget, 4> kTargets = {
        {{"P1_RECUP_COUPURE_SECT"}, {"P2_MODE"}, {"O6R_UNITE_CONSIGNE", true}, {"P3_LOCKIHM"}}};
    const std::vector<u32> inputs = FctReadOldPins(stream, block, kPinInput, EFctOldNames::Always);
    const std::vector<u32> outputs =
        FctReadOldPins(stream, block, kPinOutput, EFctOldNames::Always);
    const std::vector<SFctOldParam> params = FctReadOldParams(stream);
    SetByPosition(block, params, kTargets);
    const u32 setpoints = FctReadOldSetpoints(stream, block, EFctOldNames::Always);
    // Unlike the compare element, the timer has inputs, so both pin lists are checked against the
    // block, by count and then pin by pin through FctOldPinsDiffer.
    if (CountDiffers(inputs, 2) || FctOldPinsDiffer(block, kPinInput, inputs) ||
        CountDiffers(outputs, 3) || FctOldPinsDiffer(block, kPinOutput, outputs) ||
        params.size() != kTargets.size() || setpoints != 2)
    {
        FctMarkOldBlockMismatched(block);
    }
}
