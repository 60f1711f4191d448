// Guards the whole project through a save and a reopen: an FBD program with a block of every
// built-in type of the palette, links between them, two macros with their instances,
// non-default print settings, alarms and colours saves, reopens and saves again to the same
// bytes. (The sheets' graphics and pictures need views that hold them: see the views' tests.)

#include "DocFixture.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/registry/CFctGestModele.h"

#include <algorithm>

namespace
{

using RoundTrip = DocTest;

/// Links an output of one block to an input of another.
bool Link(CFctBase& from, int output, CFctBase& to, int input)
{
    if (from.GetOutputLinks(output) == nullptr || to.GetInputSource(input) == nullptr ||
        from.AddOutputLink(to.GetInputSource(input), output) == 0)
    {
        return false;
    }
    to.SetInputSourceOutput(from.GetOutputLinks(output), input);
    return true;
}

} // namespace

TEST_F(RoundTrip, AFullFbdProjectSavesReopensAndSavesTheSame)
{
    const u32 firstId = g_NextObjectId + 1;
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;

    std::vector<CFctBase*> placed;
    for (u16 type : CFctGestModele::FbdPaletteOrder())
    {
        if (CFctBase* block = AddBlock(document, type))
        {
            placed.push_back(block);
        }
        else
        {
            ADD_FAILURE() << "type " << type << " was not placed";
        }
    }
    int links = 0;
    for (std::size_t i = 1; i < placed.size(); ++i)
    {
        links += Link(*placed[i - 1], 0, *placed[i], 0) ? 1 : 0;
    }
    EXPECT_GT(links, 10);

    std::vector<CFctMacro*> macros;
    for (u8 n = 1; n <= 2; ++n)
    {
        CFctBase* a = AddBlock(document, 3);
        CFctBase* b = AddBlock(document, 3);
        ASSERT_TRUE(Link(*a, 0, *b, 0));
        bool newDefinition = false;
        CFctMacro* macro = document.CreateMacroFromBlocks({a, b}, {}, n, newDefinition);
        ASSERT_NE(macro, nullptr);
        macros.push_back(macro);
    }

    CIhmPrintInfo& print = document.GetPrintInfo();
    print.ProgramSheets = 4;
    print.PrintTables = false;
    print.Margins = {0.5, 0.25, 0.5, 0.75};
    print.Templates[1] = "{36099} - {36402}";
    document.GetCommSettings().alarm1Subject = "Défaut pompe";
    document.GetCommSettings().alarm2ErrorPosition = 31;
    document.SetColours({1, 2, 3, 4, 5, 6});
    document.SetComment("every block");
    const u32 blocks = document.GetGraphe()->GetBlockCount();
    ASSERT_TRUE(document.OnSaveDocument(TempPath("full.pj9")));

    SDocHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("full.pj9")))
        << ::testing::PrintToString(Messages());
    EXPECT_EQ(reopened.document->GetGraphe()->GetBlockCount(), blocks);
    EXPECT_TRUE(reopened.document->GetPrintInfo() == print);
    EXPECT_EQ(reopened.document->GetProjectColours(), (std::array<u32, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(reopened.document->OnSaveDocument(TempPath("again.pj9")));
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("again.pj9")), firstId, lastId),
              WithStableIds(FileBytes(TempPath("full.pj9")), firstId, lastId));
}
