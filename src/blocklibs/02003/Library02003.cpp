#include "blocklibs/02003/Library02003.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

#include <array>

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kEnable = 0;
constexpr uint32_t kUp = 2;
constexpr uint32_t kDown = 4;
constexpr uint32_t kReset = 6;
constexpr uint32_t kFirstOutput = 8; ///< OUT1 .. OUT8, 2 bytes each
constexpr uint32_t kOutputStep = 2;
constexpr uint32_t kPositionOutput = 24;
constexpr uint32_t kPreviousUp = 28;      ///< VI1
constexpr uint32_t kPreviousDown = 30;    ///< VI2
constexpr uint32_t kCountAtFirst = 32;    ///< VI3, the count when position 1 was taken
constexpr uint32_t kCheckedPosition = 36; ///< VI4, the position the limits are checked on
constexpr uint32_t kLit = 40;             ///< VI5, bit i for position i (bits 0..8)
constexpr uint32_t kShownPosition = 44;   ///< VI6, the position of the position output
constexpr uint32_t kParameters = 48;
constexpr uint32_t kCount = 0; ///< PA1_PARAM's byte in the record
constexpr uint32_t kOperandLength = 52;

constexpr int32_t kLastPosition = 8;
constexpr uint32_t kFlagMask = 0x1FF;
constexpr uint8_t kNumericWidth = 6; ///< byte 39 of the numeric entry

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2003, 0, 0, 1, {1, 1, 1}, 3, 94});
    builder.Input("101", kTypeBit, 1).Input("102", kTypeBit).Input("103", kTypeBit);
    builder.Input("104", kTypeBit);
    for (const char* key : {"201", "202", "203", "204", "205", "206", "207", "208"})
        builder.Output(key, kTypeBit);
    builder.Output("209", kTypeWord)
        .Variable("VI1", kTypeBit)
        .Variable("VI2", kTypeBit)
        .Variable("VI3", kTypeWord)
        .Variable("VI4", kTypeWord)
        .Variable("VI5", kTypeWord)
        .Variable("VI6", kTypeWord)
        .Parameter("PA1_PARAM", kTypeWord, 2)
        .Numeric(MetierParameter(1), "1001", 2, kLastPosition, "1002", "1003")
        .Pictures(kPalette, kFace);
    std::unique_ptr<SMetierLibraryData> data = builder.Build();
    data->parameterDescription.numerics[0].reserved38[1] = kNumericWidth;
    return data;
}

/// The lit positions F0 .. F8; a position outside them names no flag.
class CPositionFlags
{
public:
    explicit CPositionFlags(uint32_t packed)
    {
        for (std::size_t i = 0; i < m_flags.size(); ++i)
            m_flags[i] = (packed >> i & 1) != 0;
    }
    void Set(int32_t position, bool on)
    {
        if (position >= 0 && position <= kLastPosition)
            m_flags[static_cast<std::size_t>(position)] = on;
    }
    bool Get(int32_t position) const
    {
        return position >= 0 && position <= kLastPosition &&
               m_flags[static_cast<std::size_t>(position)];
    }
    /// Moves the lit position from `from` to `to`.
    void Move(int32_t from, int32_t to)
    {
        Set(from, false);
        Set(to, true);
    }
    bool AnyAbove(int32_t position) const
    {
        for (int32_t i = position + 1; i <= kLastPosition; ++i)
        {
            if (Get(i))
                return true;
        }
        return false;
    }
    uint32_t Packed() const
    {
        uint32_t packed = 0;
        for (std::size_t i = 0; i < m_flags.size(); ++i)
            packed |= m_flags[i] ? 1u << i : 0u;
        return packed;
    }

private:
    std::array<bool, kLastPosition + 1> m_flags{};
};

/// The selector's state between two cycles.
struct SStepState
{
    int32_t position;
    CPositionFlags flags;
    uint32_t previousUp;
    uint32_t previousDown;
    uint32_t countAtFirst;
    uint32_t litHighBits; ///< VI5's bits 9..15, kept
};

/// One cycle's steps on the state for a count of 2 .. 8: the position moved by
/// the edges, and position 1 taken once no position above it is lit and both
/// step inputs are 0.
void Step(const SMetierFunctions& f, int32_t count, SStepState& state)
{
    const uint32_t up = f.lit_bit_ext(kUp);
    const uint32_t down = f.lit_bit_ext(kDown);
    if (up != 0 && state.previousUp == 0 && state.position < count)
    {
        state.flags.Move(state.position, state.position + 1);
        ++state.position;
    }
    state.previousUp = up;
    if (up == 0 && down == 0 && !state.flags.AnyAbove(1))
    {
        state.flags.Set(1, true);
        state.position = 1;
        state.countAtFirst = static_cast<uint32_t>(count);
    }
    if (down != 0 && state.previousDown == 0 && state.position > 1)
    {
        state.flags.Move(state.position, state.position - 1);
        --state.position;
    }
    state.previousDown = down;
}

/// The state after this cycle, from the state read and the count N: a count of
/// 0 clears it, a reset or a count above 8 unlights every position, and a count
/// below 2 leaves it. A count lowered below the position (both within 1 .. 8)
/// moves the position down to it.
SStepState NextState(const SMetierFunctions& f, int32_t count)
{
    if (count == 0)
    {
        const int32_t shown = static_cast<int32_t>(f.lit_u16_vi(kShownPosition));
        return {shown, CPositionFlags(0), 0, 0, 0, 0};
    }
    const uint32_t reset = f.lit_bit_ext(kReset);
    const uint32_t lit = f.lit_u16_vi(kLit);
    SStepState state{static_cast<int32_t>(f.lit_u16_vi(kCheckedPosition)),
                     CPositionFlags(lit & kFlagMask),
                     f.lit_bit_vi(kPreviousUp),
                     f.lit_bit_vi(kPreviousDown),
                     f.lit_u16_vi(kCountAtFirst),
                     lit & ~kFlagMask & 0xFFFF};
    if (count >= 1 && count < state.position && state.position <= kLastPosition)
    {
        state.flags.Move(state.position, count);
        state.position = count;
    }
    if (reset != 0 || count > kLastPosition)
    {
        for (int32_t i = 1; i <= kLastPosition; ++i)
            state.flags.Set(i, false);
        state.position = 0;
        return state;
    }
    if (count >= 2)
        Step(f, count, state);
    return state;
}

/// While enabled, the state is written and shown; disabled, the outputs and the
/// whole state (edge memories included) stay as they are.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t enable = f.lit_bit_ext(kEnable);
    const int32_t count = MetierSigned16(f.lit_s16_par(kParameters, kCount));
    const SStepState state = NextState(f, count);
    if (enable != 0)
    {
        for (int32_t i = 1; i <= kLastPosition; ++i)
        {
            f.ecrit_bit_ext(kFirstOutput + kOutputStep * static_cast<uint32_t>(i - 1),
                            state.flags.Get(i) ? 1 : 0);
        }
        const uint32_t position = static_cast<uint32_t>(state.position);
        f.ecrit_s16_ext(kPositionOutput, position);
        f.ecrit_bit_vi(kPreviousUp, state.previousUp);
        f.ecrit_bit_vi(kPreviousDown, state.previousDown);
        f.ecrit_u16_vi(kCountAtFirst, state.countAtFirst);
        f.ecrit_u16_vi(kCheckedPosition, position);
        f.ecrit_u16_vi(kLit, state.litHighBits | state.flags.Packed());
        f.ecrit_u16_vi(kShownPosition, position);
    }
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02003()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
