// Guards every screen of the front panel in every language against the dumps written by hand
// from the templates and the language texts (tests/data/simulator/panel/screens_<language>.txt):
// a text, name or value drawn at the wrong place, in the wrong format or past its field, a
// cursor on the wrong field, or a screen whose template lost an element.
#include "PanelTestSupport.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

/// The dumps of one language by screen number, from its file: "screen N" then the dump.
std::map<int, std::string> ReadDumps(const std::string& language)
{
    std::ifstream in(std::string(J9_TEST_DATA_DIR) + "/simulator/panel/screens_" + language +
                     ".txt");
    std::map<int, std::string> dumps;
    std::string line;
    int screen = -1;
    while (std::getline(in, line))
    {
        if (line.rfind("screen ", 0) == 0)
            screen = std::stoi(line.substr(7));
        else if (screen >= 0 && !line.empty())
            dumps[screen] += line + '\n';
    }
    return dumps;
}

void PutAddress(SInterfVariables& v, std::size_t at, uint32_t address)
{
    for (int i = 0; i < 4; ++i)
        v.IS160_ProgNormal[at + static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(address >> (8 * i));
}

/// Appends an instruction to the program; returns the offset of its first operand.
std::size_t AddInstruction(SInterfVariables& v, bool ladder, std::size_t& end, uint8_t code,
                           uint8_t block)
{
    const std::size_t at = end;
    v.IS160_ProgNormal[at] = code;
    v.IS160_ProgNormal[at + 1] = block;
    end = at + 3 +
          CSimuHandlerTable::OperandLength(ladder ? SimuBuild::Ladder : SimuBuild::Fbd, code);
    v.IS160_ProgNormal[end] = 0;
    return at + 3;
}

/// The controller every screen is drawn on: its identity, inputs and outputs, cartridge and
/// error.
void SetUpController(SInterfVariables& v)
{
    uint8_t* e = v.IS131_Eeprom;
    std::memcpy(e, "J9-CPU-12   ", 12);
    e[20] = 3;
    e[21] = 12;
    e[59] = 1;
    e[60] = 22;
    e[61] = 200;
    e[23] = 8;
    e[24] = 4;
    e[25] = 2;
    std::memcpy(e + 73, "J9-EXT-IO8  ", 12);
    e[95] = 2;
    e[93] = 8;
    e[94] = 6;
    std::memcpy(e + 106, "J9-EXT-AN4  ", 12);
    e[128] = 1;
    e[126] = 4;
    e[127] = 0;
    v.IS135_In_1_8 = 0x05;
    v.IS135_In_9_G = 0x04;
    v.IS143_Out_1_8 = 0x02;
    v.IS180_Cartouche = 0x23;
    v.IS175_Erreur = 42;
}

// Parameter records: a dated event with a year, one of every year, one of every month, and a
// weekly event.
const std::vector<uint8_t> kWithYear = {0, 1, 0x41, 7, 3, 25, 8, 30, 0};
const std::vector<uint8_t> kEveryYear = {0, 1, 0x02, 0, 12, 24, 18, 0, 0};
const std::vector<uint8_t> kEveryMonth = {0, 1, 0x03, 0, 0, 1, 12, 0, 0};
const std::vector<uint8_t> kWeekly = {0, 0, 1, 0xC4, 0x03, 0x1F, 7, 15};

/// A time switch (FBD, block 5) or ladder clock (block 9) with that record.
std::function<void(SInterfVariables&)> Clock(const std::vector<uint8_t>& record, bool ladder,
                                             uint8_t textSet = 0)
{
    return [record, ladder, textSet](SInterfVariables& v)
    {
        std::size_t end = 0;
        const std::size_t at = AddInstruction(v, ladder, end, ladder ? 155 : 29, ladder ? 9 : 5);
        PutAddress(v, at + 2, CSimuAddressMap::kParamBase);
        std::memcpy(v.IS162_ParamNormal, record.data(), record.size());
        v.IS156_TableConf2[215] = textSet;
    };
}

/// An on/off delay (FBD block 3, delays 150 and 20) or a ladder timer of kind 1 (block 4,
/// first preset 75); with `second`, a cam (FBD block 12) or a ladder counter (block 7) after it.
std::function<void(SInterfVariables&)> Timer(bool ladder, bool second = false)
{
    return [ladder, second](SInterfVariables& v)
    {
        std::size_t end = 0;
        const std::size_t at = AddInstruction(v, ladder, end, ladder ? 175 : 6, ladder ? 4 : 3);
        auto word = [&](int operand, int index, int16_t value)
        {
            PutAddress(v, at + static_cast<std::size_t>(operand),
                       CSimuAddressMap::kMotsBase + 2u * static_cast<uint32_t>(index));
            v.IS161_Mots[2 * index] = static_cast<uint8_t>(value);
            v.IS161_Mots[2 * index + 1] = static_cast<uint8_t>(value >> 8);
        };
        if (ladder)
        {
            word(18, 10, 75);
            PutAddress(v, at + 46, CSimuAddressMap::kParamBase);
            v.IS162_ParamNormal[1] = 1;
        }
        else
        {
            word(14, 10, 150);
            word(18, 11, 20);
        }
        if (second)
            AddInstruction(v, ladder, end, ladder ? 152 : 82, ladder ? 7 : 12);
    };
}

std::function<void(SInterfVariables&)> Cam()
{
    return [](SInterfVariables& v)
    {
        std::size_t end = 0;
        const std::size_t at = AddInstruction(v, false, end, 82, 12);
        PutAddress(v, at + 30, CSimuAddressMap::kParamBase + 8);
        const uint8_t record[] = {0, 3, 0x81, 0x0F, 0xFF};
        std::memcpy(v.IS162_ParamNormal + 8, record, sizeof record);
    };
}

std::function<void(SInterfVariables&)> Input()
{
    return [](SInterfVariables& v)
    {
        std::size_t end = 0;
        AddInstruction(v, false, end, 35, 2);
    };
}

std::function<void(SInterfVariables&)> TextSet(uint8_t set)
{
    return [set](SInterfVariables& v) { v.IS156_TableConf2[215] = set; };
}

std::function<void(SInterfVariables&)> Password(uint8_t attempts = 0, uint8_t countdown = 0)
{
    return [attempts, countdown](SInterfVariables& v)
    {
        v.IS156_TableConf2[206] = 0x34;
        v.IS156_TableConf2[207] = 0x12;
        v.IS185_Fabrium[0] = attempts;
        v.IS185_Fabrium[1] = countdown;
    };
}

constexpr int kNoKey = 0;

struct Case
{
    int screen;
    bool ladder;
    std::function<void(SInterfVariables&)> setUp; ///< may be empty
    int start;                                    ///< the state the keys start from
    std::vector<int> keys;                        ///< each pressed, then the idle passes
    int lastKey = -1;  ///< pressed last and drawn at once, before any idle pass
    int thenState = 0; ///< set afterwards (with the field cursor on field 0), then drawn
};

std::vector<Case> Cases()
{
    return {
        {3, false, {}, 1, {}},
        {4, false, {}, 5, {}},
        {5, false, {}, 4, {}},
        {6, false, {}, 7, {}},
        {7, false, {}, 6, {}},
        {8, false, {}, 18, {}},
        {9, false, {}, 27, {}},
        {10, false, {}, 232, {}},
        {11, false, {}, 233, {}},
        {12, false, {}, 233, {kKeyOk}},
        {13, false, {}, 235, {kKeyOk}},
        {14, false, {}, 237, {kKeyOk}},
        {15, false, Password(), 20, {kNoKey}},
        {16, false, Password(), 20, {kNoKey, kKeyPlus, kKeyOk}},
        {17, false, Password(5, 40), 20, {kNoKey}},
        {18, false, {}, 243, {kKeyOk}},
        {19, false, {}, 240, {}},
        {20, false, {}, 303, {}},
        {21, false, {}, 304, {}},
        {22, false, {}, 20, {kNoKey, kKeyOk}, kKeyOk},
        {23, false, {}, 306, {}},
        {24, false, {}, 311, {}},
        {25, false, {}, 20, {kNoKey, kKeyPlus, kKeyOk}, kKeyOk},
        {26, false, {}, 313, {}},
        {27, false, {}, 242, {kKeyOk}},
        {28, false, {}, 33, {}},
        {29, false, Timer(false), 8, {kKeyOk}},
        {30, false, Clock(kWithYear, false), 8, {kKeyOk, kKeyMinus, kKeyOk}},
        {31, false, Clock(kWithYear, false), 8, {kKeyOk}},
        {32, false, Clock(kWithYear, false, 1), 8, {kKeyOk}},
        {33, false, Clock(kWithYear, false, 2), 8, {kKeyOk}},
        {34, false, Clock(kEveryYear, false), 8, {kKeyOk}},
        {35, false, Clock(kEveryYear, false, 1), 8, {kKeyOk}},
        {36, false, Clock(kEveryMonth, false), 8, {kKeyOk}},
        {37, false, Clock(kWeekly, false), 8, {kKeyOk}},
        {38, false, Cam(), 8, {kKeyOk}},
        {39, false, {}, 240, {kKeyOk}},
        {40, false, TextSet(1), 240, {kKeyOk}},
        {41, false, TextSet(2), 240, {kKeyOk}},
        {42, false, {}, 308, {}},
        {43, false, {}, 314, {}},
        {44, false, Timer(false, true), 8, {kKeyOk, kKeyOk, kKeyPlus}},
        {45, false, Input(), 8, {kKeyOk}},
        {46, true, Timer(true), 8, {kKeyOk}},
        {47, true, Clock(kWithYear, true), 8, {kKeyOk, kKeyMinus, kKeyOk}},
        {48, true, Clock(kWithYear, true), 8, {kKeyOk}},
        {49, true, Clock(kWithYear, true, 1), 8, {kKeyOk}},
        {50, true, Clock(kWithYear, true, 2), 8, {kKeyOk}},
        {51, true, Clock(kEveryYear, true), 8, {kKeyOk}},
        {52, true, Clock(kEveryYear, true, 1), 8, {kKeyOk}},
        {53, true, Clock(kEveryMonth, true), 8, {kKeyOk}},
        {54, true, Clock(kWeekly, true), 8, {kKeyOk}},
        // No transition reaches the screen of state 448; it is drawn for the timer's block.
        {55, true, Timer(true), 8, {kKeyOk}, -1, 448},
        {56, true, Timer(true, true), 8, {kKeyOk, kKeyOk, kKeyPlus}},
    };
}

const char* const kLanguageFiles[kPanelLanguageCount] = {"french", "english", "german", "spanish",
                                                         "italian"};

TEST(PanelScreenDumps, EveryScreenOfEveryLanguageMatchesItsDump)
{
    for (int language = 0; language < kPanelLanguageCount; ++language)
    {
        const std::map<int, std::string> dumps = ReadDumps(kLanguageFiles[language]);
        for (const Case& c : Cases())
        {
            SCOPED_TRACE(testing::Message() << kLanguageFiles[language] << " screen " << c.screen);
            PanelHarness h(language, c.ladder);
            SetUpController(*h.vars);
            if (c.setUp)
                c.setUp(*h.vars);
            h.vars->Etat_courant = static_cast<uint16_t>(c.start);
            for (int key : c.keys)
                h.Press(static_cast<uint8_t>(key));
            if (c.lastKey >= 0)
                h.Press(static_cast<uint8_t>(c.lastKey), 0);
            if (c.thenState != 0)
            {
                h.vars->Etat_courant = static_cast<uint16_t>(c.thenState);
                h.vars->DC65_Curseur = 0x80;
            }
            h.Draw();
            const auto expected = dumps.find(c.screen);
            ASSERT_NE(expected, dumps.end());
            EXPECT_EQ(CPanelLcd::Dump(*h.vars), expected->second);
        }
    }
}

} // namespace
