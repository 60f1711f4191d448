// Guards the gain page's numbers: read and written as signed 16-bit words (-1 when absent), B = 0
// refused with 37072, an upper limit below the lower one refused with 37233 while equal limits
// pass, and the lock byte.

#include "ihm/params/logic/CIhmGainModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

// P1 to P5 map in this order to values[0] to values[4]; the upper limit comes before the lower
// one.
std::unique_ptr<FCTMET_DES_PARAM> GainRecord(int a, int b, int c, int upper, int lower)
{
    return ParamRecord({{"P1", a}, {"P2", b}, {"P3", c}, {"P4", upper}, {"P5", lower}});
}

TEST(CIhmGainModel, ReadsAndWritesSignedWords)
{
    // Only the low word counts: 0xFFFF reads as -1, and 0x18000 leaves 0x8000, which is -32768.
    auto record = GainRecord(0xFFFF, 3, 0x18000, 32767, -32768);
    record->locked = 1;
    CIhmGainModel model;
    model.Load(*record);
    EXPECT_EQ(model.values, (std::array<int, 5>{-1, 3, -32768, 32767, -32768}));
    EXPECT_FALSE(model.modificationAllowed);

    // Only 40000 does not fit a signed word; it is stored as 40000 - 65536 = -25536.
    model.values = {2, -7, 40000, 100, -100};
    model.modificationAllowed = true;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 2);
    EXPECT_EQ(record->params[1].value, -7);
    EXPECT_EQ(record->params[2].value, -25536);
    EXPECT_EQ(record->params[3].value, 100);
    EXPECT_EQ(record->params[4].value, -100);
    EXPECT_EQ(record->locked, 0);
}

TEST(CIhmGainModel, AMissingNumberReadsMinusOneAndIsNotWritten)
{
    auto record = ParamRecord({{"P1", 4}, {"P2", 2}});
    CIhmGainModel model;
    model.Load(*record);
    EXPECT_EQ(model.values, (std::array<int, 5>{4, 2, -1, -1, -1}));
    // The record has no P4, so this value has nowhere to go; the entry after P2 must stay unused.
    model.values[CIhmGainModel::kUpper] = 9;
    model.Store(*record);
    EXPECT_EQ(record->params[2].name, nullptr);
}

TEST(CIhmGainModel, Checks)
{
    struct Case
    {
        const char* name;
        int b, upper, lower;
        // The message number each check should return, with 0 for accepted.
        unsigned denominator, limits;
    };
    const Case cases[] = {
        {"valid", 1, 20, 10, 0, 0},        {"B zero", 0, 20, 10, 37072, 0},
        {"B negative", -1, 20, 10, 0, 0},  {"upper below lower", 1, 10, 20, 0, 37233},
        {"equal limits", 1, 10, 10, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmGainModel model;
        // The first and third numbers stay fixed, so only the divisor and the limits decide the
        // outcome.
        model.Load(*GainRecord(1, c.b, 0, c.upper, c.lower));
        EXPECT_EQ(model.CheckDenominator(), c.denominator);
        // The two checks are independent: B = 0 leaves the limits accepted, and limits of 10 over
        // 20 leave the denominator accepted.
        EXPECT_EQ(model.CheckLimits(), c.limits);
    }
}

} // namespace
