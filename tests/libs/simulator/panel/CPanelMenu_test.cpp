// Guards the menu machine: a key sequence from the start screen that no longer reaches the stop,
// the start, the clock in its three date orders, the identity, the summer rule or the cartridge
// menu, a password lock that does not lock or never unlocks, a value change with the wrong
// step, or a block search that misses a block or does not wrap.
#include "PanelTestSupport.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr uint16_t kRun = 1, kRetained = 1u << 5, kPowerUp = 1u << 9;

TEST(CPanelMenu, StopsAndStartsTheProgram)
{
    PanelHarness h;
    h.vars->IS180_Cartouche = 0x20; // the three-line main menu
    h.vars->IS163_EtatJ9 = kRun;
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 5);
    EXPECT_EQ(h.Line(0), "ARRET             ");
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 18);
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->IS163_EtatJ9 & kRun, 0);
    EXPECT_EQ(h.clears, 1);
    EXPECT_EQ(h.vars->Etat_courant, 4);
    EXPECT_EQ(h.Line(0), "MARCHE            ");

    h.Press(kKeyOk); // the start menu, with retained values
    EXPECT_EQ(h.vars->Etat_courant, 27);
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->IS163_EtatJ9 & (kPowerUp | kRetained), kPowerUp | kRetained);

    PanelHarness initial;
    initial.vars->IS180_Cartouche = 0x20;
    initial.Press(kKeyOk);
    initial.Press(kKeyOk);
    initial.Press(kKeyMinus);
    EXPECT_EQ(initial.vars->Etat_courant, 29);
    initial.Press(kKeyOk);
    EXPECT_EQ(initial.vars->IS163_EtatJ9 & (kPowerUp | kRetained), kPowerUp);
}

TEST(CPanelMenu, LineTwoKeepsItsLineWhenTheMenuChanges)
{
    PanelHarness h; // no cartridge, stopped: the four-line menu
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 6);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    EXPECT_EQ(h.vars->Etat_courant, 14);
    EXPECT_EQ(h.vars->DC65_Curseur, 0x42);
    h.vars->IS180_Cartouche = 0x20; // the three-line menu
    h.Press(0);
    EXPECT_EQ(h.vars->Etat_courant, 12);
    EXPECT_EQ(h.vars->DC65_Curseur, 0x42);
    h.vars->IS180_Cartouche = 0; // and back
    h.Press(0);
    EXPECT_EQ(h.vars->Etat_courant, 14);
    h.vars->IS163_EtatJ9 = kRun; // running: the same line of the running menu
    h.Press(0);
    EXPECT_EQ(h.vars->Etat_courant, 15);
    h.vars->IS180_Cartouche = 0x20;
    h.Press(0);
    EXPECT_EQ(h.vars->Etat_courant, 13);
    EXPECT_EQ(h.vars->DC65_Curseur, 0x42);
}

/// From the start screen to the clock screen of the header's text set.
void OpenClock(PanelHarness& h)
{
    h.vars->IS180_Cartouche = 0x20;
    h.Press(kKeyOk);    // main menu, line 0
    h.Press(kKeyMinus); // line 1
    h.Press(kKeyMinus); // line 2: others
    h.Press(kKeyOk);    // identity line
    h.Press(kKeyMinus); // clock line
    h.Press(kKeyOk);    // date and time
    h.Press(kKeyOk);
}

TEST(CPanelMenu, SetsTheClockInEachDateOrder)
{
    struct Case
    {
        uint8_t textSet;
        uint16_t state;
        int clockByte; ///< the byte of field 0
        uint8_t after; ///< its value after plus (December wraps to January); the weekday
                       ///< of 18 Dec 2026 and 17 Dec 2027 is Friday (4), of 17 Jan 2026 Saturday
        const char* line0;
    };
    const Case cases[] = {
        {0, 246, 4, 18, "17 DECEMBRE   2026"},
        {1, 260, 5, 1, "DECEMBRE   17 2026"},
        {2, 274, 6, 27, "2026 DECEMBRE   17"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int{c.textSet});
        PanelHarness h;
        h.vars->IS156_TableConf2[215] = c.textSet;
        OpenClock(h);
        ASSERT_EQ(h.vars->Etat_courant, c.state);
        EXPECT_EQ(h.Line(0), c.line0);
        EXPECT_EQ(h.vars->IS144_LenCur, c.textSet == 0 ? 2 : c.textSet == 1 ? 10 : 4);
        h.Press(kKeyOk); // edit
        h.Press(kKeyPlus, 0);
        h.Press(kKeyOk); // validate and back
        EXPECT_EQ(h.vars->Etat_courant, c.state);
        EXPECT_EQ(h.vars->IS133_Horloge[c.clockByte], c.after);
        EXPECT_EQ(h.vars->IS133_Horloge[3], c.textSet == 1 ? 5 : 4) << "weekday of the new date";
    }
}

