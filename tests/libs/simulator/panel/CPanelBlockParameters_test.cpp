// Guards the block parameter browser: a block that opens on the wrong screen for its kind of
// parameter list, a parameter read from the wrong place of its instruction, a change written
// back to the wrong bytes, parameters that do not wrap, time-switch events that open the screen
// of another mode or date order, ladder timers whose kind does not choose their parameters, and
// counts in a parameter record that would lead outside the controller's memories.
#include "PanelTestSupport.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/panel/PanelCharset.h"
#include "libs/simulator/panel/PanelParamLayouts.h"
#include "libs/simulator/panel/SPanelLanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

// Drives the panel simulator by key presses and checks the LCD text, the screen state and the
// bytes left in memory. The screen tests create a PanelHarness, let a ProgramBuilder write
// instructions, words and parameter records into the harness's variables, then call OpenParameters
// to reach the first block's screen. Builder and harness work on the same SInterfVariables, so the
// program and its records have to be in place before the keys are pressed. The last two tests use
// no keys: they walk the layout and language tables and check sizes and bounds.
constexpr uint16_t kBrowsing = 1u << 6;

/// Builds a program of instructions in the cyclic program, with their words and parameter
/// records, as the loader leaves them.
class ProgramBuilder
{
public:
    // The ladder flag has to match the one given to the PanelHarness, because it picks the table
    // from which Add takes the operand lengths.
    ProgramBuilder(SInterfVariables& v, bool ladder) : m_v(v), m_ladder(ladder) {}

    /// An instruction; returns the offset of its first operand in the program.
    std::size_t Add(uint8_t code, uint8_t block)
    {
        // An instruction is three head bytes (code, block number, 0) followed by its operands. The
        // first one added therefore starts at 0 and its operands at 3, the value returned for Word
        // and Record.
        const std::size_t at = m_end;
        const uint8_t length =
            CSimuHandlerTable::OperandLength(m_ladder ? SimuBuild::Ladder : SimuBuild::Fbd, code);
        m_v.IS160_ProgNormal[at] = code;
        m_v.IS160_ProgNormal[at + 1] = block;
        m_v.IS160_ProgNormal[at + 2] = 0;
        m_end = at + 3 + length;
        // Leaves a zero code after the last instruction. The next Add starts at this same offset
        // and overwrites it, so the program is closed after any number of calls.
        m_v.IS160_ProgNormal[m_end] = 0;
        return at + 3;
    }
    /// Operand `operand` of the instruction at `operands` points at global word `word`, which
    /// holds `value`.
    void Word(std::size_t operands, int operand, int word, int16_t value)
    {
        // The operand argument is a byte offset within the operands, not an index, which is why
        // neighbouring pointers are 4 apart (14 and 18). The word argument is an index of 2-byte
        // words: word 10 lies at kMotsBase + 20.
        Pointer(operands, operand, CSimuAddressMap::kMotsBase + 2u * static_cast<uint32_t>(word));
        m_v.IS161_Mots[2 * word] = static_cast<uint8_t>(value);
        m_v.IS161_Mots[2 * word + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    }
    /// Operand `operand` points at a parameter record at `offset` of the parameter memory.
    void Record(std::size_t operands, int operand, std::size_t offset,
                const std::vector<uint8_t>& bytes)
    {
        Pointer(operands, operand, CSimuAddressMap::kParamBase + static_cast<uint32_t>(offset));
        // Nothing checks the bounds here: the offset plus the record's size must not exceed
        // kParamNormalSize. Records placed at chosen offsets let a test put one flush against the
        // end of the memory.
        std::memcpy(m_v.IS162_ParamNormal + offset, bytes.data(), bytes.size());
    }

private:
    void Pointer(std::size_t operands, int operand, uint32_t address)
    {
        // Stores the address in four bytes, lowest first, whatever the byte order of the host.
        for (int i = 0; i < 4; ++i)
            m_v.IS160_ProgNormal[operands + static_cast<std::size_t>(operand + i)] =
                static_cast<uint8_t>(address >> (8 * i));
    }

    SInterfVariables& m_v;
    bool m_ladder;
    // Offset where the next instruction goes. It starts at 0, so a second builder on the same
    // variables would overwrite the first one's program.
    std::size_t m_end = 0;
};

/// From the start screen to the parameters of the first block: OK, the parameter line, OK.
void OpenParameters(PanelHarness& h)
{
    // Has to be set before the first key, as the walk to state 8 below is checked with this value
    // in place.
    h.vars->IS180_Cartouche = 0x20;
    h.Press(kKeyOk);
    h.Press(kKeyMinus);
    // A failed ASSERT in a helper leaves only the helper, not the test that called it. For this
    // reason the callers check Etat_courant again after the call.
    ASSERT_EQ(h.vars->Etat_courant, 8);
    h.Press(kKeyOk);
}

int16_t WordAt(const SInterfVariables& v, int word)
{
    // The bytes are joined as an int, low byte first, and the cast gives the sign back: 0x9C, 0xFF
    // makes 65436, which becomes -100.
    return static_cast<int16_t>(v.IS161_Mots[2 * word] | v.IS161_Mots[2 * word + 1] << 8);
}

// Follows one edit from start to end: screen 39 has the cursor on the block number, 41 on the
// parameter's name and 43 on its value. OK opens a field for change and a second OK closes it,
// while Plus and Minus move between fields or, in an open field, change it.
TEST(CPanelBlockParameters, AListOfFieldsShowsEditsAndStepsThroughItsParameters)
{
    PanelHarness h; // French
    ProgramBuilder p(*h.vars, false);
    const std::size_t timer = p.Add(6, 3); // on/off delay: delays through operands 14 and 18
    p.Word(timer, 14, 10, 150);
    p.Word(timer, 18, 11, 20);
    OpenParameters(h);
    ASSERT_EQ(h.vars->Etat_courant, 39);
    EXPECT_NE(h.vars->IS163_EtatJ9 & kBrowsing, 0);
    EXPECT_EQ(CPanelLcd::Dump(*h.vars), "|TEMPO ON/OFF      |\n"
                                        "|BLOC   003        |\n"
                                        "        ^^^\n"
                                        "|RETARD ON         |\n"
                                        "|00150             |\n"
                                        "icons:\n");

    h.Press(kKeyMinus); // the parameter's name, a full-line field
    EXPECT_EQ(h.vars->Etat_courant, 41);
    EXPECT_EQ(h.vars->IS144_PosCur & 0x7F, 36);
    EXPECT_EQ(h.vars->IS144_LenCur, 18);
    h.Press(kKeyOk);
    h.Press(kKeyPlus); // the next parameter
    EXPECT_EQ(h.vars->No_Par, 1);
    EXPECT_EQ(h.Line(2), "RETARD OFF        ");
    EXPECT_EQ(h.Line(3), "00020             ");
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 41);

