// Guards the date-format page's rule: the zone follows the four month and Sunday choices, a
// predefined zone sets them, a rule of zeros comes back with its time shift, and a date format
// beyond the three known ones loads as day/month/year.

#include "ihm/dialogs/logic/CIhmFormatDateModel.h"

#include <gtest/gtest.h>

namespace
{

using Model = CIhmFormatDateModel;
using Rule = Model::Rule;

// Zone indices as GetZoneIndex returns them. kOther equals GetPredefinedZoneCount(), so it lies
// just past the predefined zones; a new predefined zone would shift it.
constexpr int kEurope = 0;
constexpr int kUsa = 1;
constexpr int kOther = 2;

TEST(FormatDateModel, ZoneOfTheRule)
{
    struct Case
    {
        const char* name;
        // Six values: time shift, enabled flag, then month and Sunday of the summer change and
        // month and Sunday of the winter change. Months count from 1, and Sunday 5 means the last
        // one.
        Rule rule;
        int zone;
    };
    const Case cases[] = {
        {"last Sunday of March to the last of October", {60, 1, 3, 5, 10, 5}, kEurope},
        {"winter month November", {60, 1, 3, 5, 11, 5}, kOther},
        {"first Sunday of April to the last of October", {60, 1, 4, 1, 10, 5}, kUsa},
        {"the change disabled keeps its zone", {60, 0, 4, 1, 10, 5}, kUsa},
        {"all zeros", {0, 0, 0, 0, 0, 0}, kOther},
    };
    EXPECT_EQ(Model::GetPredefinedZoneCount(), 2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model model;
        model.SetRule(c.rule, 0);
        EXPECT_EQ(model.GetZoneIndex(), c.zone);
    }
}

TEST(FormatDateModel, ChangingAListRederivesTheZone)
{
    // The lists hold 0-based positions while the rule counts from 1, so October is 9 here and 10
    // in the rule. Moving the winter month alone leaves the European rule, and the zone must
    // follow without a call to ChooseZone.
    Model model;
    model.SetRule({60, 1, 3, 5, 10, 5}, 0);
    Model::SFields fields = model.GetFields();
    EXPECT_EQ(fields.winterMonth, 9); // October, 0-based
    fields.winterMonth = 10;          // November
    model.Change(fields);
    EXPECT_EQ(model.GetZoneIndex(), kOther);
}

TEST(FormatDateModel, ChoosingAZone)
{
    struct Case
    {
        const char* name;
        int zone;
        Rule expected;
    };
    const Case cases[] = {
        {"USA", kUsa, {60, 1, 4, 1, 10, 5}},
        {"Europe", kEurope, {60, 1, 3, 5, 10, 5}},
        {"Autres changes nothing", kOther, {60, 1, 2, 3, 11, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model model;
        // This rule matches neither predefined zone, so both predefined choices have to replace
        // all four month and Sunday values.
        model.SetRule({60, 1, 2, 3, 11, 4}, 1);
        model.ChooseZone(c.zone);
        Rule rule{};
        // 9 is no known format; reading 1 back proves that GetRule wrote its second output too.
        u8 format = 9;
        model.GetRule(rule, format);
        EXPECT_EQ(rule, c.expected);
        EXPECT_EQ(format, 1);
    }
}

TEST(FormatDateModel, LoadAndStore)
{
    struct Case
    {
        const char* name;
        Rule in;
        u8 formatIn;
        Rule out;
        u8 formatOut;
        Model::SFields fields;
    };
    // A stored 0 loads as -1, no selection, and goes back as 0. Otherwise each list is the stored
    // value less one: {12, 1, 1, 2} gives {11, 0, 0, 1}. The first value always comes out as 60
    // here, whether 0, 7 or 60 went in.
    const Case cases[] = {
        {"all zeros", {0, 0, 0, 0, 0, 0}, 0, {60, 0, 0, 0, 0, 0}, 0, {0, false, -1, -1, -1, -1}},
        {"format 3 loads as day/month/year",
         {60, 1, 3, 5, 10, 5},
         3,
         {60, 1, 3, 5, 10, 5},
         0,
         {0, true, 2, 4, 9, 4}},
        {"year/month/day, byte 0 not read",
         {7, 1, 12, 1, 1, 2},
         2,
         {60, 1, 12, 1, 1, 2},
         2,
         {2, true, 11, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model model;
        model.SetRule(c.in, c.formatIn);
        EXPECT_EQ(model.GetFields(), c.fields);
        EXPECT_EQ(model.AreRuleControlsEnabled(), c.fields.enabled);
        Rule rule{};
        u8 format = 9;
        model.GetRule(rule, format);
        EXPECT_EQ(rule, c.out);
        EXPECT_EQ(format, c.formatOut);
    }
}

TEST(FormatDateModel, ChangesMarkThePageModifiedOnceInitialised)
{
    Model model;
    model.SetRule({60, 1, 3, 5, 10, 5}, 0);
    Model::SFields fields = model.GetFields();
    fields.dateFormat = 1;
    model.Change(fields); // while the page opens
    EXPECT_FALSE(model.IsModified());
    model.SetInitialised();
    // Choosing kOther imposes no rule, so the flag comes from the choice itself. The earlier
    // Change left no trace because SetInitialised had not been called.
    model.ChooseZone(kOther);
    EXPECT_TRUE(model.IsModified());
}

} // namespace
