// Guards the timer summaries written beside the FBD timers, byte for byte: labels, unit texts,
// the hours-minutes-seconds form and its blanks, line feeds, functions and flicker modes, with
// the live values in simulation.
#include "../../templates/FctTypeFixture.h"

#include <utility>

namespace
{

using FctTimerTextTest = FctTypeTest;

// One timer and the summary it must give. Only the entries that differ from a new block's own
// values are listed, so empty lists test the defaults.
struct Case
{
    const char* name;
    u16 type;
    // The meaning of an index depends on the type: the unit is parameter 1 for type 6 but
    // parameter 2 for types 8 and 24, where parameter 0 holds the mode or the function.
    std::vector<std::pair<int, s32>> params;    ///< index, value
    std::vector<std::pair<int, s32>> setpoints; ///< index, programmed value
    const char* expected;
};

// Each case builds one block, sets its values and compares the whole summary, so a missing blank
// or line feed fails as much as a wrong word.
TEST_F(FctTimerTextTest, EverySummary)
{
    // Units 2, 3 and 6 are tenths, seconds and cycles. Seconds are split into hours, minutes and
    // seconds: 3661 = 3600 + 60 + 1 gives 1H 1M 1S, and 3725 gives 1H 2M 5S. For type 6 the unit
    // also changes the labels and the ending: only the seconds form says "Temps de marche" and
    // ends with a line feed. Unit 0x102 counts as its low byte, 2, and preset 65535 is read as a
    // signed 16-bit word, -1. Types 91, 92 and 93 name the unit without any preset.
    const Case cases[] = {
        {"delay, seconds, 3661 and 0",
         6,
         {{1, 3}},
         {{0, 3661}, {1, 0}},
         "Temps de marche :  1H 1M 1S\nTemps d'arrêt :  0H 0M 0S\n"},
        {"delay, tenths, 3661 and 0",
         6,
         {{1, 2}},
         {{0, 3661}, {1, 0}},
         "Retard MARCHE : 3661 x 0,1 s\nRetard ARRET : 0 x 0,1 s"},
        {"delay, tenths, 50 and 0",
         6,
         {{1, 2}},
         {{0, 50}, {1, 0}},
         "Retard MARCHE : 50 x 0,1 s\nRetard ARRET : 0 x 0,1 s"},
        {"delay, cycles",
         6,
         {{1, 6}},
         {{0, 4}, {1, 7}},
         "Retard MARCHE : 4 x durée du cycle\nRetard ARRET : 7 x durée du cycle"},
        {"delay, seconds, 90",
         6,
         {{1, 3}},
         {{0, 90}, {1, 0}},
         "Temps de marche :  0H 1M 30S\nTemps d'arrêt :  0H 0M 0S\n"},
        {"delay, unit compared on its low byte",
         6,
         {{1, 0x102}},
         {{0, 1}, {1, 2}},
         "Retard MARCHE : 1 x 0,1 s\nRetard ARRET : 2 x 0,1 s"},
        {"delay, presets as signed words",
         6,
         {{1, 2}},
         {{0, 65535}, {1, 0}},
         "Retard MARCHE : -1 x 0,1 s\nRetard ARRET : 0 x 0,1 s"},
        {"second delay, defaults", 91, {}, {}, "Unité : x 0,1 s"},
        {"second delay, seconds", 91, {{1, 3}}, {}, "Unité : x 1 s"},
        {"one-shot H, tenths, 15",
         24,
         {{0, 1}, {2, 2}},
         {{0, 15}},
         "Temps de marche : 15 x 0,1 s\nFonction H"},
        {"one-shot B, seconds, 3725",
         24,
         {{0, 0}, {2, 3}},
         {{0, 3725}},
         "Temps de marche :  1H 2M 5S\nFonction B"},
        {"second one-shot, defaults", 93, {}, {}, "Unité : x 0,1 s \nFonction B"},
        {"second one-shot, seconds, H", 93, {{0, 1}, {2, 3}}, {}, "Unité : x 1 s \nFonction H"},
        {"pulse, both edges",
         26,
         {{0, 1}},
         {},
         "Impulsion quand l'entrée passe : \nde ARRET à MARCHE et de MARCHE à ARRET"},
        {"pulse, rising", 26, {{0, 2}}, {}, "Impulsion quand l'entrée passe : \nde ARRET à MARCHE"},
        {"pulse, falling",
         26,
         {{0, 3}},
         {},
         "Impulsion quand l'entrée passe : \nde MARCHE à ARRET"},
        {"pulse, unknown edge", 26, {{0, 4}}, {}, "Impulsion quand l'entrée passe : \n"},
        {"flicker, defaults",
         8,
         {},
         {},
         "Temps de marche : 1 x 0,1 s\nTemps d'arrêt : 1 x 0,1 s\nFonction Li - Clignotement "
         "continu"},
        {"flicker, count, L",
         8,
         {{0, 1}, {2, 2}, {3, 0}},
         {{0, 5}, {1, 5}, {2, 10}},
         "Temps de marche : 5 x 0,1 s\nTemps d'arrêt : 5 x 0,1 s\n"
         "Fonction L - Nombre de clignotements : 10"},
        {"flicker, duration in seconds",
         8,
         {{0, 2}, {2, 3}},
         {{0, 0}, {1, 0}, {2, 125}},
         "Temps de marche :  0H 0M 0S\nTemps d'arrêt :  0H 0M 0S\n"
         "Fonction Li - Durée de clignotement :  0H 2M 5S"},
        {"flicker, duration in cycles",
         8,
         {{0, 2}, {2, 6}},
         {{0, 3}, {1, 4}, {2, 9}},
         "Temps de marche : 3 x durée du cycle\nTemps d'arrêt : 4 x durée du cycle\n"
         "Fonction Li - Durée de clignotement : 9 x durée du cycle"},
        {"second flicker, count",
         92,
         {{0, 1}},
         {},
         "Unité :  x 0,1 s\nNombre de clignotements\nFonction Li"},
        {"second flicker, duration, L",
         92,
         {{0, 2}, {3, 0}},
         {},
         "Unité :  x 0,1 s\nDurée de clignotement :  x 0,1 s\nFonction L"},
        {"second flicker, continuous, seconds",
         92,
         {{0, 3}, {2, 3}},
         {},
         "Unité :  x 1 s\nClignotement continu\nFonction Li"},
        {"second flicker, unknown mode", 92, {{0, 9}}, {}, "Unité :  x 0,1 s\n\nFonction Li"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new block per case keeps the values set for one case out of the next, which relies on
        // defaults for whatever it does not list.
        const std::unique_ptr<CFctBase> block = MakeWithValues(c.type, c.params, c.setpoints);
        ASSERT_NE(block, nullptr);
        std::string text;
        block->GetParamText(text);
        // The expected texts are UTF-8 literals, so the block's text is converted before the
        // comparison.
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

// Outside edition the summary must follow the live preset, not the programmed one.
TEST_F(FctTimerTextTest, InSimulationTheLivePresetsAreShown)
{
    const std::unique_ptr<CFctBase> block = Make(6);
    block->SetParam(1, 2);
    // Both the programmed and the live unit are 2, so the tenths wording is expected whichever of
    // them is read, and only the preset decides the result.
    block->GetParamValue(1)->live = 2;
    // The two values differ so that the text tells which was read: 12 is the live one, 50 would be
    // the programmed one. Setpoint 1 is not touched and reads 0.
    block->GetSetpointLinks(0)->programmed = 50;
    block->GetSetpointLinks(0)->live = 12;
    document.mode = IActiveDocument::kModeSimulation;
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Retard MARCHE : 12 x 0,1 s\nRetard ARRET : 0 x 0,1 s");
}

} // namespace
