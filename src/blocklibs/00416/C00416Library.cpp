/*
 * Works out the day's sunrise and sunset and tells whether the clock stands in a window around
 * either of them. A run of the routine reads the inputs and parameters, turns the clock's date
 * into an index for the day tables, finds the sun's hour angle in scaled integers without floating
 * point, and writes two times and two bits. For the dialog, the same library object supplies the
 * data record, the face text and the summary.
 */
#include "blocklibs/00416/C00416Library.h"

#include "blocklibs/00416/Tables00416.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "libs/interf/SInterfVariables.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <array>

namespace
{
constexpr uint32_t kTextSummary = 11009;

// Operands of the instruction.
constexpr uint32_t kLongitude = 0;
constexpr uint32_t kLatitude = 4;
constexpr uint32_t kTimeOffset = 8;
constexpr uint32_t kRiseHour = 12;
constexpr uint32_t kRiseMinute = 16;
constexpr uint32_t kSetHour = 20;
constexpr uint32_t kSetMinute = 24;
constexpr uint32_t kMorning = 28;
constexpr uint32_t kEvening = 30;
constexpr uint32_t kParameters = 32;
constexpr uint32_t kOperandLength = 36;

// The clock's bytes.
constexpr int kClockMinute = 1;
constexpr int kClockHour = 2;
constexpr int kClockDay = 4;
constexpr int kClockMonth = 5;
constexpr int kClockYear = 6;
constexpr uint8_t kSummerTime = 1;

constexpr int32_t kRightAngle = 9000;
constexpr int32_t kFullTurn = 36000;
/// The sine of -0.833 degree x 10^8: the sun's upper edge on the refracted horizon.
constexpr int32_t kHorizon = -1454000;
constexpr int32_t kNoon = 720000;     ///< 12:00 in thousandths of a minute
constexpr int32_t kDay = 1440000;     ///< a day in thousandths of a minute
constexpr int32_t kHour = 60000;      ///< an hour in thousandths of a minute
constexpr int32_t kPerLongitude = 40; ///< thousandths of a minute per hundredth of a degree

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({416, 3, 1, 1, {1, 2, 7}, 36, 1300});
    builder.Input("101", kTypeWord)
        .Input("102", kTypeWord)
        .Input("103", kTypeWord)
        .Output("201", kTypeWord)
        .Output("202", kTypeWord)
        .Output("203", kTypeWord)
        .Output("204", kTypeWord)
        .Output("205", kTypeBit)
        .Output("206", kTypeBit);
    // Each half is start hour, start minute, end hour, end minute, start mode, end mode. With both
    // modes 1 and offsets of 0:00 and 0:01, an output is active for just the minute of its event.
    constexpr std::array<int32_t, k416ParameterCount> defaults = {0, 0, 0, 1, 1, 1,
                                                                  0, 0, 0, 1, 1, 1};
    for (int i = 0; i < k416ParameterCount; ++i)
    {
        const std::string name = "P" + std::to_string(i + 1);
        builder.Parameter(name.c_str(), kTypeWord, defaults[static_cast<std::size_t>(i)]);
    }
    builder.Pictures(7000, 7005);
    return builder.Build();
}

/// The angle brought into the first quadrant, with the signs of its cosine and sine.
struct SQuadrant
{
    int32_t angle;
    int32_t cosineSign;
    int32_t sineSign;
    bool valid;
};

// Folds the angle by symmetry, so that the tables need to cover only 0 to 90 degrees: 10000 (100
// degrees) becomes 8000 with a negative cosine, 30000 becomes 6000 with a negative sine.
SQuadrant Reduce(uint32_t angle)
{
    const int32_t a = static_cast<int32_t>(angle & 0xFFFF);
    if (a <= kRightAngle)
        return {a, 1, 1, true};
    if (a <= 2 * kRightAngle)
        return {2 * kRightAngle - a, -1, 1, true};
    if (a <= 3 * kRightAngle)
        return {a - 2 * kRightAngle, -1, -1, true};
    if (a < kFullTurn)
        return {kFullTurn - a, 1, -1, true};
    return {0, 0, 0, false};
}

int32_t Divide(int32_t a, int32_t b)
{
    return MetierQuotient(
        g_MetierFunctions.div_mod_signe(static_cast<uint32_t>(a), static_cast<uint32_t>(b)));
}

/// Minutes of the day of a time in thousandths of a minute, as the outputs show it.
struct STime
{
    uint32_t hour;
    uint32_t minute;
    int32_t Minutes() const { return static_cast<int32_t>(60 * hour + minute); }
};

STime Split(int32_t time)
{
    // The time must be 0 or more here, as a negative one would become a huge unsigned value.
    // 372650 gives 6 hours, and the remaining 12650 gives 12 minutes; the seconds are dropped.
    const uint32_t t = static_cast<uint32_t>(time);
    return {t / kHour, (t % kHour) / 1000};
}

