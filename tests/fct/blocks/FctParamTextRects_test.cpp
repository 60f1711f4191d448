// Guards the rectangle of the parameter text beside a block: the timers (all but the pulse
// timer), the ladder memory bit, discrete output and counter stand 1 apart left and right and 2
// at top and bottom, the pulse timer 1 on every side as the base; the text is drawn in the
// rectangle given.
#include "../templates/FctTypeFixture.h"

#include "CRecordingSurface.h"

#include <utility>

namespace
{

using FctParamTextRectTest = FctTypeTest;

TEST_F(FctParamTextRectTest, MeasuredWithTheMarginsOfTheType)
{
    // The recording surface: 6 pixels a character, 10 a line, accented letters one character.
    struct Case
    {
        const char* name;
        u16 type;
        std::vector<std::pair<int, s32>> params;    ///< index, value
        std::vector<std::pair<int, s32>> setpoints; ///< index, programmed value
        const char* text;
        RECT expected;
    };
    const Case cases[] = {
        // "Retard MARCHE : 50 x 0,1 s" is the longer line, 26 characters; two lines.
        {"delay timer",
         6,
         {{1, 2}},
         {{0, 50}, {1, 0}},
         "Retard MARCHE : 50 x 0,1 s\nRetard ARRET : 0 x 0,1 s",
         RECT{-1, -2, 26 * 6 + 1, 20 + 2}},
        // "Unité : x 0,1 s": 15 characters, one line.
        {"second delay timer", 91, {}, {}, "Unité : x 0,1 s", RECT{-1, -2, 15 * 6 + 1, 10 + 2}},
        // "Temps de marche : 15 x 0,1 s": 28 characters, over "Fonction H".
        {"one-shot timer",
         24,
         {{0, 1}, {2, 2}},
         {{0, 15}},
         "Temps de marche : 15 x 0,1 s\nFonction H",
         RECT{-1, -2, 28 * 6 + 1, 20 + 2}},
        // "Unité : x 0,1 s " with its blank: 16 characters, over "Fonction B".
        {"second one-shot timer",
         93,
         {},
         {},
         "Unité : x 0,1 s \nFonction B",
         RECT{-1, -2, 16 * 6 + 1, 20 + 2}},
        // "Fonction Li - Clignotement continu", 34 characters, is the widest of three lines.
        {"flicker timer",
         8,
         {},
         {},
         "Temps de marche : 1 x 0,1 s\nTemps d'arrêt : 1 x 0,1 s\nFonction Li - Clignotement "
         "continu",
         RECT{-1, -2, 34 * 6 + 1, 30 + 2}},
        // "Nombre de clignotements", 23 characters, is the widest of three lines.
        {"second flicker timer",
         92,
         {{0, 1}},
         {},
         "Unité :  x 0,1 s\nNombre de clignotements\nFonction Li",
         RECT{-1, -2, 23 * 6 + 1, 30 + 2}},
        // "Impulsion quand l'entrée passe : " is 33 characters; 1 on every side.
        {"pulse timer",
         26,
         {{0, 2}},
         {},
         "Impulsion quand l'entrée passe : \nde ARRET à MARCHE",
         RECT{-1, -1, 33 * 6 + 1, 20 + 1}},
        // "Pas de paramètres": 17 characters.
        {"ladder memory bit", 156, {}, {}, "Pas de paramètres", RECT{-1, -2, 17 * 6 + 1, 10 + 2}},
        {"ladder discrete output",
         166,
         {},
         {},
         "Pas de paramètres",
         RECT{-1, -2, 17 * 6 + 1, 10 + 2}},
        // "Décompte à partir de la présélection", 36 characters, is the wider line.
        {"ladder counter",
         152,
         {{1, 1}},
         {{0, 7}},
         "Valeur à atteindre: 7 Impulsions\r\nDécompte à partir de la présélection",
         RECT{-1, -2, 36 * 6 + 1, 20 + 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CFctBase> block = MakeWithValues(c.type, c.params, c.setpoints);
        ASSERT_NE(block, nullptr);
        std::string text;
        block->GetParamText(text);
        ASSERT_EQ(Utf8(text), c.text);

        CRecordingSurface dc;
        RECT rect{50, 60, 70, 80};
        block->MeasureParamText(dc, rect);
        EXPECT_EQ(rect, c.expected);

        block->DrawParamText(dc, RECT{5, 6, 300, 60});
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(Utf8(texts[0].text), c.text);
        EXPECT_EQ(texts[0].rect, (RECT{5, 6, 300, 60}));
    }
}

} // namespace