    h.Press(kKeyMinus); // the value
    EXPECT_EQ(h.vars->Etat_courant, 43);
    h.Press(kKeyOk);
    h.Press(kKeyPlus);
    h.Press(kKeyPlus);
    EXPECT_EQ(h.Line(3), "00022             ");
    // The display already shows 22 while the word still holds 20: the edit works on a copy, and
    // the OK below writes it.
    EXPECT_EQ(WordAt(*h.vars, 11), 20); // not before it is validated
    h.Press(kKeyOk);
    EXPECT_EQ(WordAt(*h.vars, 11), 22);
    // The neighbouring delay must be untouched, which shows that the write went through operand 18
    // and not through the first parameter's pointer.
    EXPECT_EQ(WordAt(*h.vars, 10), 150);
    EXPECT_EQ(h.vars->Etat_courant, 43);

    h.Press(kKeyEsc);
    EXPECT_EQ(h.vars->IS163_EtatJ9 & kBrowsing, 0);
    EXPECT_EQ(h.vars->Etat_courant, 4);
}

TEST(CPanelBlockParameters, ParametersWrapBothWays)
{
    struct Case
    {
        const char* name;
        uint8_t start;
        bool next;
        uint8_t expected;
    };
    const Case cases[] = {
        {"next", 1, true, 2},
        {"next after the last", 4, true, 0},
        {"previous", 3, false, 2},
        {"previous before the first", 0, false, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PanelHarness h(1); // English
        ProgramBuilder p(*h.vars, false);
        const std::size_t gain = p.Add(9, 1); // five parameters in the record of operand 10
        // Five words, low byte first: 2, 3, 0, 100 and -100. The last two are the maximum and the
        // minimum, at indexes 3 and 4.
        p.Record(gain, 10, 0, {2, 0, 3, 0, 0, 0, 100, 0, 0x9C, 0xFF});
        OpenParameters(h);
        ASSERT_EQ(h.vars->Etat_courant, 39);
        h.Press(kKeyMinus);
        h.Press(kKeyOk);
        // Set only once the name field is open, so that the single key press that follows starts
        // from the case's parameter. With five parameters, 4 steps on to 0 and 0 steps back to 4.
        h.vars->No_Par = c.start;
        h.Press(c.next ? kKeyPlus : kKeyMinus);
        EXPECT_EQ(h.vars->No_Par, c.expected);
    }
    // The same wrap again by keys alone, this time checking that the name and the value shown
    // belong to the parameter reached.
    PanelHarness h(1);
    ProgramBuilder p(*h.vars, false);
    const std::size_t gain = p.Add(9, 1);
    p.Record(gain, 10, 0, {2, 0, 3, 0, 0, 0, 100, 0, 0x9C, 0xFF});
    OpenParameters(h);
    h.Press(kKeyMinus);
    h.Press(kKeyOk);
    h.Press(kKeyMinus); // the last: the minimum, -100
    EXPECT_EQ(h.Line(2), "MINIMUM           ");
    EXPECT_EQ(h.Line(3), "-00100            ");
    h.Press(kKeyMinus);
    EXPECT_EQ(h.Line(2), "MAXIMUM           ");
    // This format keeps its first column for the sign, so a positive value starts with a blank,
    // unlike the unsigned delay "00150" of the timer.
    EXPECT_EQ(h.Line(3), " 00100            ");
}

TEST(CPanelBlockParameters, TimeSwitchEventsOpenTheScreenOfTheirMode)
{
    PanelHarness h; // French, text set 0
    ProgramBuilder p(*h.vars, false);
    // The record starts at 40: byte 41 counts the dated events, which take 6 bytes each from 42
    // (flags, year, month, day, hour, minute). After them come the weekly count and 5 bytes per
    // weekly event (flags, weeks, weekdays, hour, minute). Thus 0x41, 7, 3, 25, 8, 30 reads ON, 25
    // March 2007, 08:30.
    const std::size_t sw = p.Add(29, 5);
    // Three dated events (with a year, every year, every month), then one weekly event.
    p.Record(sw, 2, 40, {0, 3,    0x41, 7, 3, 25, 8, 30, 0x02, 0,    12,   24, 18,
                         0, 0x03, 0,    0, 1, 12, 0, 1,  0xC4, 0x03, 0x1F, 7,  15});
    OpenParameters(h);
    ASSERT_EQ(h.vars->Etat_courant, 46);
    EXPECT_EQ(CPanelLcd::Dump(*h.vars), "|PROGRAMMATEUR  005|\n"
                                        "                ^^^\n"
                                        "|EVENEMENT 01      |\n"
                                        "|ON  25 MARS       |\n"
                                        "|2007  08 30       |\n"
                                        "icons:\n");

    struct Step
    {
        int state;
        const char* line1;
        const char* line2;
        const char* line3;
    };
    // The states expected after each change of event. Events 2, 3 and 4 each need another screen,
    // and the last step wraps from event 4 to event 1, back on the screen for a date with a year.
    const Step steps[] = {
        {96, "EVENEMENT 02      ", "OFF 24 DECEMBRE   ", "18 00             "},
        {124, "EVENEMENT 03      ", "OFF 01            ", "12 00             "},
        {136, "EVENEMENT 04      ", "ON    07 15       ", "LMMJV--  12---    "},
        {48, "EVENEMENT 01      ", "ON  25 MARS       ", "2007  08 30       "},
    };
    h.Press(kKeyMinus); // the event field
    EXPECT_EQ(h.vars->Etat_courant, 48);
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.state);
        h.Press(kKeyOk);
        EXPECT_EQ(h.vars->Etat_courant, 163);
        h.Press(kKeyPlus);
        // While the number is being chosen only its own line is checked; the event's screen state
        // and its other lines are checked after the OK.
        EXPECT_EQ(h.Line(1), s.line1);
        h.Press(kKeyOk);
        EXPECT_EQ(h.vars->Etat_courant, s.state);
        EXPECT_EQ(h.Line(1), s.line1);
        EXPECT_EQ(h.Line(2), s.line2);
        EXPECT_EQ(h.Line(3), s.line3);
    }

    // The on/off field of the first event, switched off.
    h.Press(kKeyMinus);
    EXPECT_EQ(h.vars->Etat_courant, 50);
    h.Press(kKeyOk);
    h.Press(kKeyMinus);
    h.Press(kKeyOk);
    // Byte 42 holds the first event's flags. Switching it off clears bit 6 alone, 0x41 to 0x01, so
    // the low bits that tell the kind of date stay as they were.
    EXPECT_EQ(h.vars->IS162_ParamNormal[42], 0x01);
    EXPECT_EQ(h.Line(2), "OFF 25 MARS       ");
}

