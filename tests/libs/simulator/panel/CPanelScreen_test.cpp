// Guards the screen of the front panel: the registration limits of the display blocks, the icon
// bits and the running segment, the cursor blink, display descriptions whose texts or positions
// run past a line or the screen, and the screens of each language against their hand-made dumps.
#include "PanelTestSupport.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/fbd/FbdDisplayRegistration.h"
#include "libs/simulator/panel/PanelCharset.h"
#include "libs/simulator/panel/PanelTemplates.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Plants values in the controller's variables, runs one panel step or a chain of key presses, and
// compares what lands in those same variables: screen cells, icon word, cursor fields and
// registration list. All tests but the last work through a PanelHarness whose vars are shared by
// test and panel, so a value must be in place before the panel call that reads it. The two
// language-wide tests complement each other: one compares whole screens reached by keys with
// literal dumps, the other draws nothing and measures the template tables against the room left on
// a line.
constexpr uint32_t kIconError = 1u << 12, kIconPassword = 1u << 23, kIconAlways = 1u << 25;

// Stores the address low byte first, as the operand slots of the program hold it: 0x12345678
// becomes 78 56 34 12.
void PutAddress(uint8_t* at, uint32_t address)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(address >> (8 * i));
}

TEST(CPanelScreen, RegistrationKeepsEightDisplaysAndTheHighestText)
{
    PanelHarness h;
    SInterfVariables& v = *h.vars;
    // Bit 0 of Flags opens the registration; with it clear, the calls below would leave the list
    // empty.
    v.Flags = 1;
    for (uint32_t i = 0; i < 9; ++i)
        FbdDisplayRegistration::RegisterDisplay(v, 100 + i);
    // Nine slots, 100 to 108, were offered. The ninth is dropped and overwrites nothing, so the
    // last entry stays 107.
    EXPECT_EQ(v.Compteur_FBD_Display, 8);
    ASSERT_EQ(FbdDisplayRegistration::Entries(v).size(), 8u);
    EXPECT_EQ(FbdDisplayRegistration::Entries(v)[7], 107u);

    // A text takes the place of all registered displays, and a lower number does not displace a
    // higher one: 3 after 5 is ignored, 7 wins, and the display offered afterwards is refused,
    // which leaves 700 alone in the list.
    FbdDisplayRegistration::RegisterText(v, 5, 500);
    FbdDisplayRegistration::RegisterText(v, 3, 300);
    EXPECT_EQ(v.Max_Num_Texte, 5);
    FbdDisplayRegistration::RegisterText(v, 7, 700);
    FbdDisplayRegistration::RegisterDisplay(v, 900);
    ASSERT_EQ(FbdDisplayRegistration::Entries(v).size(), 1u);
    EXPECT_EQ(FbdDisplayRegistration::Entries(v)[0], 700u);

    // The next phase 7 reopens the registration for the next pass of the program.
    h.panel.UpdateIcons();
    EXPECT_EQ(v.Compteur_FBD_Display, 0);
    EXPECT_EQ(v.Flag_BlocText, 0);
    EXPECT_EQ(v.Flags & 1, 1);
    // The menu machine closes it; nothing registers until phase 7 again.
    h.panel.RunMenu();
    FbdDisplayRegistration::RegisterDisplay(v, 100);
    EXPECT_EQ(v.Compteur_FBD_Display, 0);
    // While a field is edited the registration stays as it is.
    v.DC65_Curseur = 0xC0;
    // The count is planted by hand so that a reset to 0, as seen above, would show.
    v.Compteur_FBD_Display = 2;
    h.panel.UpdateIcons();
    EXPECT_EQ(v.Compteur_FBD_Display, 2);
}

