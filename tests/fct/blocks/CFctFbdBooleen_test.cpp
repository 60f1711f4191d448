// Guards the texts of the logic blocks: the Boolean block's truth table over its linked inputs
// byte for byte, its option line, the set/reset priority, and the live values in simulation.
#include "../templates/FctTypeFixture.h"

#include "fct/blocks/CFctFbdBooleen.h"

namespace
{

using FctBooleenTest = FctTypeTest;

/// A Boolean block whose inputs of the list take their values from a gate's output.
struct SBooleen
{
    // Each listed number is a zero-based input, so {0, 2} links the inputs shown as ENTREE 1 and
    // ENTREE 3, all from output 0 of the same source. An empty list leaves every input unlinked.
    explicit SBooleen(std::initializer_list<int> linked)
    {
        for (int k : linked)
        {
            block->SetInputSourceOutput(source->GetOutputLinks(0), k);
        }
    }
    // Unlinks all four inputs, linked or not, while both blocks still exist. The members are
    // destroyed only after this body, in reverse order: the block first, then its source.
    ~SBooleen()
    {
        for (int k = 0; k < 4; ++k)
        {
            block->SetInputSourceOutput(nullptr, k);
        }
    }
    // The cast is unchecked and relies on Make(3) giving the Boolean block.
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
        // Bit n is the output of row n, where input k adds 2^k to n and an unlinked input counts
        // as 0. With inputs 1 and 3 linked, the rows read bits 0, 1, 4 and 5; 0x0022 has bits 1
        // and 5 set, which gives 0, 1, 0, 1.
        s32 table;
        const char* expected;
    };
    // With no input linked one row remains, read from bit 0. 0x8001 sets bits 0 and 15, so only
    // the first and last of the sixteen rows give 1.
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
    // 256 gives the same line as 0, since its low byte is 0. The value 2 has no text and must
    // leave the line empty.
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

TEST_F(FctBooleenTest, InSimulationTheTableFollowsTheLiveValue)
{
    SBooleen booleen({});
    booleen.block->SetParam(0, 1);
    // The programmed table gives 1 and the live one 0, so the printed bit tells which of the two
    // was read. Going back to edition mode must bring the programmed 1 back.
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
    // Any non-zero priority reads as SET, as 5 shows; only 0 gives RESET.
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
    // The programmed 0 alone would read RESET, so the SET expected below can only come from the
    // live 3, which this call must leave in place.
    block->SetParam(0, 0);
    document.mode = IActiveDocument::kModeMonitoring;
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Priorité : SET prioritaire");
}

} // namespace
