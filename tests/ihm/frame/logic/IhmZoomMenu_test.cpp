// Guards the zooms the main window offers for its active view: the view's own table in its
// order under the texts of its zoom commands, none for a view without zooms, and the ladder
// program view's sub-menu "&Zoom Y". An entry named by the wrong command's text, or a view
// offered zooms it does not have, shows here.
#include "ihm/frame/logic/IhmZoomMenu.h"

#include "../../dialogs/logic/DialogTexts.h"

#include "app/IhmMessages.h"

#include <string>
#include <vector>

namespace
{

class ZoomMenu : public DialogTextsTest
{
protected:
    static std::vector<std::string> Texts(uint32_t viewType)
    {
        std::vector<std::string> texts;
        for (const SZoomMenuEntry& entry : IhmZoomMenuEntries(viewType))
            texts.push_back(IhmLoadString(entry.textId));
        return texts;
    }
};

TEST_F(ZoomMenu, EachViewOffersItsOwnZoomsInItsOrder)
{
    using Texts_ = std::vector<std::string>;
    const struct
    {
        const char* name;
        uint32_t viewType;
        Texts_ texts;
    } cases[] = {
        {"FBD program", 0x10000001, {"150%", "125%", "100%", "75%", "66%", "50%", "25%"}},
        {"ladder program", 0x10000040, {"150%", "125%", "100%", "75%", "66%", "50%", "25%"}},
        {"front panel", 0x10000004, {"150%", "100%", "50%"}},
        {"unknown view", 0x12345678, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(c.viewType), c.texts);
    }
}

TEST_F(ZoomMenu, EntriesCarryTheirCommandAndRatio)
{
    const std::vector<SZoomMenuEntry> entries = IhmZoomMenuEntries(0x10000001);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries.front().commandId, 32947u);
    EXPECT_EQ(entries.front().ratioKey, (3u << 8) | 2u);
    EXPECT_EQ(entries[5].commandId, 32952u);
    EXPECT_EQ(entries[5].ratioKey, (1u << 8) | 2u);
}

TEST_F(ZoomMenu, TheLadderProgramViewListsThemUnderZoomY)
{
    EXPECT_EQ(IhmZoomMenuTextId(0x10000040), 35140u);
    EXPECT_EQ(IhmZoomMenuTextId(0x10000001), 35095u);
    EXPECT_EQ(IhmZoomMenuTextId(0x10000004), 35095u);
}

} // namespace
