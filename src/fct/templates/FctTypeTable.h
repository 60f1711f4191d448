#pragma once

// The constant per-type data of every built-in block type: the class that the factory builds for
// it, its template layer and second base, its initial kind and its picture numbers (a palette
// picture and two tables of 16 by icon mode). The template layers take their per-type constants
// from this table at compile time.

#include "base/BaseTypes.h"
#include "fct/core/FctBlockKinds.h"

#include <array>
#include <cstddef>

/// The top template layer of a type.
enum class FctLayer : u8
{
    Fbd,          ///< CFctStandardFBD<N>
    Ladder,       ///< CFctStandardLD<N>
    StandardOnly, ///< CFctStandard<N> directly (the ladder grid)
};

/// The second base of a block class, when it has one.
enum class FctMixin : u8
{
    None,
    Display,     ///< CFctDisplayBase
    TimeProgram, ///< CFctTimeProgBase
    Message,     ///< CFctMessageBase
};

using FctPictureTable = std::array<u32, 16>;

/// One built-in type: its constants. Picture number 0 means no picture; a table holds its
/// pictures from icon mode 0 on, up to its first 0.
struct SFctTypeRow
{
    u16 type = 0;
    const char* className = nullptr; ///< null for the two macro pin pseudo-blocks
    FctLayer layer = FctLayer::Fbd;
    FctMixin mixin = FctMixin::None;
    u32 kind = 0;           ///< initial kind; 0 for the ladder types
    bool timerKind = false; ///< the kind is 0x1010 again after every load
    u32 palettePicture = 0;
    FctPictureTable pictures{};
    FctPictureTable picturesOn{}; ///< shown while the block's state calls for it
};

/// Number of rows: the 86 classes, the unknown block and the two macro pin pseudo-blocks.
inline constexpr std::size_t kFctTypeRowCount = 89;