TEST(CPanelMenu, AnEditAboveState255ReturnsToItsOwnField)
{
    PanelHarness h;
    OpenClock(h);
    h.Press(kKeyPlus); // from field 0 up to the last field, the drift
    ASSERT_EQ(h.vars->Etat_courant, 258);
    h.Press(kKeyOk);
    h.Press(kKeyPlus, 0);
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 258);
    EXPECT_EQ(h.vars->DC65_Curseur, 0x86);
    EXPECT_EQ(h.vars->IS133_Derive, 1);
}

TEST(CPanelMenu, ShowsTheIdentityOfTheBase)
{
    PanelHarness h;
    std::memcpy(h.vars->IS131_Eeprom, "XR-26 24VDC ", 12);
    h.vars->IS131_Eeprom[20] = 3;
    h.vars->IS131_Eeprom[21] = 12;
    h.vars->IS131_Eeprom[59] = 1;
    h.vars->IS131_Eeprom[60] = 22;
    h.vars->IS131_Eeprom[61] = 255;
    h.vars->IS180_Cartouche = 0x20;
    h.Press(kKeyOk);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyOk); // others: identity
    h.Press(kKeyOk); // base
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 234);
    EXPECT_EQ(h.Line(0), "XR-26 24VDC       ");
    EXPECT_EQ(h.Line(1), "VERSION  03 12    ");
    EXPECT_EQ(h.Line(2), "001 022 255       ");
    EXPECT_EQ(h.Line(3), "BASE              ");
}

TEST(CPanelMenu, EditsTheSummerRule)
{
    PanelHarness h;
    OpenClock(h);
    h.Press(kKeyEsc); // back to the clock menu
    ASSERT_EQ(h.vars->Etat_courant, 240);
    h.Press(kKeyPlus);
    h.Press(kKeyOk);
    ASSERT_EQ(h.vars->Etat_courant, 289);
    EXPECT_EQ(h.Line(0), "ETE     AUCUNE    ");
    h.Press(kKeyOk);      // edit the rule
    h.Press(kKeyPlus, 0); // Europe
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 289);
    EXPECT_EQ(h.Line(0), "ETE     EUROPE    ");
    EXPECT_EQ(h.Line(1), "DEBUT 5 MARS      ");
    h.Press(kKeyEsc); // validate the rule
    const uint8_t rule[5] = {1, 3, 5, 10, 5};
    EXPECT_EQ(std::memcmp(h.vars->IS133_HeureEte + 1, rule, 5), 0);
    EXPECT_EQ(h.vars->IS133_EteHiver, 2); // evaluated at once: December is winter
    EXPECT_EQ(h.vars->Etat_courant, 242);
}

TEST(CPanelMenu, WritesTheCartridge)
{
    PanelHarness h; // no cartridge: the menu has its fourth line
    h.Press(kKeyOk);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    ASSERT_EQ(h.vars->Etat_courant, 16);
    h.Press(kKeyOk); // no password: the configuration menu
    ASSERT_EQ(h.vars->Etat_courant, 303);
    EXPECT_EQ(h.Line(0), "ECRIRE CARTOUCHE  ");
    h.Press(kKeyOk);
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->IS180_Cartouche, 0x90);
    EXPECT_EQ(h.vars->Etat_courant, 306);
}

TEST(CPanelMenu, FiveWrongPasswordsLockTheKeypadUntilSixtyOneFlips)
{
    PanelHarness h;
    h.vars->IS156_TableConf2[206] = 0x34;
    h.vars->IS156_TableConf2[207] = 0x12;
    h.vars->milliseconde = 0x8000;
    h.Press(kKeyOk);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyOk);
    for (int attempt = 1; attempt <= 5; ++attempt)
    {
        ASSERT_EQ(h.vars->Etat_courant, 21) << attempt;
        h.Press(kKeyPlus, 0); // a wrong password
        h.Press(kKeyOk);
        EXPECT_EQ(h.vars->IS185_Fabrium[0], attempt);
        h.Press(kKeyOk);
    }
    EXPECT_EQ(h.vars->IS185_Fabrium[1], 61);
    EXPECT_EQ(h.vars->Etat_courant, 26); // locked
    EXPECT_EQ(h.Line(0), "CLAVIER BLOQUE    ");
    for (int flip = 1; flip <= 61; ++flip)
    {
        h.vars->milliseconde ^= 0x8000;
        h.panel.RunMenu();
        EXPECT_EQ(h.vars->IS185_Fabrium[0], flip < 61 ? 5 : 0) << flip;
    }
}