TEST(CPanelScreen, IconsShowErrorPasswordAndTheRunningSegment)
{
    PanelHarness h;
    SInterfVariables& v = *h.vars;
    v.IS175_Erreur = 0x40; // a warning bit alone is no error number
    h.panel.UpdateIcons();
    EXPECT_EQ(v.IS144_Icone & (kIconError | kIconPassword | kIconAlways), kIconAlways);
    // 0x45 is the warning bit 0x40 plus the number 5, so the error icon must light now.
    v.IS175_Erreur = 0x45;
    v.IS156_TableConf2[207] = 1;
    h.panel.UpdateIcons();
    EXPECT_EQ(v.IS144_Icone & (kIconError | kIconPassword), kIconError | kIconPassword);
    v.IS175_Erreur = 0;
    v.IS156_TableConf2[207] = 0;
    // Both bits are still set from the call before, so this proves that UpdateIcons also clears
    // them and does not merely add bits.
    h.panel.UpdateIcons();
    EXPECT_EQ(v.IS144_Icone & (kIconError | kIconPassword), 0u);

    PanelHarness run;
    run.vars->IS163_EtatJ9 = 1;
    // The segment is a single bit that moves one place every eight calls through six positions:
    // after 32 it wraps to 1, then goes on to 2.
    const uint8_t expected[] = {2, 4, 8, 16, 32, 1, 2};
    for (uint8_t segment : expected)
    {
        for (int call = 0; call < 8; ++call)
            run.panel.UpdateIcons();
        EXPECT_EQ(run.vars->IS144_RunSeg, segment);
        // The icon word carries the segment in bits 3 to 8; segment 32 appears there as 32 << 3 =
        // 256.
        EXPECT_EQ((run.vars->IS144_Icone >> 3) & 0x3F, segment);
    }
    run.vars->IS163_EtatJ9 = 0;
    // Sixteen calls would be two steps, from 2 to 8, if the controller were running. Stopped, the
    // segment keeps its place and is not reset.
    for (int call = 0; call < 16; ++call)
        run.panel.UpdateIcons();
    EXPECT_EQ(run.vars->IS144_RunSeg, 2);
}

TEST(CPanelScreen, DisplayDescriptionsAreClippedToTheirLines)
{
    PanelHarness h;
    SInterfVariables& v = *h.vars;
    // The display block's instruction: the value slot, then the description slot.
    const uint32_t slot = CSimuAddressMap::kProgBase + 100;
    // The registered slot leads to the description in parameter memory; the slot four bytes below
    // it leads to the value in word memory.
    PutAddress(v.IS160_ProgNormal + 100, CSimuAddressMap::kParamBase);
    PutAddress(v.IS160_ProgNormal + 96, CSimuAddressMap::kMotsBase);
    v.IS161_Mots[0] = 0x05;
    v.IS161_Mots[1] = 0x01; // a high byte: overflow in a one-byte format
    // A text record is 0x40, position, length, then the characters. Positions count cells across
    // lines of 18, so 10 leaves 8 cells and only A to H of the 30 letters may appear.
    std::vector<uint8_t> d = {0x40, 10, 30};
    for (int i = 0; i < 30; ++i)
        d.push_back(static_cast<uint8_t>('A' + i % 26));
    const std::vector<uint8_t> rest = {
        0x81, 18,  12, // editable value, first slot before the description
        0x82, 36,  3,  // the clock's hours
        0x80, 255, 12, // not drawn
        0x40, 70,  5,  'V', 'W', 'X', 'Y', 'Z', 0x40, 200, 3, 'Q', 'Q', 'Q', // past the screen
        0};
    d.insert(d.end(), rest.begin(), rest.end());
    std::memcpy(v.IS162_ParamNormal, d.data(), d.size());
    v.Flags = 1;
    FbdDisplayRegistration::RegisterDisplay(v, slot);
    v.Etat_courant = 315;
    v.DC65_Curseur = 0x80;
    h.Draw();
    EXPECT_EQ(h.Line(0), "          ABCDEFGH");
    // The value bytes 05 01 make 0x0105 = 261, which format 12 cannot show, so its two cells are
    // filled with # instead of a truncated number.
    EXPECT_EQ(h.Line(1), "##                ");
    EXPECT_EQ(h.Line(2), "09                ");
    EXPECT_EQ(h.Line(3), "                VW");
    // The cursor belongs to the 0x81 record: its position 18 with bit 7 set, the two cells of its
    // field, and its format in Type_Var.
    EXPECT_EQ(v.IS144_PosCur, 0x80 | 18);
    EXPECT_EQ(v.IS144_LenCur, 2);
    EXPECT_EQ(v.Type_Var, 12);
}