/// A window around the event at `event` minutes: active from its start to its end.
bool Active(int32_t event, int32_t startHour, int32_t startMinute, int32_t endHour,
            int32_t endMinute, int32_t startMode, int32_t endMode, int32_t now)
{
    const int32_t a = 60 * startHour + startMinute;
    const int32_t b = 60 * endHour + endMinute;
    int32_t start = 0;
    // An offset start that would fall before midnight gives way to the minute before the event. So
    // does a fixed start later than the event: with the event at 372 (6:12), a start of 7:00 is
    // 420 and becomes 371.
    if (startMode != 0)
        start = event - a < 0 ? event - 1 : event - a;
    else
        start = a <= event ? a : event - 1;
    int32_t end = 0;
    // The end falls back on the minute after the event. An offset end may pass 1440, which a clock
    // within the day never reaches, so such a window stops at midnight and does not go on in the
    // morning.
    if (endMode != 0)
        end = b + event < event ? event + 1 : b + event;
    else
        end = b >= event ? b : event + 1;
    return start <= now && now < end;
}

void Routine00416()
{
    const SMetierFunctions& f = g_MetierFunctions;
    // The mask and cast restore the sign of a 16-bit operand: 0xFF9C becomes -100.
    const int32_t longitude = static_cast<int16_t>(f.lit_s16_ext(kLongitude) & 0xFFFF);
    const int32_t latitude = static_cast<int16_t>(f.lit_s16_ext(kLatitude) & 0xFFFF);
    const int32_t offset = static_cast<int16_t>(f.lit_s16_ext(kTimeOffset) & 0xFFFF);
    std::array<int32_t, k416ParameterCount> p{};
    for (int i = 0; i < k416ParameterCount; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<int16_t>(f.lit_s16_par(kParameters, 2 * i));
    const uint8_t* clock = J9DC4c_Variables.IS133_Horloge;
    const uint32_t day = clock[kClockDay];
    const uint32_t month = clock[kClockMonth];
    const uint32_t year = clock[kClockYear];
    const bool unset = day == 1 && month == 1 && year == 1;
    // A date outside the calendar reaches no table: nothing is written.
    if (unset || month < 1 || month > 12 || day < 1 || day > 31)
    {
        f.IncIndex(kOperandLength);
        return;
    }
    // The day of the year counted from 0, with k = 1 in a leap year and 2 otherwise: 1 March gives
    // 1 + 91 - 1 - 31 = 60 in a leap year and 59 in any other.
    const int32_t k = (2000 + year) % 4 == 0 ? 1 : 2;
    const int32_t d = static_cast<int32_t>(day + f.div_U16_U8(275 * month, 9)) -
                      k * static_cast<int32_t>(f.div_U16_U8(month + 9, 12)) - 31;
    if (d < 0 || d >= k416Days)
    {
        f.IncIndex(kOperandLength);
        return;
    }

    // Reduce takes no negative angle, so a latitude of -4500 goes in as 31500, which has a
    // negative sine and a positive cosine.
    const uint32_t angle = static_cast<uint32_t>(latitude < 0 ? latitude + kFullTurn : latitude);
    const int32_t sinLatitude = SunriseSine(angle);
    int32_t cosLatitude = SunriseCosine(angle);
    if (cosLatitude == 0)
        cosLatitude = 1;
    // The sunrise equation for the cosine of the hour angle, divided in two steps to stay within
    // 32 bits. A numerator x 10^8 over a cosine x 10^4 leaves q x 10^4; then 1000 * q over the
    // latitude's cosine leaves x in thousandths.
    const int32_t q =
        Divide(kHorizon - sinLatitude * k416DeclinationSine[d], k416DeclinationCosine[d]);
    int32_t x = Divide(1000 * q, cosLatitude);
    // Outside this range the sun does not cross the horizon that day. -1000 puts rise and set
    // twelve hours either side of noon, 1000 puts both on noon. The limit also keeps the arccosine
    // index inside its table.
    x = x < -1000 ? -1000 : x > 1000 ? 1000 : x;
    // The table holds no negative cosines, so these use 180 degrees less the arccosine of -x: -500
    // gives 18000 - 6000 = 12000.
    const int32_t arc = x >= 0 ? k416Arccosine[x] : 18000 - k416Arccosine[-x];
    // The sun turns 15 degrees an hour, so j is in thousandths of an hour: 12000 gives 8000, and
    // 60 * j is then 480000, eight hours.
    const int32_t j = Divide(10 * arc, 15);

    // A positive longitude makes noon later, so west counts as positive: 235 (2.35 degrees) adds
    // 9400, or 9.4 minutes. The offset input is in minutes.
    const int32_t noon = k416NoonCorrection[d] + 1000 * offset + kPerLongitude * longitude + kNoon;
    int32_t rise = noon - 60 * j;
    int32_t set = noon + 60 * j;
    if (J9DC4c_Variables.IS133_EteHiver == kSummerTime)
    {
        rise += kHour;
        set += kHour;
    }
    // This comes after the summer hour, which can itself carry a time past midnight: 1450000
    // becomes 10000, shown as 0:10. At most one day is added or taken off.
    for (int32_t* time : {&rise, &set})
    {
        if (*time < 0)
            *time += kDay;
        else if (*time >= kDay)
            *time -= kDay;
    }
    const STime sunrise = Split(rise);
    const STime sunset = Split(set);
    f.ecrit_s16_ext(kRiseHour, sunrise.hour);
    f.ecrit_s16_ext(kRiseMinute, sunrise.minute);
    f.ecrit_s16_ext(kSetHour, sunset.hour);
    f.ecrit_s16_ext(kSetMinute, sunset.minute);
    const int32_t now = 60 * clock[kClockHour] + clock[kClockMinute];
    f.ecrit_bit_ext(kMorning, Active(sunrise.Minutes(), p[0], p[1], p[2], p[3], p[4], p[5], now));
    f.ecrit_bit_ext(kEvening, Active(sunset.Minutes(), p[6], p[7], p[8], p[9], p[10], p[11], now));
    f.IncIndex(kOperandLength);
}

/// The face's rows: unit, edge, event, the mode's two texts (0, not 0) and its parameter, the
/// value's parameter.
struct SFaceRow
{
    uint32_t unit;
    uint32_t edge;
    uint32_t event;
    uint32_t fixedMode;
    uint32_t offsetMode;
    int mode;
    int value;
};
constexpr std::array<SFaceRow, 8> kFaceRows = {{
    {10003, 10001, 10000, 10007, 10008, k416MorningStartMode, k416MorningStartHour},
    {10004, 10001, 10000, 10007, 10008, k416MorningStartMode, k416MorningStartMinute},
    {10005, 10002, 10000, 10009, 10010, k416MorningEndMode, k416MorningEndHour},
    {10006, 10002, 10000, 10009, 10010, k416MorningEndMode, k416MorningEndMinute},
    {10014, 10012, 10011, 10018, 10019, k416EveningStartMode, k416EveningStartHour},
    {10015, 10012, 10011, 10018, 10019, k416EveningStartMode, k416EveningStartMinute},
    {10016, 10013, 10011, 10020, 10010, k416EveningEndMode, k416EveningEndHour},
    {10017, 10013, 10011, 10020, 10010, k416EveningEndMode, k416EveningEndMinute},
}};
} // namespace

