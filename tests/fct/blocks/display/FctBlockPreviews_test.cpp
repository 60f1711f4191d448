// Guards the drawings under the display block (7), the text blocks (98, 154) and the message
// blocks (87, 174), reached through the block's own virtuals as a view reaches them: a block that
// kept the base's would draw nothing. Sizes and places are worked out by hand from the recording
// surface's metrics (6 pixels a character, tabs every 8 characters, 10 pixels a line).
#include "templates/FctTypeFixture.h"

#include "CRecordingSurface.h"
#include "FctManagerTestSupport.h"
#include "fct/mixins/CFctDisplayBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/mixins/CFctMessageBase.h"
#include "fct/core/SBlocLettres.h"

#include <algorithm>

namespace
{

using FctBlockPreviewsTest = FctTypeTest;
using Kind = CRecordingSurface::Kind;

TEST_F(FctBlockPreviewsTest, TheDisplayBlockDrawsItsScreenAndItsFieldLine)
{
    auto block = Make(7);
    block->SetStoredParam(0, 0x41); // a text the user may modify
    block->SetStoredParam(1, 0);
    block->SetStoredParam(2, 2);
    block->SetStoredParam(3, 'H');
    block->SetStoredParam(4, 'I');

    std::string preview;
    block->GetPreviewText(preview);
    EXPECT_EQ(preview.substr(0, 10), " H \t I \t \t");
    EXPECT_EQ(std::count(preview.begin(), preview.end(), '\n'), 4);

    CRecordingSurface surface;
    surface.pictureSizes[737] = POINT{16, 14};
    RECT rect{};
    block->MeasurePreview(surface, rect);
    // Equal cells of 3 characters + 2: 19 + 18 x 20 + 2 = 381 wide, 4 x 10 + 5 high; the field
    // line " Modification autorisée en L1C1 " (32 characters, 192, and the 16-pixel marker) is 14
    // high with the marker.
    EXPECT_EQ(rect, (RECT{0, 0, 381, 45 + 14}));

    block->DrawPreview(surface, RECT{100, 50, 300, 50});
    const auto texts = surface.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 73u);
    EXPECT_EQ(texts[0].text, " H ");
    EXPECT_EQ(texts[0].rect, (RECT{101, 51, 121, 61}));
    EXPECT_EQ(Utf8(texts[72].text), " Modification autorisée en L1C1 ");
    EXPECT_EQ(texts[72].rect, (RECT{116, 95, 308, 109}));
    const auto pictures = surface.Of(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect.left, 100);
    EXPECT_EQ(pictures[0].rect.top, 95);
}

/// A text block with a blank screen (its field records from parameter 3) in a program with a
/// word block B04 whose output feeds input 3.
class TextBlockPreviewTest : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        manager.SetOwner(&document);
        auto* word = new CTestBlock(60, sourceModel.get());
        word->SetNumber(4);
        manager.AddPlain(word);
        source = word;
    }

    /// A text block of the program showing that fixed text from cell 0, field k's record at
    /// text length + 12 - 3k; input 3 fed by B04.
    CFctBase& AddText(u16 type, const s32 (&records)[4][3], const std::string& fixed = "")
    {
        std::unique_ptr<CFctBase> made = Make(type);
        CFctBase& text = *made;
        manager.AddPlain(made.release());
        const int length = static_cast<int>(fixed.size());
        text.SetParam(0, 0x40);
        text.SetParam(1, 0);
        text.SetParam(2, length);
        CFctDisplayBase::UpdateTextParamCount(text);
        EXPECT_EQ(text.GetParamCount(), length + 16);
        for (int i = 0; i < length; ++i)
        {
            text.SetParam(3 + i, static_cast<u8>(fixed[static_cast<std::size_t>(i)]));
        }
        for (int field = 0; field < 4; ++field)
        {
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_NE(text.SetParam(length + 12 - 3 * field + i, records[field][i]), nullptr);
            }
        }
        text.SetParam(length + 15, 0);
        text.SetInputSourceOutput(source->GetOutputLinks(0), 3);
        return text;
    }

    std::unique_ptr<SModeleLogique> sourceModel =
        MakeModel(60, "MOT", {}, {{"O1R_VALEUR_DU_NIVEAU_HAUT_DE_LA_CUVE", kTypeWord, 0}}, {}, {});
    CFakeProjectDocument document;
    CFctGestFonction manager;
    CFctBase* source = nullptr;
};