TEST(CPanelScreen, TheCursorBlinksEveryEleventhCall)
{
    PanelHarness h;
    SInterfVariables& v = *h.vars;
    v.Alternance_Clignotement = 0;
    v.IS144_PosCur = 0x80 | 20;
    v.IS144_LenCur = 3;
    for (int call = 0; call < 10; ++call)
        h.panel.BlinkCursor();
    EXPECT_EQ(h.Line(1)[2], ' ');
    EXPECT_NE(v.IS144_Ecran[20], PanelCharset::kCursorFill);
    // The eleventh call fills the field and puts the counter back to 0, so the next period starts
    // from the beginning.
    h.panel.BlinkCursor();
    EXPECT_EQ(h.Line(1), "  ***             ");
    EXPECT_EQ(v.Alternance_Clignotement, 0);
}

// The strings follow the layout of CPanelLcd::Dump: bars around the 18 cells of a line, and carets
// below the selected field. The left bar shifts the carets by one, so nine blanks before them mean
// column 8, where EUROPE starts.
struct Golden
{
    int language;
    const char* mainMenu;
    const char* clock;
    const char* summer; ///< the European rule, its rule field selected
};

TEST(CPanelScreen, ScreensOfEachLanguageMatchTheirDumps)
{
    // The clock dumps depend on the time the harness starts with, 17 December 2026 at 09:05:00, a
    // Thursday; another time would change them in all five languages.
    const Golden goldens[] = {
        {0,
         "|MARCHE            |\n ^^^^^^^^^^^^^^^^^^\n|PARAMETRES        |\n|AUTRES            |\n"
         "|                  |\nicons:\n",
         "|17 DECEMBRE   2026|\n ^^\n|09 05 00 DERIVE+00|\n|JEUDI             |\n"
         "|DATE ET HEURE     |\nicons:\n",
         "|ETE     EUROPE    |\n         ^^^^^^\n|DEBUT 5 MARS      |\n|FIN   5 OCTOBRE   |\n|     "
         "             |\nicons:\n"},
        {1,
         "|RUN               |\n ^^^^^^^^^^^^^^^^^^\n|PARAMETERS        |\n|OTHERS            |\n"
         "|                  |\nicons:\n",
         "|17 DECEMBER   2026|\n ^^\n|09 05 00 DRIFT +00|\n|THURSDAY          |\n"
         "|DATE AND TIME     |\nicons:\n",
         "|SUMMER  EUROPE    |\n         ^^^^^^\n|START 5 MARCH     |\n|END   5 OCTOBER   |\n|     "
         "             |\nicons:\n"},
        {2,
         "|START             |\n ^^^^^^^^^^^^^^^^^^\n|PARAMETER         |\n|SONSTIGES         |\n"
         "|                  |\nicons:\n",
         "|17 DEZEMBER   2026|\n ^^\n|09 05 00 DRIFT +00|\n|DONNERSTAG        |\n"
         "|DATUM UND ZEIT    |\nicons:\n",
         "|SOMMER  EUROPA    |\n         ^^^^^^\n|BEG.  5 MAERZ     |\n|ENDE  5 OKTOBER   |\n|     "
         "             |\nicons:\n"},
        {3,
         "|MARCHA            |\n ^^^^^^^^^^^^^^^^^^\n|PARAMETROS        |\n|OTROS             |\n"
         "|                  |\nicons:\n",
         "|17 DICIEMBRE  2026|\n ^^\n|09 05 00 DERIVA+00|\n|JUEVES            |\n"
         "|FECHA Y HORA      |\nicons:\n",
         "|VERANO  EUROPA    |\n         ^^^^^^\n|INIC. 5 MARZO     |\n|FIN   5 OCTUBRE   |\n|     "
         "             |\nicons:\n"},
        {4,
         "|MARCIA            |\n ^^^^^^^^^^^^^^^^^^\n|PARAMETRI         |\n|ALTRI             |\n"
         "|                  |\nicons:\n",
         "|17 DICEMBRE   2026|\n ^^\n|09 05 00 DERIVA+00|\n|GIOVEDI           |\n"
         "|DATA E ORA        |\nicons:\n",
         "|ESTATE  EUROPA    |\n         ^^^^^^\n|INIZ. 5 MARZO     |\n|FINE  5 OTTOBRE   |\n|     "
         "             |\nicons:\n"},
    };
    for (const Golden& g : goldens)
    {
        SCOPED_TRACE(g.language);
        PanelHarness h(g.language);
        h.vars->IS180_Cartouche = 0x20;
        h.Press(kKeyOk);
        EXPECT_EQ(CPanelLcd::Dump(*h.vars), g.mainMenu);
        h.Press(kKeyMinus);
        h.Press(kKeyMinus);
        h.Press(kKeyOk);
        h.Press(kKeyMinus);
        h.Press(kKeyOk);
        h.Press(kKeyOk);
        EXPECT_EQ(CPanelLcd::Dump(*h.vars), g.clock);

        // The first harness now stands on the clock screen, so the second route needs a new one
        // that begins at the start screen.
        PanelHarness rule(g.language);
        // The pairs 3, 5 and 10, 5 come out as "5 MARCH" and "5 OCTOBER": the month is stored
        // before the figure shown in front of it.
        const uint8_t european[6] = {60, 1, 3, 5, 10, 5};
        std::memcpy(rule.vars->IS133_HeureEte, european, sizeof european);
        rule.vars->IS180_Cartouche = 0x20;
        // The first six keys repeat the route to the clock; the plus before the next OK then picks
        // a different entry.
        for (uint8_t key :
             {kKeyOk, kKeyMinus, kKeyMinus, kKeyOk, kKeyMinus, kKeyOk, kKeyPlus, kKeyOk})
            rule.Press(key);
        // Checked before the dump, so that a wrong route ends the test here and is not reported as
        // a drawing error.
        ASSERT_EQ(rule.vars->Etat_courant, 289);
        EXPECT_EQ(CPanelLcd::Dump(*rule.vars), g.summer);
    }
}

