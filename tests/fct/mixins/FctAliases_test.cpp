// Guards the aliases of sent values: a wrong accent, a blank kept, a taken alias reused or a
// search for a free counter that never ends would give a communication module two values of one
// name or hang the value dialog.

#include "fct/mixins/FctAliases.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

TEST(FctAliases, LabelGivesAliasWithoutBlanksAndAccents)
{
    struct Case
    {
        const char* label;
        const char* alias;
    };
    const Case cases[] = {
        {"Niveau cuve \xE9t\xE9 2", "Niveau-cuve-ete-2"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQ"},
        {"Stra\xDF" "e", "Strasse"},
        // The sharp s lengthens the text past 17 characters: the alias is cut again.
        {"AAAAAAAAAAAAAAAA\xDF", "AAAAAAAAAAAAAAAAs"},
        {"\xC0\xC7\xC9\xCE\xD1\xD6\xDC\xDD\xA5\xE5\xE7\xEB\xEF\xF1\xF5\xFC\xFF",
         "ACEINOUYYaceinouy"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FctAliasFromLabel(c.label), c.alias);
        std::string alias;
        EXPECT_TRUE(FctMakeUniqueAlias(alias, c.label, 1, 5, {}));
        EXPECT_EQ(alias, c.alias);
    }
}

TEST(FctAliases, TakenAliasGetsCounterAfterFourteenCharacters)
{
    const std::string label = "ABCDEFGHIJKLMNOPQRST";
    std::vector<SFctAliasValue> values = {{2, 5, "ABCDEFGHIJKLMNOPQ"}};
    std::string alias;
    ASSERT_TRUE(FctMakeUniqueAlias(alias, label, 1, 5, values));
    EXPECT_EQ(alias, "ABCDEFGHIJKLMN000");

    values.push_back({3, 5, "ABCDEFGHIJKLMN000"});
    ASSERT_TRUE(FctMakeUniqueAlias(alias, label, 1, 5, values));
    EXPECT_EQ(alias, "ABCDEFGHIJKLMN001");

    // A short label keeps all of itself before the counter.
    values.push_back({2, 6, "Temp"});
    ASSERT_TRUE(FctMakeUniqueAlias(alias, "Temp", 1, 5, values));
    EXPECT_EQ(alias, "Temp000");
}

TEST(FctAliases, OwnValueDoesNotTakeItsAlias)
{
    const std::vector<SFctAliasValue> values = {{1, 5, "Pression"}, {4, 2, "Debit"}};
    EXPECT_TRUE(FctIsAliasFree("Pression", 1, 5, values));
    // The same block's other value (another data type) holds it.
    EXPECT_FALSE(FctIsAliasFree("Pression", 1, 2, values));
    EXPECT_FALSE(FctIsAliasFree("Debit", 1, 5, values));
    EXPECT_TRUE(FctIsAliasFree("debit", 1, 5, values));
    EXPECT_TRUE(FctIsAliasFree("", 4, 5, values));
}

TEST(FctAliases, EveryCounterTakenEndsTheSearch)
{
    std::vector<SFctAliasValue> values = {{2, 5, "Niveau"}};
    for (int n = 0; n <= 999; ++n)
    {
        char alias[32];
        std::snprintf(alias, sizeof alias, "Niveau%03d", n);
        values.push_back({10 + n, 5, alias});
    }
    std::string alias;
    EXPECT_FALSE(FctMakeUniqueAlias(alias, "Niveau", 1, 5, values));

    values.pop_back();
    ASSERT_TRUE(FctMakeUniqueAlias(alias, "Niveau", 1, 5, values));
    EXPECT_EQ(alias, "Niveau999");
}

TEST(FctAliases, ReservedWordsAreExact)
{
    struct Case
    {
        const char* text;
        bool reserved;
    };
    const Case cases[] = {{"Date", true},   {"date", false}, {"err*", true}, {"err", false},
                          {"ERRN7C", true}, {"WS", true},    {"ws", false},  {"Hour ", false},
                          {"", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FctIsReservedAlias(c.text), c.reserved);
    }
}

TEST(FctAliases, AlphabetsOfAliasAndUnit)
{
    struct Case
    {
        const char* text;
        bool badAlias;
        bool badUnit;
    };
    const Case cases[] = {
        {"", false, false},
        {"Niveau-cuve-2", false, false},
        {"l/h", true, false},
        {"\xB5s", true, false},
        {"$\xA3%.", true, false},
        {"m\xB3", true, true},
        {"a_b", true, true},
        {"a b", true, true},
        {"\xE9t\xE9", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FctHasInvalidAliasChar(c.text), c.badAlias);
        EXPECT_EQ(FctHasInvalidUnitChar(c.text), c.badUnit);
    }
}

} // namespace
