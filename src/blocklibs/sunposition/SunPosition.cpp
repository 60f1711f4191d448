/*
 * Computes the sun's azimuth, and on request its elevation, from the simulated clock, the latitude
 * and the longitude in integer arithmetic. Run turns the clock into a day index and an hour angle,
 * finds the elevation through its sine, and then the azimuth through its cosine. Angles are in
 * hundredths of a degree, and sines and cosines are scaled by 10000. Operand access and the signed
 * divisions go through g_MetierFunctions, which must be bound before a run.
 */
#include "blocklibs/sunposition/SunPosition.h"

#include "blocklibs/framework/SMetierFunctions.h"
#include "blocklibs/sunposition/SunPositionTables.h"
#include "libs/interf/SInterfVariables.h"

#include <array>
#include <cstdlib>

namespace
{
// Operands of the instruction.
constexpr uint32_t kEnable = 0;
constexpr uint32_t kLatitude = 2;
constexpr uint32_t kLongitude = 6;
constexpr uint32_t kTimeOffset = 10;
constexpr uint32_t kFirstOutput = 14;
constexpr uint32_t kSecondOutput = 18;
// Each length ends 4 bytes after the last output: 14 + 4 for the azimuth alone, 18 + 4 with the
// elevation.
constexpr uint32_t kAzimuthLength = 18;
constexpr uint32_t kElevationLength = 22;

// The clock's bytes.
constexpr int kClockSecond = 0;
constexpr int kClockMinute = 1;
constexpr int kClockHour = 2;
constexpr int kClockDay = 4;
constexpr int kClockMonth = 5;
constexpr int kClockYear = 6;
constexpr uint8_t kSummerTime = 1;

constexpr int32_t kRightAngle = 9000;
constexpr int32_t kFullTurn = 36000;
constexpr int32_t kOne = 10000;
constexpr int32_t kFineLimit = 8861; ///< from here the cosine comes from the fine sines
constexpr int32_t kNearOne = 9900;

/// The day of the year from 0 at the start of each month, before the February correction.
constexpr std::array<int32_t, 12> kMonthStart = {30,  61,  91,  122, 152, 183,
                                                 213, 244, 275, 305, 336, 366};

int32_t Divide(int32_t a, int32_t b)
{
    return MetierQuotient(
        g_MetierFunctions.div_mod_signe(static_cast<uint32_t>(a), static_cast<uint32_t>(b)));
}

/// a / b rounded: the signed quotient, one more when the remainder is at least half the
/// divisor, one less when it is at most minus half.
int32_t DivideRounded(int32_t a, int32_t b)
{
    const uint64_t pair =
        g_MetierFunctions.div_mod_signe(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
    int32_t quotient = MetierQuotient(pair);
    const int32_t remainder = MetierRemainder(pair);
    // These tests need a positive divisor; the callers pass 100, 1000, 10000 and 100000.
    if (2 * remainder >= b)
        ++quotient;
    else if (2 * remainder <= -b)
        --quotient;
    return quotient;
}

/// The three-way reading of the coarse cosines between entries j and next.
int32_t Coarse(int32_t j, int32_t next, int32_t r)
{
    // r is the position between the two entries in hundredths of a step. From 30 to 65 the
    // midpoint is taken: entries 100 and 90 give 95.
    const int32_t low = kSunCoarseCosine[j];
    if (r < 30)
        return low;
    if (r > 65)
        return kSunCoarseCosine[next];
    return low - ((low - kSunCoarseCosine[next]) >> 1);
}

/// The arcsine entry i, from the near-1 table at 9900 and above.
int32_t ArcsineEntry(int32_t i)
{
    // Callers send magnitudes from 9900 up to NearOne, so i is at most 989 and its neighbour 990.
    return kSunArcsine[i];
}

int32_t NearOne(int32_t x)
{
    // The index runs from 0 at 9900 to 100 at 10000, so x must already be limited to 10000.
    return kSunArcsineNearOne[x - kNearOne];
}

/// The arcsine of |y| by the finer rule of the azimuth, negated for a negative y.
int32_t FineArcsine(int32_t y)
{
    const int32_t magnitude = std::abs(y);
    if (magnitude >= kNearOne)
        return y < 0 ? -NearOne(magnitude) : NearOne(magnitude);
    const int32_t i = magnitude / 10;
    const int32_t r = magnitude % 10;
    const int32_t low = ArcsineEntry(i);
    const int32_t high = ArcsineEntry(i + 1);
    const int32_t sign = y < 0 ? -1 : 1;
    // The last digit picks one of five readings between two entries. For 4567, i is 456 and r is
    // 7, which gives entry 457 less 5.
    if (r <= 1)
        return sign * low;
    if (r <= 3)
        return sign * (low + 5);
    // The sign is applied before the shift, so an odd sum rounds downwards: 11 gives 5 and -11
    // gives -6.
    if (r <= 6)
        return (sign * (low + high)) >> 1;
    if (r <= 8)
        return sign * (high - 5);
    return sign * high;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

// An object serves a single run and carries nothing over to the next; held outputs live in the
// operands.
class CSunPosition
{
public:
    explicit CSunPosition(bool elevation) : m_elevation(elevation) {}
    void Run();

private:
    /// The day of the year from 0, -1 for a date outside the calendar.
    static int32_t DayIndex(const uint8_t* clock);

    const SMetierFunctions& f = g_MetierFunctions;
    bool m_elevation;
};

int32_t CSunPosition::DayIndex(const uint8_t* clock)
{
    const int32_t month = clock[kClockMonth];
    const int32_t day = clock[kClockDay];
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return -1;
    // kMonthStart counts February as 30 days, so from March on one day is taken off in a leap year
    // and two in others. 1 March gives 1 - 31 + 91 - 1 = 60, or 59.
    const int32_t k = clock[kClockYear] % 4 == 0 ? 1 : 2;
    const int32_t d =
        day - 31 + kMonthStart[static_cast<std::size_t>(month - 1)] - (month >= 3 ? k : 0);
    return d >= 0 && d < kSunDays ? d : -1;
}

void CSunPosition::Run()
{
    const uint32_t length = m_elevation ? kElevationLength : kAzimuthLength;
    const uint32_t enable = f.lit_bit_ext(kEnable);
    const int32_t latitude = static_cast<int16_t>(f.lit_s16_ext(kLatitude) & 0xFFFF);
    const int32_t longitude = static_cast<int16_t>(f.lit_s16_ext(kLongitude) & 0xFFFF);
    int32_t offset = static_cast<int16_t>(f.lit_s16_ext(kTimeOffset) & 0xFFFF);
    const uint8_t* clock = J9DC4c_Variables.IS133_Horloge;
    // The offset is in minutes and enters the hour angle as whole hours: 60 takes off 1500, or 15
    // degrees.
    if (J9DC4c_Variables.IS133_EteHiver == kSummerTime)
        offset += 60;
    if (enable == 0)
    {
        // The outputs are written every cycle: held, they keep what they were.
        f.ecrit_s16_ext(kFirstOutput, f.lit_s16_ext(kFirstOutput));
        if (m_elevation)
            f.ecrit_s16_ext(kSecondOutput, f.lit_s16_ext(kSecondOutput));
        f.IncIndex(length);
        return;
    }
    const int32_t d = DayIndex(clock);
    // Without a usable day the outputs are not written, but the index still moves past the
    // operands.
    if (d < 0)
    {
        f.IncIndex(length);
        return;
    }

    // Hour angle in hundredths of a degree.
    const int32_t t =
        static_cast<int16_t>(Divide((kSunEquationOfTime[d] + 100 * clock[kClockMinute]) * 15 -
                                        60 * (longitude + 1500 * Divide(offset, 60)),
                                    60) &
                             0xFFFF);
    // An hour is 1500 hundredths of a degree, counted from noon: 14 o'clock gives 500 * (42 - 36)
    // = 3000. The minutes, the equation of time, the longitude and the offset are already in t.
    const int32_t hourAngle =
        Divide(clock[kClockSecond] * 1500, 3600) + 500 * (3 * clock[kClockHour] - 36) + t;

    int32_t cosLatitude = kOne;
    int32_t sinLatitude = 0;
    // At the poles the exact values are set without the tables.
    if (latitude == kRightAngle || latitude == -kRightAngle)
    {
        cosLatitude = 0;
        sinLatitude = latitude == kRightAngle ? kOne : -kOne;
    }
    else if (latitude != 0)
    {
        // SunTrigonometric takes angles from 0 to 36000, so a latitude of -4500 becomes 31500.
        const uint32_t angle =
            static_cast<uint32_t>(latitude < 0 ? latitude + kFullTurn : latitude);
        cosLatitude = SunTrigonometric(angle, SunKind::Cosine);
        sinLatitude = SunTrigonometric(angle, SunKind::Sine);
    }
    // Brings the hour angle into the range of SunTrigonometric. Above a full turn the angle is
    // mirrored, which leaves the cosine unchanged: 40000 becomes 32000, with the cosine of 4000.
    int32_t reduced = hourAngle;
    if (hourAngle >= -kFullTurn && hourAngle < 0)
        reduced = hourAngle + kFullTurn;
    else if (hourAngle < -kFullTurn)
        reduced = hourAngle + 2 * kFullTurn;
    else if (hourAngle > kFullTurn)
        reduced = 2 * kFullTurn - hourAngle;
    const int32_t cosHour =
        SunTrigonometric(static_cast<uint32_t>(reduced) & 0xFFFF, SunKind::Cosine);

    // Elevation.
    const int32_t a = DivideRounded(kSunDeclinationCosine[d] * cosLatitude, 1000);
    int32_t b = cosHour * a;
    b = b + Divide(b, 1000);
    b = DivideRounded(b, 100000);
    const int32_t c = DivideRounded(kSunDeclinationSine[d] * sinLatitude, kOne);
    // Rounding can carry the sum past 10000, hence the limit.
    int32_t e = SunArcsine(Clamp(b + c, -kOne, kOne));
    // Exactly 90 degrees becomes 89.99, so the cosine used as divisor below comes from fine sine
    // entry 1, not entry 0.
    if (e == kRightAngle)
        e = kRightAngle - 1;
    else if (e == -kRightAngle)
        e = -(kRightAngle - 1);
    int32_t cosElevation =
        SunTrigonometric(static_cast<uint32_t>(e < 0 ? e + kFullTurn : e), SunKind::Cosine);
    // The fine sines never give 0; a cosine of 0 from elsewhere must not divide.
    if (cosElevation == 0)
        cosElevation = 1;

    // Azimuth from its cosine.
    const int32_t p = DivideRounded(kSunDeclinationSine[d] * cosLatitude, 100);
    const int32_t fullF = Divide(kSunDeclinationCosine[d] * sinLatitude, 100);
    // cosHour * fullF could reach 10^10 and overflow, so fullF is split into hundreds and a rest,
    // multiplied separately: 123456 becomes 1234 and 56.
    const int32_t g = Divide(fullF, 100);
    const int32_t h = fullF - 100 * g;
    const int32_t q = Divide(cosHour * g + Divide(cosHour * h, 100), 100);
    const int32_t y = Clamp(Divide((p - q) * 100, cosElevation), -kOne, kOne);
    // Maps -10000..10000 to the indices 0..2000, with 1000 for a cosine of 0.
    const int32_t u = kSunArccosine[Divide(y, 10) + 1000];
    const int32_t v = FineArcsine(y);
    // Averages two readings of one angle, since the arccosine is 90 degrees less the arcsine: for
    // y = 5000, (6000 - 3000 + 9000) / 2 = 6000.
    int32_t z = (u - v + kRightAngle) >> 1;
    // The arccosine cannot tell the two sides of the meridian apart, so the sign of the hour angle
    // decides. With 6000 and an hour angle of 0 or more, z becomes 30000 and then -6000, which
    // fits a signed word.
    if (hourAngle >= 0)
        z = kFullTurn - z;
    if (z > kFullTurn / 2)
        z -= kFullTurn;

    if (m_elevation)
    {
        f.ecrit_s16_ext(kFirstOutput, static_cast<uint32_t>(e) & 0xFFFF);
        f.ecrit_s16_ext(kSecondOutput, static_cast<uint32_t>(z) & 0xFFFF);
    }
    else
        f.ecrit_s16_ext(kFirstOutput, static_cast<uint32_t>(z) & 0xFFFF);
    f.IncIndex(length);
}
} // namespace

int32_t SunTrigonometric(uint32_t angle, SunKind kind)
{
    const int32_t value = static_cast<int32_t>(angle & 0xFFFF);
    int32_t reduced = 0;
    int32_t cosineSign = 1;
    int32_t sineSign = 1;
    // Folds the angle into the first quadrant and keeps the signs apart: 20000 becomes 2000 with
    // both signs negative. Above a full turn the result is 0.
    if (value <= kRightAngle)
        reduced = value;
    else if (value <= 2 * kRightAngle)
    {
        reduced = 2 * kRightAngle - value;
        cosineSign = -1;
    }
    else if (value <= 3 * kRightAngle)
    {
        reduced = value - 2 * kRightAngle;
        cosineSign = -1;
        sineSign = -1;
    }
    else if (value <= kFullTurn)
    {
        reduced = kFullTurn - value;
        sineSign = -1;
    }
    else
        return 0;
    // The coarse table has eight steps a degree: 4510 gives 36080, so j = 360 and r = 80.
    const uint64_t step = g_MetierFunctions.div_mod(static_cast<uint32_t>(8 * reduced), 100);
    const int32_t j = MetierQuotient(step);
    const int32_t r = MetierRemainder(step);
    if (kind == SunKind::Cosine)
    {
        // Near 90 degrees the cosine is the fine sine of the complement: 8900 reads entry 100.
        // This also keeps j + 1 at 709 or below in the coarse reading.
        if (reduced >= kFineLimit)
            return cosineSign * kSunFineSine[kRightAngle - reduced];
        return cosineSign * Coarse(j, j + 1, r);
    }
    if (reduced < kSunFineEntries - 1)
        return sineSign * kSunFineSine[reduced];
    // sin x = cos(90 degrees - x); at 90 degrees exactly the step's remainder is 0.
    return sineSign * Coarse(720 - j, j < 720 ? 719 - j : 0, r);
}

int32_t SunArcsine(int32_t x)
{
    if (x >= kNearOne)
        return NearOne(x > kOne ? kOne : x);
    if (x <= -kNearOne)
        return -NearOne(x < -kOne ? kOne : -x);
    const int32_t magnitude = std::abs(x);
    const int32_t i = magnitude / 10;
    const int32_t r = magnitude % 10;
    const int32_t low = ArcsineEntry(i);
    // Coarser than FineArcsine: a last digit up to 3 takes the lower entry, a larger one the mean
    // with the next entry, so 4567 averages entries 456 and 457.
    if (r <= 3)
        return x < 0 ? -low : low;
    const int32_t sum = low + ArcsineEntry(i + 1);
    return (x < 0 ? -sum : sum) >> 1;
}

void RunSunPosition(bool elevation)
{
    CSunPosition(elevation).Run();
}