int32_t SunriseCosine(uint32_t angle)
{
    const SQuadrant q = Reduce(angle);
    if (!q.valid)
        return 0;
    // The table has eight steps to the degree, so 4886 gives entry 390 with a remainder of 88.
    const uint64_t step = g_MetierFunctions.div_mod(static_cast<uint32_t>(8 * q.angle), 100);
    const int32_t j = MetierQuotient(step);
    const int32_t r = MetierRemainder(step);
    const int32_t low = k416Cosine[j];
    // At 90 degrees exactly the remainder is 0 and entry j is the last.
    const int32_t high = j + 1 < k416StepEntries ? k416Cosine[j + 1] : low;
    // The remainder picks the nearer entry or, from 30 to 70, the middle of the two. The cosine
    // falls across the quadrant, so the difference being shifted is not negative.
    const int32_t value = r < 30 ? low : r > 70 ? high : low - ((low - high) >> 1);
    return q.cosineSign * value;
}

int32_t SunriseSine(uint32_t angle)
{
    const SQuadrant q = Reduce(angle);
    if (!q.valid)
        return 0;
    const int32_t j =
        MetierQuotient(g_MetierFunctions.div_mod(static_cast<uint32_t>(8 * q.angle), 100));
    return q.sineSign * k416Sine[j];
}

const SMetierLibraryData& C00416Library::Data() const
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::unique_ptr<SMetierLibraryData> data = BuildData();
    return *data;
}

std::span<const SMetierPicture> C00416Library::Pictures() const
{
    return MetierBuiltInPictures();
}

MetierRoutine C00416Library::Routine() const
{
    return &Routine00416;
}

std::string C00416Library::FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const
{
    std::string face;
    for (const SFaceRow& row : kFaceRows)
    {
        const bool offsetMode = record.params[row.mode].value != 0;
        face += texts.Text(row.unit) + "  " + texts.Text(row.edge) + " " + texts.Text(row.event) +
                " " + texts.Text(offsetMode ? row.offsetMode : row.fixedMode) + " : " +
                std::to_string(record.params[row.value].value) + " \n";
    }
    return face;
}

std::string C00416Library::SummaryText(const FCTMET_DES_PARAM&, const CMetierTexts& texts) const
{
    return texts.Text(kTextSummary);
}
