// Guards the LCD preview of the display blocks: the 4 x 18 screen table with the text in its
// cells (cut at the screen's end, a NUL leaving a blank cell), its measure and drawing in the
// preview font with one marker line per editable field, and the parameter counts that follow the
// display kind, bounded however large or negative the parameters are.
#include "../CRecordingSurface.h"
#include "../FctTestBlock.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/mixins/CFctDisplayBase.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <gtest/gtest.h>

namespace
{

class CModeDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return mode; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    const IActiveDocument* GetActiveDocument() const override { return this; }
    int mode = kModeEdition;
};

/// A display block whose text, place and fields the test sets.
class CTestDisplay : public CTestBlock, public CFctDisplayBase
{
public:
    CTestDisplay(u16 type, const SModeleLogique* model) : CTestBlock(type, model) {}
    void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM&) override
    {
        out = position;
    }
    void GetText(std::string& out, const FCTMET_DES_PARAM&) override { out = text; }
    int GetMarker(int n) override { return n < static_cast<int>(markers.size()) ? markers[n] : -1; }
    void GetEditPosition(SFctScreenPosition& out, int n) override { out = editPositions.at(n); }
    // As the display blocks do: their own preview is the display base's.
    void GetPreviewText(std::string& out) override
    {
        out.clear();
        BuildScreenPreview(*this, out);
    }
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override
    {
        CFctDisplayBase::MeasurePreview(*this, dc, rect);
    }
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override
    {
        CFctDisplayBase::DrawPreview(*this, dc, place.left, place.top);
    }

    SFctScreenPosition position;
    std::string text;
    std::vector<int> markers;
    std::vector<SFctScreenPosition> editPositions;
};

std::vector<STestPin> Params(int count)
{
    std::vector<STestPin> params;
    for (int i = 0; i < count; ++i)
    {
        params.push_back({"P" + std::to_string(i + 1), kTypeWord, 0});
    }
    return params;
}

/// The cells of a preview, checking its shape: 4 lines ended by "\n", 18 cells a line.
std::vector<std::string> Cells(const std::string& preview)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    int lines = 0;
    for (std::size_t end = preview.find('\n'); end != std::string::npos;
         end = preview.find('\n', start))
    {
        const std::string line = preview.substr(start, end - start);
        int tabs = 0;
        std::size_t cellStart = 0;
        for (std::size_t tab = line.find('\t');; tab = line.find('\t', cellStart))
        {
            cells.push_back(line.substr(cellStart, tab == std::string::npos ? std::string::npos
                                                                            : tab - cellStart));
            if (tab == std::string::npos)
            {
                break;
            }
            ++tabs;
            cellStart = tab + 1;
        }
        EXPECT_EQ(tabs, 17);
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(start, preview.size()) << "the preview ends with a line break";
    return cells;
}

class DisplayBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetActiveDocumentSource(&document);
        model = MakeModel(7, "DISPLAY", {}, {}, {}, Params(88));
        block = std::make_unique<CTestDisplay>(7, model.get());
        ASSERT_EQ(block->AllocBlocDiagramme(), 1);
        surface.pictureSizes[736] = POINT{16, 12};
        surface.pictureSizes[737] = POINT{16, 12};
    }
    void TearDown() override { IhmSetActiveDocumentSource(nullptr); }

    CModeDocument document;
    std::unique_ptr<SModeleLogique> model;
    std::unique_ptr<CTestDisplay> block;
    CRecordingSurface surface;
};