namespace fct_type_table_detail
{

/// A table from a list of leading pictures, the rest 0.
template <typename... T> constexpr FctPictureTable Pics(T... pictures)
{
    return FctPictureTable{static_cast<u32>(pictures)...};
}

/// The same picture in the first n modes.
constexpr FctPictureTable Repeat(u32 picture, int n)
{
    FctPictureTable table{};
    for (int i = 0; i < n; ++i)
    {
        table[static_cast<std::size_t>(i)] = picture;
    }
    return table;
}

constexpr SFctTypeRow Row(u16 type, const char* name, u32 kind, u32 palette, FctPictureTable pics,
                          FctMixin mixin = FctMixin::None)
{
    return SFctTypeRow{type,    name, FctLayer::Fbd,
                       mixin,   kind, kind == kKindTimer && name != nullptr,
                       palette, pics, pics};
}

constexpr SFctTypeRow Row(u16 type, const char* name, u32 kind, u32 palette, FctPictureTable pics,
                          FctPictureTable on, FctMixin mixin = FctMixin::None)
{
    SFctTypeRow row = Row(type, name, kind, palette, pics, mixin);
    row.picturesOn = on;
    return row;
}

constexpr SFctTypeRow Ladder(u16 type, const char* name, u32 palette, FctPictureTable pics,
                             FctPictureTable on, FctMixin mixin = FctMixin::None)
{
    return SFctTypeRow{type, name, FctLayer::Ladder, mixin, 0, false, palette, pics, on};
}

constexpr SFctTypeRow Ladder(u16 type, const char* name, u32 palette,
                             FctMixin mixin = FctMixin::None)
{
    return Ladder(type, name, palette, Pics(palette), Pics(palette), mixin);
}

inline constexpr u32 kIn = kKindFbdInput;
inline constexpr u32 kFn = kKindFbdFunction;
inline constexpr u32 kStep = kKindStep;
inline constexpr u32 kGate = kKindLogicGate;
inline constexpr u32 kOut = kKindFbdOutput;
inline constexpr u32 kTim = kKindTimer;

// clang-format off
inline constexpr std::array<SFctTypeRow, kFctTypeRowCount> kRows = {{
    Row(0, "CFctInconnue", kFn, 248, Repeat(255, 5)),
    Row(1, "CFctFbdAlt", kFn, 207, Repeat(207, 5)),
    Row(2, "CFctFbdLogiAND", kGate, 196, Repeat(196, 5)),
    Row(3, "CFctFbdBooleen", kFn, 130, Pics(130)),
    Row(4, "CFctFbdCompare", kFn, 166, Pics(166)),
    Row(5, "CFctFbdCounter", kFn, 179, Pics(179)),
    Row(6, "CFctFbdTimerAc", kTim, 180, Pics(180)),
    Row(7, "CFctFbdDisplay", kFn, 181, Pics(181), FctMixin::Display),
    Row(8, "CFctFbdTimerLi", kTim, 168, Pics(168)),
    Row(9, "CFctFbdGain", kFn, 182, Pics(182)),
    Row(10, "CFctFbdHMeter", kFn, 169, Pics(169)),
    Row(21, "CFctFbdLogiNAND", kGate, 192, Pics(192)),
    Row(22, "CFctFbdLogiNOR", kGate, 193, Pics(193)),
    Row(23, "CFctFbdLogiNot", kGate, 195, Repeat(195, 5)),
    Row(24, "CFctFbdTimerBh", kTim, 4037, Repeat(4037, 5)),
    Row(25, "CFctFbdLogiOR", kGate, 191, Repeat(191, 5)),
    Row(26, "CFctFbdTimerBw", kTim, 183, Repeat(183, 5)),
    Row(27, "CFctFbdSchmitt", kFn, 171, Repeat(171, 5)),
    Row(28, "CFctFbdSetReset", kFn, 172, Repeat(172, 5)),
    Row(29, "CFctFbdTimeSw", kFn, 184, Repeat(184, 5), FctMixin::TimeProgram),
    Row(30, "CFctFbdUpDownCounter", kFn, 185, Repeat(185, 5)),
    Row(31, "CFctFbdLogiXOR", kGate, 194, Repeat(194, 5)),
    Row(32, "CFctFbdZoneCmp", kFn, 186, Repeat(186, 5)),
    Row(33, "CFctFbdInAna", kIn, 210, Pics(210, 333, 334, 335)),
    Row(34, "CFctFbdInAnaF", kIn, 310, Pics(310)),
    Row(35, "CFctFbdInTor", kIn, 131, Pics(131, 325, 326, 327, 328, 329, 330, 331, 332),
        Pics(4040, 706, 707, 708, 709, 710, 711, 712, 713)),
    Row(36, "CFctFbdInTorF", kIn, 308, Pics(308), Pics(715)),
    Row(37, "CFctFbdOutPWM", kOut, 345, Pics(345)),
    Row(38, "CFctFbdOutTor", kOut, 336,
        Pics(336, 337, 338, 339, 340, 341, 342, 343, 344, 362, 741, 743, 745, 747, 749),
        Pics(4039, 716, 717, 718, 719, 720, 721, 722, 723, 724, 750, 744, 746, 748, 742)),
    Row(39, "CFctFbdInCOn", kIn, 312, Pics(312), Pics(705)),
    Row(40, "CFctFbdInCOff", kIn, 313, Pics(313), Pics(704)),
    Row(42, "CFctFbdSfcResetInitStep", kStep, 247, Pics(257)),
    Row(43, "CFctFbdSfcInitStep", kStep, 248, Pics(255)),
    Row(44, "CFctFbdSfcStep", kStep, 249, Pics(258)),
    Row(45, "CFctFbdSfcStepDivOr", kStep, 250, Pics(259)),
    Row(46, "CFctFbdSfcConvOr2", kStep, 251, Pics(260)),
    Row(47, "CFctFbdSfcDivAnd2", kStep, 252, Pics(261)),
    Row(48, "CFctFbdSfcStepConvAnd", kStep, 253, Pics(262)),
    Row(49, "CFctFbdInConst", kIn, 314, Pics(314)),
    Row(50, "CFctFbdIn1Sec", kIn, 315, Pics(315), Pics(701)),
    Row(51, "CFctFbdInBtA", kIn, 316, Pics(316), Pics(702)),
    Row(52, "CFctFbdInBtB", kIn, 318, Pics(318), Pics(703)),
    Row(53, "CFctFbdBackLight", kOut, 350, Pics(350), Pics(700)),
    Row(54, "CFctFbdInBtEsc", kIn, 725, Pics(725), Pics(726)),
    Row(55, "CFctFbdInBtOk", kIn, 727, Pics(727), Pics(728)),
    Row(56, "CFctFbdInBtPlus", kIn, 729, Pics(729), Pics(730)),
    Row(57, "CFctFbdInBtMoins", kIn, 731, Pics(731), Pics(732)),
    Row(58, "CFctFbdMultiplex", kFn, 4043, Pics(4043)),
    Row(59, "CFctFbdInEteHiver", kIn, 4041, Pics(4041), Pics(4042)),
    Row(60, "CFctFbdInInteger", kIn, 738, Pics(738)),
    Row(61, "CFctFbdOutInteger", kOut, 739, Pics(739)),
    Row(62, "CFctFbdInEtatModule", kFn, 4062, Pics(4062)),
    Row(80, "CFctFbdAddSub", kFn, 887, Pics(887)),
    Row(81, "CFctFbdMulDiv", kFn, 885, Pics(885)),
    Row(82, "CFctFbdCamBloc", kFn, 881, Pics(881)),
    Row(83, "CFctFbdArchiveS", kFn, 886, Pics(886)),
    Row(84, "CFctFbdHSCounter", kFn, 4063, Pics(4063)),
    Row(85, "CFctFbdMotBit", kFn, 503, Pics(503)),
    Row(86, "CFctFbdBitMot", kFn, 502, Pics(502)),
    Row(87, "CFctFbdN7Com", kFn, 4127, Pics(4127), FctMixin::Message),
    Row(88, "CFctFbdInAna10Bit", kIn, 4085, Pics(4085)),
    Row(89, "CFctFbdOutAnaPwm", kOut, 4086, Pics(4086)),
    Row(90, "CFctFbdTotalisateur", kTim, 4089, Pics(4089)),
    Row(91, "CFctFbdTimerAc2", kTim, 180, Pics(180)),
    Row(92, "CFctFbdTimerLi2", kTim, 168, Pics(168)),
    Row(93, "CFctFbdTimerBh2", kTim, 4037, Pics(4037)),
    Row(94, "CFctFbdTotalisateur2", kTim, 4089, Pics(4089)),
    Row(95, "CFctFbdInSupervision", kFn, 4099, Pics(4107, 4100, 4101, 4102)),
    Row(96, "CFctFbdOutSupervision", kFn, 4103, Pics(4108, 4104, 4105, 4106)),
    Row(97, "CFctFbdMinMax", kFn, 4135, Pics(4135)),
    Row(98, "CFctFbdText", kFn, 4134, Pics(4134), FctMixin::Display),
    Row(99, "CFctFbdInAna12Bit", kIn, 4142, Pics(4142)),
    Ladder(151, "CFctLdCompare", 1096),
    Ladder(152, "CFctLdCounter", 1090),
    Ladder(154, "CFctLdText", 1092, FctMixin::Display),
    Ladder(155, "CFctLdHorloge", 1089, FctMixin::TimeProgram),
    Ladder(156, "CFctLdMemoireInterne", 1088),
    Ladder(157, "CFctLdCompareCount", 1091),
    SFctTypeRow{159, "CFctLdDispatcher", FctLayer::StandardOnly, FctMixin::None, 0, false, 0, {}, {}},
    Ladder(161, "CFctLdInTor", 1086),
    Ladder(162, "CFctLdInBtZ", 1095),
    Ladder(166, "CFctLdOutTor", 1087),
    Ladder(167, "CFctLdOutBacklight", 1093),
    Ladder(168, "CFctLdInEteHiver", 1094),
    Ladder(173, "CFctLdHSCounter", 1097),
    Ladder(174, "CFctLdN7Com", 4111, Pics(4111), Pics(4109), FctMixin::Message),
    Ladder(175, "CFctLdTimerJ9", 4128, Pics(4128, 180, 183, 168, 4037, 4089),
           Pics(4128, 180, 183, 168, 4037, 4089)),
    Row(0xFB41, nullptr, kTim, 0, {}),
    Row(0xFB42, nullptr, kTim, 0, {}),
}};
// clang-format on

} // namespace fct_type_table_detail

/// Every row, by ascending type number.
inline constexpr const std::array<SFctTypeRow, kFctTypeRowCount>& FctTypeTable()
{
    return fct_type_table_detail::kRows;
}

/// The position of a type's row; -1 for a number that is not a built-in type.
constexpr int FctFindTypeIndex(u16 type)
{
    for (std::size_t i = 0; i < kFctTypeRowCount; ++i)
    {
        if (fct_type_table_detail::kRows[i].type == type)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

/// The row of a type; null for a number that is not a built-in type.
constexpr const SFctTypeRow* FctFindTypeRow(u16 type)
{
    const int index = FctFindTypeIndex(type);
    return index < 0 ? nullptr : &fct_type_table_detail::kRows[static_cast<std::size_t>(index)];
}

/// The row of a type that must be in the table (the template layers' constants).
template <u16 N> constexpr const SFctTypeRow& FctTypeRowOf()
{
    constexpr int index = FctFindTypeIndex(N);
    static_assert(index >= 0, "not a built-in block type");
    return fct_type_table_detail::kRows[static_cast<std::size_t>(index)];
}