// Field 0 a modifiable date, field 1 a linked value the user may not modify (input 3), field 2
// a modifiable calibration, field 3 a value whose input 5 has no source.
constexpr s32 kFourFields[4][3] = {{0x83, 30, 1}, {0x80, 12, 20}, {0x81, 40, 30}, {0x81, 50, 20}};

TEST_F(TextBlockPreviewTest, OneLinePerFieldShownSayingWhatItShows)
{
    struct Case
    {
        const char* name;
        u16 type;
        bool clock;
        const char* lines[4];
        int right; ///< of the measure from (5, 7)
    };
    // "Modification autorisée pour " is 28 characters, "Modification non autorisée pour " 32;
    // the source's name "B04 VALEUR DU NIVEAU HAUT DE LA CUVE" 36.
    const Case cases[] = {
        {"FBD with a clock: the values are numbered after the date, time and calibration",
         98,
         true,
         {"Modification autorisée pour MM.DD.YY Date",
          "Modification non autorisée pour  #5 B04 VALEUR DU NIVEAU HAUT DE LA CUVE",
          "Modification autorisée pour CCC Calibration", "Modification autorisée pour "},
         5 + 72 * 6},
        {"FBD without a clock: the values are numbered from 1",
         98,
         false,
         {"Modification autorisée pour MM.DD.YY Date",
          "Modification non autorisée pour  #2 B04 VALEUR DU NIVEAU HAUT DE LA CUVE",
          "Modification autorisée pour CCC Calibration", "Modification autorisée pour "},
         5 + 72 * 6},
        {"ladder: the names as listed",
         154,
         true,
         {"Modification autorisée pour MM.DD.YY &Date",
          "Modification non autorisée pour B04 VALEUR DU NIVEAU HAUT DE LA CUVE",
          "Modification autorisée pour CCC &Calibration", "Modification autorisée pour "},
         5 + 68 * 6},
    };
    const int widths[3][4] = {{41, 72, 43, 28}, {41, 72, 43, 28}, {42, 68, 44, 28}};
    for (std::size_t n = 0; n < std::size(cases); ++n)
    {
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        document.hardwareClock = c.clock;
        project.dateFormat = 1;
        FctSetActiveProject(&project);
        CFctBase& text = AddText(c.type, kFourFields);

        // A blank screen: every cell a blank framed by blanks, 19 + 18 x 20 + 2 = 381 wide and
        // 45 high; then four lines 12 high each, the value's line the widest.
        CRecordingSurface surface;
        RECT rect{5, 7, 5, 7};
        text.MeasurePreview(surface, rect);
        EXPECT_EQ(rect, (RECT{5, 7, c.right, 7 + 45 + 4 * 12}));
        EXPECT_EQ(surface.fontsWhileMeasuring.back(), (SFctFont{"Default", 100}))
            << "the lines are in the surface's own font";

        text.DrawPreview(surface, RECT{5, 7, 5, 7});
        const auto texts = surface.Of(Kind::Text);
        ASSERT_EQ(texts.size(), 72u + 4u);
        for (int k = 0; k < 4; ++k)
        {
            SCOPED_TRACE(k);
            const auto& line = texts[72 + static_cast<std::size_t>(k)];
            EXPECT_EQ(Utf8(line.text), c.lines[k]);
            EXPECT_EQ(line.rect, (RECT{5, 52 + 12 * k, 5 + widths[n][k] * 6, 52 + 12 * k + 12}));
        }
        EXPECT_EQ(surface.GetFont(), (SFctFont{"Default", 100}));
    }
}