TEST_F(DisplayBaseTest, ScreenPreviewPutsTheTextInItsCells)
{
    struct Case
    {
        const char* name;
        SFctScreenPosition position;
        std::string text;
        std::map<int, std::string> shown; ///< every other cell is a single blank
    };
    const Case cases[] = {
        {"at the top left", {0, 0}, "AB", {{0, " A "}, {1, " B "}}},
        {"across a line end", {17, 0}, "XY", {{17, " X "}, {18, " Y "}}},
        {"cut at the screen's end", {16, 3}, "HELLO", {{70, " H "}, {71, " E "}}},
        {"a NUL leaves its cell blank", {2, 1}, std::string("A\0C", 3), {{20, " A "}, {22, " C "}}},
        {"no text", {5, 2}, "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        block->position = c.position;
        block->text = c.text;
        std::string preview = "kept";
        block->BuildScreenPreview(*block, preview);
        ASSERT_EQ(preview.substr(0, 4), "kept") << "the preview is appended";
        const std::vector<std::string> cells = Cells(preview.substr(4));
        ASSERT_EQ(cells.size(), 72u);
        for (int i = 0; i < 72; ++i)
        {
            const auto shown = c.shown.find(i);
            EXPECT_EQ(cells[i], shown != c.shown.end() ? shown->second : " ") << "cell " << i;
        }
    }
}

TEST_F(DisplayBaseTest, MeasureAddsOneLinePerEditableField)
{
    block->position = {0, 0};
    block->text = "HI";
    block->markers = {1, -1, 0};
    block->editPositions = {{18, 4}, {0, 0}, {3, 2}};
    RECT rect{5, 5, 5, 5};
    block->MeasurePreview(surface, rect);

    // Table: cells " H " are 3 characters (18 + 2 = 20 wide), a blank cell is measured as "x"
    // (6 + 2); equal widths make every column 20: 1 x 19 + 18 x 20 + 2 = 381 wide, 4 x 10 + 5
    // high. Each field line " Modification autorisée en L4C18 " is 33 characters (198) plus the
    // 16-pixel marker, 12 high with the marker: narrower than the table.
    EXPECT_EQ(rect, (RECT{0, 0, 381, 45 + 12 + 12}));
    ASSERT_FALSE(surface.fontsWhileMeasuring.empty());
    EXPECT_EQ(surface.fontsWhileMeasuring.front(), (SFctFont{"J9normalFont", 90}));
    EXPECT_EQ(surface.GetFont(), (SFctFont{"Default", 100})) << "the previous font is put back";
}

TEST_F(DisplayBaseTest, DrawPlacesTheTableAndTheFieldLines)
{
    block->position = {1, 0};
    block->text = "Q";
    block->markers = {1};
    block->editPositions = {{18, 4}};
    surface.pictureSizes[737] = POINT{16, 14};
    block->DrawPreview(surface, RECT{100, 50, 100, 50});

    // Measured with per-column widths: column 1 is 20 wide, the 17 others 8: 19 + 20 + 136 + 2
    // = 177 wide and 45 high. Drawn with equal widths of 20: rows of (45 - 5) / 4 = 10, columns
    // every 21 pixels from x = 100.
    const std::vector<CRecordingSurface::Operation> texts =
        surface.Of(CRecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 73u);
    EXPECT_EQ(texts[1].text, " Q ");
    EXPECT_EQ(texts[1].rect, (RECT{100 + 21 + 1, 51, 100 + 21 + 1 + 20, 61}));
    EXPECT_EQ(texts[18].rect.top, 50 + 11 + 1) << "cell 18 starts the second row";
    EXPECT_EQ(texts[72].text, " Modification autoris\xE9"
                              "e en L4C18 ");

    const std::vector<CRecordingSurface::Operation> lines =
        surface.Of(CRecordingSurface::Kind::Line);
    ASSERT_EQ(lines.size(), 19u + 5u);
    EXPECT_EQ(lines[0].rect, (RECT{100, 50, 100, 50 + 44}));
    EXPECT_EQ(lines[18].rect, (RECT{100 + 18 * 21, 50, 100 + 18 * 21, 50 + 44}));
    EXPECT_EQ(lines[23].rect, (RECT{100, 50 + 44, 100 + 18 * 21, 50 + 44}));

    // The field line goes under the measured table (y = 95): the marker, 14 high, with its
    // bottom on the line's bottom (95 + 14), then the text to its right.
    const std::vector<CRecordingSurface::Operation> pictures =
        surface.Of(CRecordingSurface::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "737");
    EXPECT_EQ(pictures[0].rect.left, 100);
    EXPECT_EQ(pictures[0].rect.top, 95);
    EXPECT_EQ(texts[72].rect.left, 116);
    EXPECT_EQ(texts[72].rect.top, 95);
    EXPECT_EQ(surface.GetFont(), (SFctFont{"Default", 100}));
}

TEST_F(DisplayBaseTest, ParamCountFollowsTheDisplayKind)
{
    struct Case
    {
        const char* name;
        s32 kind;
        std::string text;
        u16 expected;
    };
    const Case cases[] = {
        {"text", 64, "HELLO", 9},
        {"a text longer than the screen", 64, std::string(100, 'A'), 76},
        {"eight values", 132, "", 8},
        {"four values", 0x80, "", 4},
        {"another kind keeps the count", 0, "", 33},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        block->SetParamCount(88);
        block->SetParam(0, c.kind);
        block->SetParamCount(33);
        block->text = c.text;
        block->UpdateParamCount(*block);
        EXPECT_EQ(block->GetParamCount(), c.expected);
    }
}

TEST_F(DisplayBaseTest, TextBlockCountStaysInsideTheScreen)
{
    struct Case
    {
        const char* name;
        s32 kind;
        s32 length;
        u16 expected;
    };
    const Case cases[] = {
        {"with a text", 64, 10, 26},
        {"without the text bit", 0x80, 10, 88},
        {"a length past the screen, from a file", 64, 1000, 88},
        {"a negative length", 64, -5, 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        block->SetParamCount(88);
        block->SetParam(0, c.kind);
        block->SetParam(2, c.length);
        CFctDisplayBase::UpdateTextParamCount(*block);
        EXPECT_EQ(block->GetParamCount(), c.expected);
    }
}

TEST_F(DisplayBaseTest, DisplayKindSwitchWritesItsParameters)
{
    block->text = "AB";
    block->SetParam(0, 64);
    block->SetParamCount(6);
    block->SetDisplayKind(*block, true);
    const s32 value[] = {132, 0, 20, -128, 0, 127, 255, 0};
    ASSERT_EQ(block->GetParamCount(), 8);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(block->GetParam(i), value[i]) << "parameter " << i;
    }

    block->SetParam(1, 7);
    block->SetDisplayKind(*block, true);
    EXPECT_EQ(block->GetParam(1), 7) << "a block already showing a value keeps its parameters";

    block->SetDisplayKind(*block, false);
    EXPECT_EQ(block->GetParamCount(), 2 + 4);
    const s32 text[] = {64, 0, 0, 0, 0, 127};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(block->GetParam(i), text[i]) << "parameter " << i;
    }
}

TEST_F(DisplayBaseTest, NothingWithoutRecord)
{
    CTestDisplay bare(7, model.get());
    bare.UpdateParamCount(bare);
    CFctDisplayBase::UpdateTextParamCount(bare);
    bare.SetDisplayKind(bare, true);
    EXPECT_EQ(bare.GetParamCount(), 88) << "the description's count without record";
}

} // namespace
