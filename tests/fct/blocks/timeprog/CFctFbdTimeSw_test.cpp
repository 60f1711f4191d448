// Guards the FBD time switch's texts: the table header byte for byte, a program whose event
// counts name parameters the block does not have gives the header alone instead of reading past
// them, and dated events follow the project's date order; the table's size and its drawing in
// the place given.
#include "../../templates/FctTypeFixture.h"
#include "CRecordingSurface.h"

#include "fct/blocks/timeprog/CFctFbdTimeSw.h"

namespace
{

using FctTimeSwTest = FctTypeTest;

constexpr const char* kHeader = "Numéro\tPassage à\tHoraire\tJour(s)\tSemaine(s)\n";

TEST_F(FctTimeSwTest, TableOfAnEmptyOrOversizedProgramIsTheHeader)
{
    struct Case
    {
        const char* name;
        s32 dated;
        s32 weekly;
    };
    const Case cases[] = {
        {"no event", 0, 0},
        {"one weekly event the parameters lack", 0, 1},
        {"255 dated events", 255, 0},
        {"negative count", -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(29);
        ASSERT_NE(block->SetParam(1, c.dated), nullptr);
        ASSERT_NE(block->SetParam(2, c.weekly), nullptr);
        std::string text;
        block->GetPreviewText(text);
        EXPECT_EQ(Utf8(text), kHeader);
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), "Voir détails plus loin");
    }
}

/// A time switch holding one dated event: number 3, off, on 5 March 2024 at 08:30.
std::unique_ptr<CFctBase> OneDatedEvent()
{
    auto block = FctTypeTest::Make(29);
    if (!block->ResizeTimeProgramParams(1, 0))
    {
        return nullptr;
    }
    const s32 params[] = {0, 1, 3, 24, 3, 5, 8, 30, 0};
    for (int k = 0; k < 9; ++k)
    {
        block->SetParam(k, params[k]);
    }
    return block;
}

TEST_F(FctTimeSwTest, DatedEventsInTheProjectsDateOrder)
{
    struct Case
    {
        const char* name;
        bool project;
        u8 format;
        const char* row;
    };
    const Case cases[] = {
        {"day first", true, 0, "03\tOFF\t08:30\t05.03.2024\t-\n"},
        {"month first", true, 1, "03\tOFF\t08:30\t03.05.2024\t-\n"},
        {"year first", true, 2, "03\tOFF\t08:30\t2024.03.05\t-\n"},
        {"another order is day first", true, 7, "03\tOFF\t08:30\t05.03.2024\t-\n"},
        {"no project: no date", false, 0, "03\tOFF\t08:30\t\t-\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        project.dateFormat = c.format;
        FctSetActiveProject(c.project ? &project : nullptr);
        auto block = OneDatedEvent();
        ASSERT_NE(block, nullptr);
        std::string text;
        block->GetPreviewText(text);
        EXPECT_EQ(Utf8(text), std::string(kHeader) + c.row);
    }
}

TEST_F(FctTimeSwTest, TableSize)
{
    // Columns of the header: "Numéro" 36 + 2, "Passage à" 54 + 2, "Horaire" and "Jour(s)"
    // 42 + 2, "Semaine(s)" 60 + 2; the date "05.03.2024" widens its column to 62. Width: the
    // columns, 1 x 6 and 2; height: 10 a row and 1 around each.
    FctSetActiveProject(&project);
    CRecordingSurface dc;
    RECT rect{9, 9, 9, 9};
    Make(29)->MeasurePreview(dc, rect);
    EXPECT_EQ(rect, (RECT{0, 0, 252, 12})) << "the header alone";
    OneDatedEvent()->MeasurePreview(dc, rect);
    EXPECT_EQ(rect, (RECT{0, 0, 270, 23}));
}

TEST_F(FctTimeSwTest, TableDrawnFromThePlacesCorner)
{
    // Column edges from x = 10: 10, 49, 106, 151, 214, 277; rows of 10 from y = 20 with the
    // grid lines at 20, 31 and 42, whatever the place's bottom.
    struct Case
    {
        const char* name;
        RECT place;
    };
    const Case cases[] = {
        {"the measured size", {10, 20, 280, 43}},
        {"a taller place", {10, 20, 280, 63}},
        {"no height given", {10, 20, 10, 20}},
    };
    FctSetActiveProject(&project);
    auto block = OneDatedEvent();
    ASSERT_NE(block, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingSurface dc;
        block->DrawPreview(dc, c.place);
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 10u);
        EXPECT_EQ(texts[0].text, "Num\xE9ro");
        EXPECT_EQ(texts[0].rect, (RECT{11, 21, 49, 31}));
        EXPECT_EQ(texts[8].text, "05.03.2024");
        EXPECT_EQ(texts[8].rect, (RECT{152, 32, 214, 42}));
        const auto lines = dc.Of(CRecordingSurface::Kind::Line);
        ASSERT_EQ(lines.size(), 6u + 3u);
        EXPECT_EQ(lines[5].rect, (RECT{277, 20, 277, 42}));
        EXPECT_EQ(lines[8].rect, (RECT{10, 42, 277, 42}));
    }
}

} // namespace
