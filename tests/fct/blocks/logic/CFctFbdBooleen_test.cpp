// Guards the texts of the logic blocks: the Boolean block's truth table over its linked inputs
// byte for byte, its option line, the face's size and drawing (the table under the option line),
// the set/reset priority, and the live values in simulation.
#include "../../templates/FctTypeFixture.h"
#include "CRecordingSurface.h"

#include "fct/blocks/logic/CFctFbdBooleen.h"

namespace
{

using FctBooleenTest = FctTypeTest;

/// A Boolean block whose inputs of the list take their values from a gate's output.
struct SBooleen
{
    explicit SBooleen(std::initializer_list<int> linked)
    {
        for (int k : linked)
        {
            block->SetInputSourceOutput(source->GetOutputLinks(0), k);
        }
    }
    ~SBooleen()
    {
        for (int k = 0; k < 4; ++k)
        {
            block->SetInputSourceOutput(nullptr, k);
        }
    }
    CFctFbdBooleen& Get() { return static_cast<CFctFbdBooleen&>(*block); }
    std::string Table()
    {
        std::string text;
        Get().GetPreviewText(text);
        return text;
    }
    std::unique_ptr<CFctBase> source = FctTypeTest::Make(2);
    std::unique_ptr<CFctBase> block = FctTypeTest::Make(3);
};

TEST_F(FctBooleenTest, TruthTableOverTheLinkedInputs)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> linked;
        s32 table;
        const char* expected;
    };
    const Case cases[] = {
        {"no input linked", {}, 0x0001, "SORTIE\n1\n"},
        {"inputs 1 and 3",
         {0, 2},
         0x0022,
         "ENTREE 1\tENTREE 3\tSORTIE\n0\t0\t0\n1\t0\t1\n0\t1\t0\n1\t1\t1\n"},
        {"all four, 0x8001",
         {0, 1, 2, 3},
         0x8001,
         "ENTREE 1\tENTREE 2\tENTREE 3\tENTREE 4\tSORTIE\n"
         "0\t0\t0\t0\t1\n1\t0\t0\t0\t0\n0\t1\t0\t0\t0\n1\t1\t0\t0\t0\n"
         "0\t0\t1\t0\t0\n1\t0\t1\t0\t0\n0\t1\t1\t0\t0\n1\t1\t1\t0\t0\n"
         "0\t0\t0\t1\t0\n1\t0\t0\t1\t0\n0\t1\t0\t1\t0\n1\t1\t0\t1\t0\n"
         "0\t0\t1\t1\t0\n1\t0\t1\t1\t0\n0\t1\t1\t1\t0\n1\t1\t1\t1\t1\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SBooleen booleen(c.linked);
        booleen.block->SetParam(0, c.table);
        EXPECT_EQ(booleen.Table(), c.expected);
    }
}

TEST_F(FctBooleenTest, OptionLineAndParameterText)
{
    SBooleen booleen({});
    struct Case
    {
        s32 option;
        const char* expected;
    };
    const Case cases[] = {{0, "Sortie ARRET si résultat VRAI"},
                          {1, "Sortie MARCHE si résultat VRAI"},
                          {2, ""},
                          {256, "Sortie ARRET si résultat VRAI"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.option);
        booleen.block->SetParam(1, c.option);
        EXPECT_EQ(Utf8(booleen.Get().GetOptionLine()), c.expected);
    }
    std::string text;
    booleen.block->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Voir détails plus loin");
}

TEST_F(FctBooleenTest, FaceSizeIsTheTableUnderTheOptionLine)
{
    // Cells: "SORTIE" 36 + 2, "ENTREE k" 48 + 2, a bit 6 + 2; width: the columns, 1 a column
    // edge and 2; height: 10 a row and 1 around each, then the option line's 10. The option
    // lines are 29 ("Sortie ARRET si résultat VRAI") and 30 characters, or empty.
    struct Case
    {
        const char* name;
        std::initializer_list<int> linked;
        s32 table;
        s32 option;
        RECT expected;
    };
    const Case cases[] = {
        {"no input, option wider", {}, 0x0001, 0, {0, 0, 174, 33}},
        {"no input, empty option", {}, 0x0001, 2, {0, 0, 42, 33}},
        {"inputs 1 and 3", {0, 2}, 0x0022, 1, {0, 0, 180, 66}},
        {"four inputs, table wider", {0, 1, 2, 3}, 0x8001, 0, {0, 0, 246, 198}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SBooleen booleen(c.linked);
        booleen.block->SetParam(0, c.table);
        booleen.block->SetParam(1, c.option);
        CRecordingSurface dc;
        RECT rect{3, 3, 3, 3};
        booleen.block->MeasurePreview(dc, rect);
        EXPECT_EQ(rect, c.expected);
    }
}

TEST_F(FctBooleenTest, FaceDrawsTheTableUnderTheOptionLine)
{
    // From (5, 7): the option line there, the table 10 lower with its column edges at 5 and
    // 5 + 38 + 1 = 44 and rows of 10 from 17; an empty option line keeps its height.
    for (s32 option : {0, 2})
    {
        SCOPED_TRACE(option);
        SBooleen booleen({});
        booleen.block->SetParam(0, 0x0001);
        booleen.block->SetParam(1, option);
        CRecordingSurface dc;
        booleen.block->DrawPreview(dc, RECT{5, 7, 200, 100});
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(Utf8(texts[0].text), option == 0 ? "Sortie ARRET si résultat VRAI" : "");
        EXPECT_EQ(texts[0].rect, (RECT{5, 7, 200, 100}));
        EXPECT_EQ(texts[1].text, "SORTIE");
        EXPECT_EQ(texts[1].rect, (RECT{6, 18, 44, 28}));
        EXPECT_EQ(texts[2].text, "1");
        EXPECT_EQ(texts[2].rect, (RECT{6, 29, 44, 39}));
        const auto lines = dc.Of(CRecordingSurface::Kind::Line);
        const std::vector<RECT> grid = {
            {5, 17, 5, 39}, {44, 17, 44, 39}, {5, 17, 44, 17}, {5, 28, 44, 28}, {5, 39, 44, 39}};
        ASSERT_EQ(lines.size(), grid.size());
        for (std::size_t i = 0; i < grid.size(); ++i)
        {
            EXPECT_EQ(lines[i].rect, grid[i]) << "line " << i;
        }
    }
}

TEST_F(FctBooleenTest, InSimulationTheTableFollowsTheLiveValue)
{
    SBooleen booleen({});
    booleen.block->SetParam(0, 1);
    booleen.block->GetParamValue(0)->live = 0;
    document.mode = IActiveDocument::kModeSimulation;
    EXPECT_EQ(booleen.Table(), "SORTIE\n0\n");
    document.mode = IActiveDocument::kModeEdition;
    EXPECT_EQ(booleen.Table(), "SORTIE\n1\n");
}

TEST_F(FctBooleenTest, SetResetPriority)
{
    const std::unique_ptr<CFctBase> block = Make(28);
    struct Case
    {
        s32 priority;
        const char* expected;
    };
    for (const Case& c :
         {Case{5, "Priorité : SET prioritaire"}, Case{1, "Priorité : SET prioritaire"},
          Case{0, "Priorité : RESET prioritaire"}})
    {
        SCOPED_TRACE(c.priority);
        block->SetParam(0, c.priority);
        std::string text;
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
    // In monitoring the live priority counts.
    block->GetParamValue(0)->live = 3;
    block->SetParam(0, 0);
    document.mode = IActiveDocument::kModeMonitoring;
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Priorité : SET prioritaire");
}

} // namespace