TEST(CPanelMenu, TheRightPasswordOpensTheConfiguration)
{
    PanelHarness h;
    h.vars->IS156_TableConf2[206] = 12; // password 12
    h.Press(kKeyOk);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyMinus);
    h.Press(kKeyOk);
    for (int i = 0; i < 12; ++i)
        h.Press(kKeyPlus, 0);
    EXPECT_EQ(h.Line(1), "       0012       ");
    h.Press(kKeyOk);
    EXPECT_EQ(h.vars->Etat_courant, 303);
}

TEST(CPanelMenu, ValueChangeStepsGrowWhileTheKeyIsHeld)
{
    struct Case
    {
        uint8_t format;
        int start;
        uint16_t elapsed;
        bool plus;
        int expected;
        uint16_t elapsedAfter;
    };
    const Case cases[] = {
        {14, 5, 0, true, 6, 0},          {14, 5, 31, true, 6, 31},
        {14, 5, 32, true, 15, 32},       {14, 5, 64, true, 105, 64},
        {14, 5, 96, true, 1005, 96},     {14, 9500, 96, true, 9500, 64},
        {14, 9950, 64, true, 9950, 32},  {14, 9995, 32, true, 9995, 0},
        {14, 9999, 0, true, 0, 0},       {14, 0, 0, false, 9999, 0},
        {14, 5, 96, false, 5, 64},       {20, -5, 32, false, -15, 32},
        {28, 0x20, 0, true, 0x21, 0},    {28, 0x20, 32, true, 0x30, 32},
        {28, 0x20, 32, false, 0x10, 32}, {28, 0xF5, 32, true, 0xF5, 0},
        {3, 23, 0, true, 0, 0},          {30, -59, 0, false, 59, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "format " << int{c.format} << " from " << c.start
                                        << " after " << c.elapsed);
        PanelHarness h;
        h.vars->Etat_courant = 21; // the password entry: plus 22, minus 23
        h.vars->Type_Var = c.format;
        h.vars->Variable[0] = static_cast<uint8_t>(c.start);
        h.vars->Variable[1] = static_cast<uint8_t>(c.start >> 8);
        h.vars->Nbre_Appels_RUN_SIMU = 1000;
        h.vars->Auto_repeat = static_cast<uint16_t>(1000 - c.elapsed);
        h.vars->Touches = c.plus ? kKeyPlus : kKeyMinus;
        h.panel.RunMenu();
        const int size = c.format == 14 || c.format == 20 ? 2 : 1;
        int got = size == 2 ? static_cast<int16_t>(h.vars->Variable[0] | h.vars->Variable[1] << 8)
                            : h.vars->Variable[0];
        if (c.format == 30)
            got = static_cast<int8_t>(h.vars->Variable[0]);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(static_cast<uint16_t>(h.vars->Nbre_Appels_RUN_SIMU - h.vars->Auto_repeat),
                  c.elapsedAfter);
    }
}

/// A program of FBD instructions with these keys (byte 2 x 256 + byte 1) and a zero end.
void LoadProgram(SInterfVariables& v, const std::vector<int>& keys)
{
    const uint8_t code = 1;
    const uint8_t length = CSimuHandlerTable::OperandLength(SimuBuild::Fbd, code);
    std::size_t at = 0;
    for (int key : keys)
    {
        v.IS160_ProgNormal[at] = code;
        v.IS160_ProgNormal[at + 1] = static_cast<uint8_t>(key);
        v.IS160_ProgNormal[at + 2] = static_cast<uint8_t>(key >> 8);
        at += 3u + length;
    }
    v.IS160_ProgNormal[at] = 0;
}

TEST(CPanelMenu, BlockSearchFindsTheNextAndPreviousWithWrapAround)
{
    struct Case
    {
        int current;
        int mode;
        int found;
    };
    const Case cases[] = {
        {5, 0, 5},     {6, 0, 9},     {10, 0, 0x102}, {0x103, 0, 2}, {5, 1, 9},
        {9, 1, 0x102}, {0x102, 1, 2}, {5, 2, 2},      {2, 2, 0x102}, {0x102, 2, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.current << " mode " << c.mode);
        PanelHarness h;
        // Block 0x8007 is an internal instruction, never shown.
        LoadProgram(*h.vars, {5, 9, 0x8007, 2, 0x102});
        h.vars->No_Macro = static_cast<uint8_t>(c.current >> 8);
        h.vars->No_FBD = static_cast<uint8_t>(c.current);
        h.panel.Menu().SearchBlock(c.mode);
        EXPECT_EQ(h.vars->No_Macro << 8 | h.vars->No_FBD, c.found);
        EXPECT_EQ(h.vars->Variable[0], c.found & 0xFF);
    }
    PanelHarness empty;
    empty.panel.Menu().SearchBlock(0);
    EXPECT_NE(empty.vars->No_Macro & 0x80, 0);
}

} // namespace