TEST(CPanelBlockParameters, WeekdaysAndWeeksOfAWeeklyEventAreEditedBitByBit)
{
    PanelHarness h(1);
    ProgramBuilder p(*h.vars, false);
    const std::size_t sw = p.Add(29, 5);
    // With no dated event the weekly count is at byte 2 and the event starts at byte 3, which puts
    // its weeks at byte 4 and its weekdays at byte 5.
    p.Record(sw, 2, 0, {0, 0, 1, 0xC4, 0x03, 0x1F, 7, 15});
    OpenParameters(h);
    ASSERT_EQ(h.vars->Etat_courant, 134);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus); // the weekdays
    ASSERT_EQ(h.vars->Etat_courant, 144);
    h.Press(kKeyOk);
    h.Press(kKeyMinus); // Monday off
    for (int day = 1; day <= 6; ++day)
        h.Press(kKeyOk);
    h.Press(kKeyPlus); // Sunday on
    EXPECT_EQ(h.vars->IS144_PosCur & 0x7F, 54 + 6);
    EXPECT_EQ(h.Line(3), "-TWTF-S  12---    ");
    EXPECT_EQ(h.vars->IS162_ParamNormal[5], 0x1F); // not before it is validated
    h.Press(kKeyOk);
    // Bit 0 is Monday and bit 6 Sunday: 0x1F without bit 0 is 0x1E, and with bit 6 it is 0x5E. The
    // OK on the last day is the one that writes the byte.
    EXPECT_EQ(h.vars->IS162_ParamNormal[5], 0x5E);
    EXPECT_EQ(h.vars->Etat_courant, 144);

    h.Press(kKeyMinus); // the weeks
    ASSERT_EQ(h.vars->Etat_courant, 146);
    h.Press(kKeyOk);
    for (int week = 1; week <= 4; ++week)
        h.Press(kKeyOk);
    h.Press(kKeyPlus); // the fifth week on
    h.Press(kKeyOk);
    // Bit 0 is the first week, so the fifth adds 0x10 to the 0x03 of weeks 1 and 2.
    EXPECT_EQ(h.vars->IS162_ParamNormal[4], 0x13);
    EXPECT_EQ(h.Line(3), "-TWTF-S  12--5    ");
}

