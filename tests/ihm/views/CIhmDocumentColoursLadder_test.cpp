// The project colours of a ladder program: its edit window is the ladder view, whose sheet
// background the colour dialog reads and writes.
#include "LdViewFixture.h"

#include "ihm/doc/CIhmDocumentColours.h"

namespace
{

using DocumentColoursLadderTest = LdEditViewTest;

TEST_F(DocumentColoursLadderTest, TheEditBackgroundOfALadderProgramIsItsLadderViewsSheet)
{
    ASSERT_EQ(Document().GetLanguage(), IFctProjectDocument::kLanguageLadder);
    CIhmViewObject* fbd = Document().FindViewOfType(GfxViewType::kFbd);
    u32 fbdBefore = 0;
    const bool hasFbd = fbd != nullptr && fbd != m_view && fbd->GetSheetBackground(fbdBefore);

    m_view->SetSheetBackground(0x123456);
    CIhmDocumentColours colours(Document());
    ASSERT_TRUE(colours.GetEditBackground().has_value());
    EXPECT_EQ(*colours.GetEditBackground(), 0x123456u);

    colours.SetEditBackground(0x00C0FF);
    EXPECT_EQ(m_view->GetGrille().GetColour(), 0x00C0FFu);
    if (hasFbd)
    {
        u32 fbdAfter = 0;
        ASSERT_TRUE(fbd->GetSheetBackground(fbdAfter));
        EXPECT_EQ(fbdAfter, fbdBefore);
    }
}

} // namespace