TEST_F(TextBlockPreviewTest, ALadderAnalogueInputIsNamedByItsLabelWithTheSecondLetterLowered)
{
    // Index 9 of an element lettered I is IA.
    const SBlocLettres letters{'I', 'i', 0, {}};
    const auto inputModel = MakeModel(161, "ENTREE", {}, {{"O1R_VALEUR", kTypeWord, 0}}, {}, {});
    auto* input = new CTestBlock(161, inputModel.get(), kKindFbdInput, &letters);
    input->SetNumber(9);
    manager.AddPlain(input);
    ASSERT_EQ(input->GetLabel(true), "IA");
    CFctBase& text = AddText(154, kFourFields);
    text.SetInputSourceOutput(input->GetOutputLinks(0), 3);

    CRecordingSurface surface;
    text.DrawPreview(surface, RECT{0, 0, 0, 0});
    const auto texts = surface.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 76u);
    EXPECT_EQ(Utf8(texts[73].text), "Modification non autorisée pour Ia");
    text.SetInputSourceOutput(nullptr, 3);
    manager.RemoveBlock(input);
    delete input;
}

TEST_F(TextBlockPreviewTest, TheTableIsMeasuredWithTheEqualCellsItIsDrawnWith)
{
    const s32 none[4][3] = {{0x80, 255, 20}, {0x80, 255, 20}, {0x80, 255, 20}, {0x80, 255, 20}};
    for (const u16 type : {u16{98}, u16{154}})
    {
        SCOPED_TRACE(type);
        // The whole screen "Q", but for a NUL in the last column of every line: that column's
        // cells are a lone blank, measured as "x" (8 wide), the others " Q " (20).
        std::string fixed;
        for (int cell = 0; cell < 72; ++cell)
        {
            fixed += cell % 18 == 17 ? '\0' : 'Q';
        }
        CFctBase& text = AddText(type, none, fixed);

        CRecordingSurface surface;
        RECT rect{};
        text.MeasurePreview(surface, rect);
        // Drawn with equal cells, so measured with them: 19 + 18 x 20 + 2 (with a width per
        // column it would be 19 + 17 x 20 + 8 + 2 = 369); no record placed, no line.
        EXPECT_EQ(rect, (RECT{0, 0, 381, 45}));
        ASSERT_FALSE(surface.fontsWhileMeasuring.empty());
        EXPECT_EQ(surface.fontsWhileMeasuring.front(), (SFctFont{"J9normalFont", 90}));

        text.DrawPreview(surface, RECT{0, 0, 0, 0});
        const auto texts = surface.Of(Kind::Text);
        ASSERT_EQ(texts.size(), 72u);
        EXPECT_EQ(texts[17].rect.right, 1 + 17 * 21 + 20) << "the last column inside the measure";
        EXPECT_LE(texts[17].rect.right, rect.right);

        std::string preview;
        text.GetPreviewText(preview);
        EXPECT_EQ(preview.substr(0, 8), " Q \t Q \t");
        EXPECT_EQ(preview.substr(preview.find('\n') - 2, 3), "\t \n");
    }
}

TEST_F(TextBlockPreviewTest, WithoutAProgramTheDateReadsYearFirstAndValuesAreUnnamed)
{
    auto text = Make(98);
    text->SetParam(0, 0x40);
    text->SetParam(1, 0);
    text->SetParam(2, 0);
    CFctDisplayBase::UpdateTextParamCount(*text);
    for (int field = 0; field < 4; ++field)
    {
        for (int i = 0; i < 3; ++i)
        {
            text->SetParam(12 - 3 * field + i, kFourFields[field][i]);
        }
    }
    CRecordingSurface surface;
    text->DrawPreview(surface, RECT{0, 0, 0, 0});
    const auto texts = surface.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 76u);
    EXPECT_EQ(Utf8(texts[72].text), "Modification autorisée pour YY.MM.DD Date");
    EXPECT_EQ(Utf8(texts[73].text), "Modification non autorisée pour ");
}