TEST(CPanelBlockParameters, DatedEventsFollowTheTextSet)
{
    struct Case
    {
        uint8_t textSet;
        int state;
        const char* line2;
        const char* line3;
    };
    const Case cases[] = {
        {0, 46, "ON  25 MARCH      ", "2007  08 30       "},
        {1, 62, "ON  MARCH      25 ", "2007  08 30       "},
        {2, 78, "ON  2007    08 30 ", "MARCH      25     "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int{c.textSet});
        PanelHarness h(1);
        // Byte 215 selects the text set and with it the order of the date: day first, month first
        // or year first. The same record is shown each time, so the state and the lines differ
        // through this byte alone.
        h.vars->IS156_TableConf2[215] = c.textSet;
        ProgramBuilder p(*h.vars, false);
        const std::size_t sw = p.Add(29, 5);
        p.Record(sw, 2, 0, {0, 1, 0x41, 7, 3, 25, 8, 30, 0});
        OpenParameters(h);
        EXPECT_EQ(h.vars->Etat_courant, c.state);
        EXPECT_EQ(h.Line(0), "TIME SWITCH    005");
        EXPECT_EQ(h.Line(1), "EVENT     01      ");
        EXPECT_EQ(h.Line(2), c.line2);
        EXPECT_EQ(h.Line(3), c.line3);
    }
}

