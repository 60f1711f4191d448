// Guards the list of an FBD program's blocks with parameters: kind by kind (a timer added first
// still comes after the gates), a block without parameters left out unless it carries a
// comment, and a ladder program's elements listed only once placed in a cell.

#include "DocFixture.h"

#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmParamBlocks.h"

#include <vector>

namespace
{

constexpr u16 kAndGate = 2;
constexpr u16 kOnDelay = 6;
constexpr u16 kLadderCounter = 152;

class ParamBlocksTest : public DocTest
{
};

TEST_F(ParamBlocksTest, BlocksWithParametersOrCommentsComeKindByKind)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* timer = AddBlock(document, kOnDelay);
    CFctBase* plainGate = AddBlock(document, kAndGate);
    CFctBase* namedGate = AddBlock(document, kAndGate);
    ASSERT_TRUE(timer && plainGate && namedGate);
    namedGate->SetComment("Pump on");

    EXPECT_EQ(IhmCollectParamBlocks(document), (std::vector<CFctBase*>{namedGate, timer}));
}

TEST_F(ParamBlocksTest, LadderElementsAreListedOncePlaced)
{
    SDocHarness harness(true);
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    ASSERT_EQ(document.GetLanguage(), IFctProjectDocument::kLanguageLadder);
    ASSERT_NE(AddBlock(document, kLadderCounter), nullptr);

    EXPECT_TRUE(IhmCollectParamBlocks(document).empty()) << "a counter in no cell";
}

} // namespace