std::unique_ptr<CBaseDestinataire> Recipient(const std::string& name, const std::string& address,
                                             u32 access)
{
    auto entry = std::make_unique<CBaseDestinataire>();
    entry->name = name;
    entry->address = address;
    entry->accessRight = access;
    return entry;
}

TEST_F(FctBlockPreviewsTest, TheMessageFaceStacksHeadingTableAndDescription)
{
    struct Case
    {
        const char* name;
        u16 type;
        u8 messageType;
        bool recipient;
        RECT heading;
        RECT table; ///< of the first cell; empty without recipients
        RECT description;
        RECT measure;
    };
    // Alarm: heading "Type : Alarme" (13 characters) and "Destinataires du message :"
    // (26); table "Nom" / "Bureau" (38 wide), "N° Tél/Email" / "bureau@x.fr" (74): 3 + 2 + 112
    // = 117 wide, 2 x 10 + 3 high, one right and two down from the heading; description of 8
    // lines, the widest "Condition de génération du message :" (36 characters).
    // Modification: heading "Type : Modification de variables" (32) and "Personnes
    // autorisées :" (22); table with "Lecture" (44) and "Ecriture" (50): 5 + 2 + 206 = 213
    // wide, the widest part; description of 4 lines, the widest "Variables accessibles :" (23).
    const Case cases[] = {
        {"FBD alarm",
         87,
         0,
         true,
         {30, 40, 186, 60},
         {32, 63, 70, 73},
         {30, 85, 246, 165},
         {0, 0, 216 + 10, 125}},
        {"ladder alarm",
         174,
         0,
         true,
         {30, 40, 186, 60},
         {32, 63, 70, 73},
         {30, 85, 246, 165},
         {0, 0, 216 + 10, 125}},
        {"alarm without recipients",
         87,
         0,
         false,
         {30, 40, 108, 50},
         {},
         {30, 50, 246, 130},
         {0, 0, 216 + 10, 90}},
        {"modification",
         87,
         1,
         true,
         {30, 40, 222, 60},
         {32, 63, 70, 73},
         {30, 85, 168, 125},
         {0, 0, 213 + 10, 85}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(c.type);
        auto& message = dynamic_cast<CFctMessageBase&>(*block);
        message.SetMessageText("Cuve haute");
        message.SetMessageType(c.messageType);
        if (c.recipient)
        {
            message.GetRecipientBook().Add(Recipient("Bureau", "bureau@x.fr", 3));
        }

        CRecordingSurface surface;
        RECT rect{};
        block->MeasurePreview(surface, rect);
        EXPECT_EQ(rect, c.measure);

        block->DrawPreview(surface, RECT{30, 40, 30, 40});
        const auto texts = surface.Of(Kind::Text);
        const std::size_t cells = !c.recipient ? 0u : c.messageType == 0 ? 4u : 8u;
        ASSERT_EQ(texts.size(), 2u + cells);
        EXPECT_EQ(texts.front().rect, c.heading);
        if (c.recipient)
        {
            EXPECT_EQ(texts[1].text, "Nom");
            EXPECT_EQ(texts[1].rect, c.table);
        }
        EXPECT_EQ(texts.back().rect, c.description);
        EXPECT_EQ(surface.Of(Kind::Line).empty(), !c.recipient) << "the table is framed";

        // The summary beside the block stays the base one: its text grown by 1 on every side.
        block->MeasureParamText(surface, rect);
        EXPECT_EQ(rect, (RECT{-1, -1, 22 * 6 + 1, 11}));
    }
}

} // namespace