TEST(CPanelBlockParameters, CamStepsAreARecordOfBitPatterns)
{
    PanelHarness h(1);
    ProgramBuilder p(*h.vars, false);
    const std::size_t cam = p.Add(82, 12);
    // Byte 1 counts the steps and one byte per step follows, so with the record at 8 the pattern
    // of step 0 is byte 10. Bit 7 is the leftmost character: 0x81 shows as XooooooX.
    p.Record(cam, 30, 8, {0, 3, 0x81, 0x0F, 0xFF});
    OpenParameters(h);
    ASSERT_EQ(h.vars->Etat_courant, 148);
    EXPECT_EQ(CPanelLcd::Dump(*h.vars), "|CAM               |\n"
                                        "|BLOCK  012        |\n"
                                        "        ^^^\n"
                                        "|STEP           000|\n"
                                        "|XooooooX          |\n"
                                        "icons:\n");
    h.Press(kKeyPlus); // field 2, the pattern
    EXPECT_EQ(h.vars->Etat_courant, 152);
    h.Press(kKeyOk);
    h.Press(kKeyPlus);
    h.Press(kKeyOk);
    // The pattern is changed as a number, not bit by bit: one Plus turns 0x81 into 0x82.
    EXPECT_EQ(h.vars->IS162_ParamNormal[10], 0x82);
    h.Press(kKeyPlus); // field 1, the step
    h.Press(kKeyOk);
    // Step numbers start at 0, so three steps wrap from 0 to 2, whose pattern 0xFF shows eight X.
    h.Press(kKeyMinus); // from step 0 to the last
    EXPECT_EQ(h.Line(2), "STEP           002");
    EXPECT_EQ(h.Line(3), "XXXXXXXX          ");
}

TEST(CPanelBlockParameters, ABlockWithoutParametersSaysSo)
{
    PanelHarness h;
    ProgramBuilder p(*h.vars, false);
    p.Add(35, 2); // a discrete input
    OpenParameters(h);
    // Screen 36 is where a block without a parameter list ends up; the block number is still shown
    // there.
    EXPECT_EQ(h.vars->Etat_courant, 36);
    EXPECT_EQ(CPanelLcd::Dump(*h.vars), "|                  |\n"
                                        "|BLOC   002        |\n"
                                        "|                  |\n"
                                        "|SANS PARAMETRE    |\n"
                                        "icons:\n");
}

