// Guards the view factory: every view it makes carries the type it was asked for, since the type
// is what the project file records for the view and what every lookup of a view goes by.
#include "ihm/views/IhmViewFactory.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/views/CIhmBaseView.h"

#include <gtest/gtest.h>

namespace
{

TEST(IhmViewFactoryTest, EachViewCarriesTheTypeItWasMadeFor)
{
    for (u32 type : {GfxViewType::kFbd, GfxViewType::kSupervision, GfxViewType::kFrontPanel,
                     GfxViewType::kLadder, GfxViewType::kLadderFrontPanel, GfxViewType::kMacro,
                     GfxViewType::kLadderParams, GfxViewType::kLadderTexts})
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<CIhmBaseView> view = IhmCreateView(type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetType(), type);
    }
}

} // namespace
