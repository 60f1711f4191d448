// Guards which time switches the clock window's next-event jump reads: in a ladder program only
// the clock elements that a cell shows, with their events 0 to 7; in an FBD program every time
// switch, with events up to 50; in another language none.
#include "blocks/ladder/FctLdFixture.h"

#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "ihm/dialogs/logic/IhmMagnetoNextEvent.h"
#include "ihm/dialogs/logic/IhmMagnetoTimeEvents.h"

#include <array>

namespace
{

constexpr u16 kTypeFbdTimeSwitch = 29;
constexpr u16 kTypeLadderClock = 155;

/// Monday 13 January 2025, 07:30:00.
constexpr SIhmDateTime kMonday0730{2025, 1, 13, 7, 30, 0};

class MagnetoTimeEvents : public FctTypeTest
{
protected:
    /// A block of the type, kept by the graph, with only weekly events (code, hour, minute),
    /// every week and Monday only.
    CFctBase* AddTimeSwitch(u16 type, const std::vector<std::array<s32, 3>>& weekly)
    {
        std::unique_ptr<CFctBase> block = Make(type);
        EXPECT_NE(block, nullptr);
        if (block == nullptr)
            return nullptr;
        EXPECT_TRUE(block->ResizeTimeProgramParams(0, static_cast<int>(weekly.size())));
        std::vector<s32> params{0, 0, static_cast<s32>(weekly.size())};
        for (const auto& [code, hour, minute] : weekly)
            params.insert(params.end(), {code, 0x1F, 0x01, hour, minute});
        for (int k = 0; k < static_cast<int>(params.size()); ++k)
            EXPECT_NE(block->SetParam(k, params[k]), nullptr) << k;
        CFctBase* kept = block.get();
        graph.Add(block.release());
        return kept;
    }
    std::vector<SFctTimeEvent> Collect(int language)
    {
        std::vector<SFctTimeEvent> events;
        SFctTimeEvent defaults;
        defaults.year = 25;
        defaults.month = 1;
        defaults.day = 13;
        IhmMagnetoCollectTimeEvents(graph, language, defaults, events);
        return events;
    }
    static std::vector<int> Numbers(const std::vector<SFctTimeEvent>& events)
    {
        std::vector<int> numbers;
        for (const SFctTimeEvent& event : events)
            numbers.push_back(event.number);
        return numbers;
    }

    CFctGraphe graph;
};

// A weekly code is 128 + 64 x on + number.
TEST_F(MagnetoTimeEvents, ALadderProgramReadsThePlacedClocksEventsUpToSeven)
{
    CFctBase* placed =
        AddTimeSwitch(kTypeLadderClock, {{128 + 64 + 8, 7, 45}, {128 + 64 + 1, 9, 0}});
    AddTimeSwitch(kTypeLadderClock, {{128 + 64 + 3, 8, 0}});
    ASSERT_NE(placed, nullptr);
    CFakeCell cell(0, 2);
    BaseSubscribe(placed, &cell);

    const std::vector<SFctTimeEvent> events = Collect(IFctProjectDocument::kLanguageLadder);
    EXPECT_EQ(Numbers(events), std::vector<int>{1});
    // Neither event 8 at 07:45 nor the unplaced clock's 08:00: the next switching is at 09:00.
    EXPECT_EQ(IhmMagnetoNextEvent(kMonday0730, events), (SIhmDateTime{2025, 1, 13, 9, 0, 0}));
    BaseUnsubscribe(placed, &cell);
}

TEST_F(MagnetoTimeEvents, AnFbdProgramReadsEveryTimeSwitchUpToFifty)
{
    AddTimeSwitch(kTypeFbdTimeSwitch, {{128 + 64 + 8, 7, 45}, {128 + 64 + 51, 7, 40}});
    AddTimeSwitch(kTypeFbdTimeSwitch, {{128 + 64 + 50, 8, 0}});

    const std::vector<SFctTimeEvent> events = Collect(IFctProjectDocument::kLanguageFbd);
    EXPECT_EQ(Numbers(events), (std::vector<int>{8, 50}));
    EXPECT_EQ(IhmMagnetoNextEvent(kMonday0730, events), (SIhmDateTime{2025, 1, 13, 7, 45, 0}));
}

TEST_F(MagnetoTimeEvents, AnotherLanguageReadsNothing)
{
    AddTimeSwitch(kTypeFbdTimeSwitch, {{128 + 64 + 1, 9, 0}});
    EXPECT_TRUE(Collect(0).empty());
}

} // namespace