TEST(CPanelBlockParameters, CountsThatLeaveTheRecordsShowNoParameter)
{
    struct Case
    {
        const char* name;
        uint8_t code;
        int operand;
        std::vector<uint8_t> record;
    };
    // Records at the very end of the parameter memory: the counts name bytes past it.
    const Case cases[] = {
        {"dated events past the end", 29, 2, {0, 200}},
        {"weekly count past the end", 29, 2, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PanelHarness h;
        ProgramBuilder p(*h.vars, false);
        const std::size_t at = p.Add(c.code, 1);
        // Places the record so that its last byte is the last of the memory. In the first case 200
        // events of 6 bytes would run far past it; in the second the weekly count itself would be
        // the first byte outside.
        p.Record(at, c.operand, kParamNormalSize - c.record.size(), c.record);
        OpenParameters(h);
        EXPECT_EQ(h.vars->Etat_courant, 36);
        // No pointer to the record may be kept once its counts are refused.
        EXPECT_EQ(h.vars->Ptr_Par, 0u);
    }
    // A cam record whose step count runs past the memory: the steps past it show nothing and
    // take no change.
    PanelHarness h(1);
    ProgramBuilder p(*h.vars, false);
    const std::size_t cam = p.Add(82, 1);
    // The pattern of step 0 is the very last byte of the memory, so step 0 is shown (0x55 as
    // oXoXoXoX) and step 1 is already outside, though the count allows 250.
    p.Record(cam, 30, kParamNormalSize - 3, {0, 250, 0x55});
    OpenParameters(h);
    ASSERT_EQ(h.vars->Etat_courant, 148);
    EXPECT_EQ(h.Line(3), "oXoXoXoX          ");
    h.Press(kKeyMinus); // the step
    h.Press(kKeyOk);
    h.Press(kKeyPlus);
    EXPECT_EQ(h.Line(2), "STEP           001");
    EXPECT_EQ(h.Line(3), "                  ");
}

TEST(CPanelBlockParameters, TheLadderTimerKindChoosesItsParameters)
{
    struct Case
    {
        uint8_t kind;
        int state;
        const char* line0;
        const char* line2;
    };
    // Kinds 2 and 6 have no parameter list and end on screen 36 under the general timer name. The
    // other kinds open 339, the ladder's counterpart of 39: the ladder screens here are numbered
    // 300 above the FBD ones.
    const Case cases[] = {
        {1, 339, "TEMPO ON/OFF      ", "RETARD ON         "},
        {2, 36, "TEMPO             ", "                  "},
        {3, 339, "CLIGNOTEUR        ", "TEMPS HAUT        "},
        {4, 339, "TEMPO IMPULSION   ", "DUREE             "},
        {5, 339, "TOTALISATEUR      ", "CONSIGNE          "},
        {6, 36, "TEMPO             ", "                  "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int{c.kind});
        PanelHarness h(0, true);
        ProgramBuilder p(*h.vars, true);
        const std::size_t timer = p.Add(175, 4);
        // Byte 1 of the record at operand 46 is the kind, so the panel has to read the record
        // before it can choose the names to show.
        p.Record(timer, 46, 0, {0, c.kind, 2, 0, 0});
        // Operand 18 is the first parameter of all four kinds that have a list, so the same 75 is
        // expected under four different names.
        p.Word(timer, 18, 20, 75);
        OpenParameters(h);
        EXPECT_EQ(h.vars->Etat_courant, c.state);
        EXPECT_EQ(h.Line(0), c.line0);
        EXPECT_EQ(h.Line(1), "BLOC   004        ");
        EXPECT_EQ(h.Line(2), c.line2);
        EXPECT_EQ(h.Line(3), c.state == 36 ? "SANS PARAMETRE    " : "00075             ");
    }
}

TEST(CPanelBlockParameters, ASingleParameterSkipsTheParameterField)
{
    for (bool ladder : {false, true})
    {
        SCOPED_TRACE(ladder);
        PanelHarness h(0, ladder);
        ProgramBuilder p(*h.vars, ladder);
        // Both blocks have one parameter: FBD block 24 by its code, ladder timer 175 only when its
        // record names kind 4, hence the record written for the ladder alone.
        const std::size_t at = p.Add(ladder ? 175 : 24, 1);
        if (ladder)
            p.Record(at, 46, 0, {0, 4, 2, 0, 0});
        OpenParameters(h);
        EXPECT_EQ(h.vars->Etat_courant, ladder ? 339 : 39);
        h.Press(kKeyMinus);
        // With nothing to choose between, the cursor goes from the block number straight to the
        // value, past state 41, and Plus takes the same way back.
        EXPECT_EQ(h.vars->Etat_courant, ladder ? 343 : 43);
        h.Press(kKeyPlus);
        EXPECT_EQ(h.vars->Etat_courant, ladder ? 339 : 39);
    }
}

TEST(CPanelBlockParameters, TheLadderLineSearchShowsTheElementItFinds)
{
    PanelHarness h(1, true);
    ProgramBuilder p(*h.vars, true);
    const std::size_t timer = p.Add(175, 4);
    p.Record(timer, 46, 0, {0, 1, 2, 0, 0});
    const std::size_t counter = p.Add(152, 7);
    p.Word(counter, 12, 3, 12);
    OpenParameters(h);
    ASSERT_EQ(h.vars->Etat_courant, 339);
    // On the ladder, OK on the block number opens a search through the program's elements. Plus
    // and Minus step through them in a ring, and OK opens the parameters of the one shown.
    h.Press(kKeyOk); // the search
    EXPECT_EQ(h.vars->Etat_courant, 457);
    h.Press(kKeyPlus);
    EXPECT_EQ(CPanelLcd::Dump(*h.vars), "|COUNTER           |\n"
                                        " ^^^^^^^^^^^^^^^^^^\n"
                                        "|BLOCK  007        |\n"
                                        "|                  |\n"
                                        "|                  |\n"
                                        "icons:\n");
    h.Press(kKeyPlus); // wraps to the timer
    EXPECT_EQ(h.Line(0), "TIMER ON/OFF      ");
    // Steps back from the timer, the first element, to the counter, the last, so the wrap is
    // tested in this direction too.
    h.Press(kKeyMinus);
    h.Press(kKeyOk); // the counter's parameters
    EXPECT_EQ(h.vars->Etat_courant, 339);
    EXPECT_EQ(h.Line(0), "COUNTER           ");
    EXPECT_EQ(h.Line(2), "PRESET            ");
    EXPECT_EQ(h.Line(3), "00012             ");
}

TEST(CPanelBlockParameters, TheLadderClockOpensTheEventScreens)
{
    PanelHarness h(2, true); // German
    ProgramBuilder p(*h.vars, true);
    const std::size_t clock = p.Add(155, 9);
    // One weekly event: weeks 0x01 is the first week, weekdays 0x60 are bits 5 and 6, Saturday and
    // Sunday, at 06:45. It opens state 434, which is the FBD weekly screen 134 plus 300.
    p.Record(clock, 2, 0, {0, 0, 1, 0xC1, 0x01, 0x60, 6, 45});
    OpenParameters(h);
    EXPECT_EQ(h.vars->Etat_courant, 434);
    EXPECT_EQ(h.Line(0), "SCHALTUHR      009");
    EXPECT_EQ(h.Line(1), "EREIGNIS  01      ");
    EXPECT_EQ(h.Line(2), "EIN   06 45       ");
    EXPECT_EQ(h.Line(3), "-----SS  1----    ");
}

TEST(CPanelBlockParameters, EveryLayoutStaysInsideItsInstruction)
{
    for (bool ladder : {false, true})
    {
        const SimuBuild build = ladder ? SimuBuild::Ladder : SimuBuild::Fbd;
        std::vector<uint32_t> ids;
        for (int code = 1; code <= (ladder ? 175 : 99); ++code)
            ids.push_back(static_cast<uint32_t>(code));
        // The timer's layout depends on its kind, so each kind gets an id of its own. The range
        // goes beyond the known kinds 1 to 5 to cover values that a record could hold by mistake.
        for (uint8_t kind = 0; kind < 8; ++kind)
            ids.push_back(PanelParamLayouts::OfLadderTimer(kind, 175));
        for (uint32_t id : ids)
        {
            SCOPED_TRACE(testing::Message() << (ladder ? "ladder " : "FBD ") << id);
            const SPanelParamLayout& layout = PanelParamLayouts::Find(ladder, id);
            // The cast keeps the low byte of the id as the instruction code, so the check relies
            // on the timer ids carrying 175 there.
            const int length = CSimuHandlerTable::OperandLength(build, static_cast<uint8_t>(id));
            if (layout.kind == kListNone)
                continue;
            EXPECT_FALSE(layout.params.empty());
            EXPECT_NE(layout.name, kNmNone);
            if (layout.kind == kListFields || layout.kind == kListElementFields)
            {
                for (const SPanelParam& p : layout.params)
                {
                    // A parameter is reached through a 4-byte pointer, so all four bytes have to
                    // lie within the operands; beyond them the panel would read the next
                    // instruction as an address.
                    EXPECT_LE(p.operand + 4, length);
                    EXPECT_NE(p.name, kNmNone);
                    SPanelLimits limits{};
                    // Every format used by a layout needs its limits.
                    EXPECT_TRUE(CPanelFormatter::Limits(p.format, limits)) << int{p.format};
                }
            }
            else
            {
                // The record is the operand that ends the instruction.
                EXPECT_GE(length, 4);
            }
        }
    }
}

TEST(CPanelBlockParameters, EveryNameFitsItsLine)
{
    for (int l = 0; l < kPanelLanguageCount; ++l)
    {
        const SPanelLanguage& lang = PanelLanguage(l);
        SCOPED_TRACE(lang.name);
        // Names are composed from pieces, so a missing piece is found here even if no name uses
        // it. Entry kPcNone is left out, as it stands for no piece.
        for (int piece = kPcNone + 1; piece < kPanelPieceCount; ++piece)
        {
            const std::string text = lang.names->pieces[piece];
            EXPECT_FALSE(text.empty()) << piece;
            // The cast keeps character codes above 127 positive where char is signed.
            for (char ch : text)
                EXPECT_TRUE(PanelCharset::IsPrintable(static_cast<uint8_t>(ch))) << text;
        }
        for (int name = kNmNone + 1; name < kPanelNameCount; ++name)
        {
            const std::string text = PanelComposeName(*lang.names, static_cast<PanelName>(name));
            EXPECT_FALSE(text.empty()) << name;
            // 18 is the width of a panel line.
            EXPECT_LE(text.size(), 18u) << text;
        }
        // The time switch shares its line with the block number, the event and step names
        // theirs with a number.
        EXPECT_LE(PanelComposeName(*lang.names, kNmTimeSwitch).size(), 14u);
        EXPECT_LE(PanelComposeName(*lang.names, kNmEvent).size(), 9u);
        EXPECT_LE(PanelComposeName(*lang.names, kNmStep).size(), 14u);
    }
}

} // namespace