TEST(CPanelScreen, EveryTemplateOfEveryLanguageStaysInItsFields)
{
    for (int language = 0; language < kPanelLanguageCount; ++language)
    {
        for (int screen = PanelTemplates::kFirst; screen <= PanelTemplates::kLast; ++screen)
        {
            SCOPED_TRACE(testing::Message() << "language " << language << " screen " << screen);
            const auto elements = PanelTemplates::Elements(screen);
            EXPECT_FALSE(elements.empty());
            for (const SPanelElement& e : elements)
            {
                const int room = CPanelLcd::Room(e.position);
                // An element without room lies outside the screen, and the width checks below
                // would mean nothing for it, so the test stops.
                ASSERT_GT(room, 0);
                if (e.kind == PanelElementKind::kText)
                {
                    // Two links of one chain: the field fits the line and the translated text fits
                    // the field. A longer translation therefore fails here even where the line
                    // still has free cells.
                    EXPECT_LE(kPanelTextWidths[e.a], room);
                    EXPECT_LE(std::strlen(PanelLanguage(language).texts[e.a]),
                              kPanelTextWidths[e.a]);
                }
                else if (e.kind == PanelElementKind::kBlock)
                {
                    // Names are cut to the element's width, which must fit the line; an
                    // event number takes two digits.
                    if (e.a == kBlkParamNumber)
                    {
                        EXPECT_LE(2, room);
                    }
                    else if (e.a != kBlkParamValue)
                    {
                        EXPECT_LE(e.b, room);
                    }
                }
                else if (e.a != 32 && e.a != 33 && e.a != 29 && e.a != 0)
                {
                    // Formats 1 and 2 show 8 and 5 characters.
                    const int width = e.a == 1   ? 8
                                      : e.a == 2 ? 5
                                                 : CPanelFormatter::FieldLength(e.a);
                    EXPECT_LE(width, room) << "format " << int{e.a};
                }
            }
        }
    }
}

} // namespace
