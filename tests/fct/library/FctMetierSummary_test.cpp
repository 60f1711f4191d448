// Guards the summary of a library block: lines for list, numeric and choice items read from a
// plug-in's parameter description, whose counts must never walk past the description's tables,
// and the block-face sizes a plug-in gives that are refused.

#include "fct/library/FctMetierSummary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

namespace
{

/// Block values by 0-based parameter and setpoint index; a missing index has no value.
struct Values
{
    std::map<int, s32> parameters;
    std::map<int, s32> setpoints;
    int calls = 0;

    FctMetierValueLookup Lookup()
    {
        return [this](int parameter, int setpoint) -> std::optional<s32> {
            ++calls;
            const auto& table = parameter >= 0 ? parameters : setpoints;
            const auto found = table.find(parameter >= 0 ? parameter : setpoint);
            if (found == table.end())
                return std::nullopt;
            return found->second;
        };
    }
};

std::unique_ptr<SDescParamMetier> EmptyDescription()
{
    auto description = std::make_unique<SDescParamMetier>();
    std::memset(description.get(), 0, sizeof *description);
    return description;
}

} // namespace

TEST(FctMetierSummary, NumericItemBoundToParameterOne)
{
    auto description = EmptyDescription();
    description->numericCount = 1;
    std::strcpy(description->numerics[0].label, "PA01_Seuil");
    description->numerics[0].parameter = 1;
    Values values;
    values.parameters[0] = 12;
    EXPECT_EQ(FctMetierDescriptionSummary(*description, values.Lookup()), "Seuil : 12\n");
}

TEST(FctMetierSummary, ListNumericAndChoiceLinesInThatOrder)
{
    auto description = EmptyDescription();
    description->choiceCount = 1;
    std::strcpy(description->choices[0].label, "PA03_Mode");
    description->choices[0].setpoint = 2; // setpoint output 2, index 1
    description->choices[0].choices[0] = {1, "Lent"};
    description->choices[0].choices[1] = {2, "Rapide"};
    description->listCount = 1;
    std::strcpy(description->lists[0].label, "PA10_Heures");
    description->lists[0].parameter = 2; // parameters 2, 3, 4: indexes 1 to 3
    description->lists[0].valueCount = 3;
    description->numericCount = 1;
    std::strcpy(description->numerics[0].label, "PA2_Delai");
    description->numerics[0].setpoint = 1;

    Values values;
    values.parameters = {{0, 99}, {1, 5}, {2, 6}, {3, 7}, {4, 98}};
    values.setpoints = {{0, 30}, {1, 2}};
    EXPECT_EQ(FctMetierDescriptionSummary(*description, values.Lookup()),
              "Heures : 5 : 6 : 7\n"
              "Delai : 30\n"
              "Mode : Rapide\n");
}

TEST(FctMetierSummary, ItemNames)
{
    struct Case
    {
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        {"PA01_Seuil", "Seuil"}, {"PA_2_Haut_Bas", "Haut_Bas"}, {"Niveau", "Niveau"},
        {"PA", ""},              {"12_Gain", "Gain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FctMetierItemName(c.label, std::strlen(c.label) + 1), c.shown);
    }
    // A name filling its field without a terminator stops at the field's end.
    char full[8];
    std::memcpy(full, "PA1_ABCD", 8);
    EXPECT_EQ(FctMetierItemName(full, sizeof full), "ABCD");
}

TEST(FctMetierSummary, CountsPastTheTablesAreClamped)
{
    auto description = EmptyDescription();
    description->choiceCount = 255;
    description->listCount = 200;
    description->numericCount = 21;
    description->textCount = 255;
    description->secondTextCount = 255;
    for (int i = 0; i < kDescParamEntries; ++i)
    {
        std::strcpy(description->lists[i].label, "L");
        std::strcpy(description->numerics[i].label, "N");
        std::strcpy(description->choices[i].label, "C");
    }
    Values values;
    const std::string text = FctMetierDescriptionSummary(*description, values.Lookup());
    // 20 list lines "L\n", 20 numeric lines "N : \n", 20 choice lines "C : \n".
    std::string expected;
    for (int i = 0; i < 20; ++i)
        expected += "L\n";
    for (int i = 0; i < 20; ++i)
        expected += "N : \n";
    for (int i = 0; i < 20; ++i)
        expected += "C : \n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(values.calls, 0); // no item is bound to a parameter or setpoint
}

TEST(FctMetierSummary, ReferenceTextRules)
{
    struct Case
    {
        u32 hasOwnPage;
        u32 longSummary;
        bool shortForm;
        bool hasMany;
        bool inText;
        bool beside;
    };
    const Case cases[] = {
        // The library's own text: the reference only in the short form when it asks for it.
        {1, 1, true, false, true, true},
        {1, 1, false, true, false, false},
        {1, 0, true, true, false, false},
        // The description's lines: never in the text; beside the block when it has many.
        {0, 1, true, true, false, true},
        {0, 1, true, false, false, false},
        {0, 0, false, true, false, false},
        {2, 1, true, true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hasOwnPage << c.longSummary << c.shortForm
                                        << c.hasMany);
        const SInitMetier init{0, c.hasOwnPage, c.longSummary};
        EXPECT_EQ(FctMetierReferenceInText(init, c.shortForm), c.inText);
        EXPECT_EQ(FctMetierReferenceBeside(init, c.shortForm, c.hasMany), c.beside);
    }
}

TEST(FctMetierSummary, AFaceSizeMustBeUpright)
{
    struct Case
    {
        const char* name;
        RECT face;
        bool usable;
    };
    const Case cases[] = {
        {"empty", RECT{}, true},
        {"the whole 16-bit range", RECT{-32768, -32768, 32767, 32767}, true},
        {"right left of left", RECT{10, 0, 9, 5}, false},
        {"bottom above top", RECT{0, 10, 5, 9}, false},
        {"right past the range", RECT{0, 0, 32768, 5}, false},
        {"left before the range", RECT{-32769, 0, 5, 5}, false},
        {"top before the range", RECT{0, -32769, 5, 5}, false},
        {"bottom past the range", RECT{0, 0, 5, 32768}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FctMetierFaceIsPlausible(c.face), c.usable);
    }
}

TEST(FctMetierSummary, SlotCountIsByteThirtyNineOfTheFunctionRecord)
{
    unsigned char bytes[sizeof(SFonctionMetier)] = {};
    bytes[38] = 7;
    bytes[39] = 3;
    bytes[40] = 9;
    SFonctionMetier record;
    std::memcpy(&record, bytes, sizeof record);
    EXPECT_EQ(FctMetierSlotCount(record), 3);
}
