// Guards the input and output blocks: the cut-off frequency list of the filtered analogue input
// and its text, the value ranges of the analogue inputs, the constant's signed value, and the
// supervision address that a paste clears while a project file keeps it.
#include "../../templates/FctTypeFixture.h"

#include "base/CBaseBuffer.h"
#include "fct/blocks/io/CFctFbdOutSupervision.h"
#include "fct/blocks/io/FctCutoffFrequencies.h"

namespace
{

// StoreBlock's bytes begin with an object header that is skipped here, because Serialize is handed
// only what follows it.
constexpr std::ptrdiff_t kHeaderBytes = 10;

using FctInputOutputTest = FctTypeTest;

// Entry i of the list is ln(256 / (i + 1)) x 1000 / (2 pi 10), so it runs from the highest
// frequency down and ends at i = 254; one step further, ln(256 / 256) would give 0 Hz.
TEST_F(FctInputOutputTest, CutoffListAtTenMillisecondsTimesOne)
{
    // The list builder takes no cycle time as an argument but reads it from the active project,
    // which therefore has to be set before the call.
    FctSetActiveProject(&project);
    std::vector<std::string> list;
    double minimum = -1;
    double maximum = -1;
    FctBuildCutoffFrequencyList(list, minimum, maximum);
    ASSERT_EQ(list.size(), 255u);
    // ln(256) x 1000 / (2 pi 10) = 88.25; ln(256 / 255) x 1000 / (2 pi 10) = 0.062.
    EXPECT_EQ(list.front(), "88.25");
    EXPECT_EQ(list[1], "77.22") << "ln(128) x 1000 / (20 pi)";
    EXPECT_EQ(list.back(), "0.06");
    EXPECT_EQ(Utf8(FctFormatCutoffRange(minimum, maximum)), "(0.06 à 88.25)");

    // A zero factor would put a zero in the divisor, so there is no list to build. The range still
    // holds the bounds of the first call, so the zeros expected below show that it is overwritten
    // rather than left alone.
    project.cycleFactor = 0;
    list.clear();
    FctBuildCutoffFrequencyList(list, minimum, maximum);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
}

TEST_F(FctInputOutputTest, FilteredAnalogueInputText)
{
    const std::unique_ptr<CFctBase> block = Make(34);
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Connexion électrique à l'entrée : Potentiomètre") << "no project";

    FctSetActiveProject(&project);
    struct Case
    {
        s32 coefficient;
        s32 connection;
        const char* expected;
    };
    // Coefficient c shows entry c of the cut-off list: 0 gives 88.25 and 254 the last entry, 0.06.
    // 255 shows the same 0.06, while 256 and -1 drop the frequency line altogether. An unknown
    // connection such as 7 keeps its label with nothing after it.
    const Case cases[] = {
        {255, 1, "Connexion électrique à l'entrée : Potentiomètre\nFréquence de coupure : 0.06 Hz"},
        {254, 0, "Connexion électrique à l'entrée : 0 - 10 V\nFréquence de coupure : 0.06 Hz"},
        {0, 7, "Connexion électrique à l'entrée : \nFréquence de coupure : 88.25 Hz"},
        {256, 1, "Connexion électrique à l'entrée : Potentiomètre"},
        {-1, 1, "Connexion électrique à l'entrée : Potentiomètre"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.coefficient);
        block->SetParam(1, c.coefficient);
        block->SetParam(2, c.connection);
        // The string still holds the previous row's text, so an exact match also shows that
        // GetParamText replaces its contents instead of appending.
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST_F(FctInputOutputTest, ValueRangesOfTheInputTypes)
{
    struct Case
    {
        u16 type;
        s16 minimum;
        s16 maximum;
    };
    const Case cases[] = {{33, 0, 1023},      {34, 0, 1023},       {88, 0, 1023},
                          {99, 0, 4095},      {35, -32768, 32767}, {60, -32768, 32767},
                          {49, -32768, 32767}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<CFctBase> block = Make(c.type);
        // 7 is not a bound of any row, so a range the block leaves untouched can be told from one
        // it sets.
        s16 minimum = 7;
        s16 maximum = 7;
        block->GetValueRange(0, &minimum, &maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
        if (c.maximum != 32767)
        {
            minimum = 7;
            maximum = 7;
            block->GetValueRange(1, &minimum, &maximum);
            EXPECT_EQ(minimum, 7) << "other values keep the caller's range";
            EXPECT_EQ(maximum, 7);
        }
    }
}

TEST_F(FctInputOutputTest, ParameterTextsOfTheInputs)
{
    const std::unique_ptr<CFctBase> constant = Make(49);
    // The setpoint is a 32-bit field, but its low 16 bits are shown as a signed number: 65535 is
    // 0xFFFF, which reads as -1.
    constant->GetSetpointLinks(0)->programmed = 65535;
    std::string text;
    constant->GetParamText(text);
    EXPECT_EQ(text, "Valeur de la constante : -1");

    const std::unique_ptr<CFctBase> filtered = Make(36);
    filtered->SetParam(1, 12);
    filtered->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Durée de filtrage : 12 x cycle de base (ms)");

    const std::unique_ptr<CFctBase> analogue = Make(33);
    analogue->SetParam(1, 1);
    analogue->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Connexion électrique à l'entrée : Potentiomètre");

    const std::unique_ptr<CFctBase> key = Make(51);
    key->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Pas de paramètres");

    const std::unique_ptr<CFctBase> inputs = Make(95);
    // The parameter is the first address of a group of eight, so 9 gives 9 to 9 + 7 = 16. For this
    // type 25 already names no group.
    for (auto [address, range] : {std::pair{1, "1-8"}, {9, "9-16"}, {17, "17-24"}, {25, "?"}})
    {
        inputs->SetParam(0, address);
        inputs->GetParamText(text);
        EXPECT_EQ(Utf8(text), std::string("Plage d'adresse des entrées\n") + range);
    }
}

TEST_F(FctInputOutputTest, APastedSupervisionBlockComesWithoutAddress)
{
    const std::unique_ptr<CFctBase> block = Make(96);
    block->SetParam(0, 33);
    // The same purpose is used for writing and for reading, so the test fixes the result of the
    // round trip, not which side drops the address.
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> stored = StoreBlock(*block, purpose);
        const std::unique_ptr<CFctBase> read = Make(96);
        CReadStream stream(std::vector<u8>(stored.begin() + kHeaderBytes, stored.end()), purpose, 3,
                           32);
        read->Serialize(stream.Get());
        std::string text;
        read->GetParamText(text);
        if (purpose == CBaseBuffer::kPurposeFile)
        {
            EXPECT_EQ(read->GetParam(0), 33);
            EXPECT_EQ(text, "Plage d'adresse des sorties\n33-40");
        }
        else
        {
            EXPECT_EQ(read->GetParam(0), 0);
            EXPECT_EQ(text, "Plage d'adresse des sorties\n?");
        }
    }
}

} // namespace
