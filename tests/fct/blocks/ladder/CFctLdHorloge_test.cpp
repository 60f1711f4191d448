// Guards the ladder clock's event text byte for byte: dated events, the weekly heading right
// after them, the weekly events with their weekdays, the channel and switch of event numbers 0
// to 7 only, and counts that name more events than the parameters hold, which give no more
// lines than those parameters instead of reading or looping past them; and that text's size and
// place.
#include "../../templates/FctTypeFixture.h"
#include "CRecordingSurface.h"

#include "fct/blocks/ladder/CFctLdHorloge.h"

namespace
{

using FctLdHorlogeTest = FctTypeTest;

TEST_F(FctLdHorlogeTest, EventTextTable)
{
    struct Case
    {
        const char* name;
        int dated;
        int weekly;
        std::vector<s32> params; ///< from index 0
        const char* text;
    };
    const Case cases[] = {
        {"one dated and one weekly event",
         1,
         1,
         {0, 1, 2, 0, 12, 25, 8, 30, 1, 129, 0x1F, 0x03, 18, 0},
         "Canal B, ON, 25/12, 08:30.Hebdomadaire :\nCanal A, OFF, LUN MAR , 18:00."},
        {"no event", 0, 0, {0, 0, 0}, "Hebdomadaire :\n"},
        {"weekly only: the heading comes first",
         0,
         1,
         {0, 0, 1, 6, 0, 0x41, 7, 5},
         "Hebdomadaire :\nCanal D, ON, LUN DIM , 07:05."},
        {"a dated event number past 7 has no channel",
         2,
         0,
         {0, 2, 3, 24, 1, 1, 0, 0, 10, 0, 6, 30, 23, 59, 0},
         "Canal B, OFF, 1/1, 00:00.\n30/6, 23:59.Hebdomadaire :\n"},
        {"the on bit of a weekly code is not its switch",
         0,
         1,
         {0, 0, 1, 128 + 64 + 5, 0x1F, 0x7F, 12, 0},
         "Hebdomadaire :\nCanal C, OFF, LUN MAR MER JEU VEN SAM DIM , 12:00."},
        {"no weekday", 0, 1, {0, 0, 1, 128, 0, 0, 9, 9}, "Hebdomadaire :\nCanal A, ON, , 09:09."},
        {"five dated events in three parameters",
         0,
         0,
         {0, 5, 3},
         "Canal B, OFF, 0/0, 00:00.Hebdomadaire :\n"},
        {"the largest dated count",
         0,
         0,
         {0, 0x7FFFFFFF, 0},
         "Canal A, ON, 0/0, 00:00.Hebdomadaire :\n"},
        {"a weekly count past the parameters",
         0,
         1,
         {0, 0, 0x7FFFFFFF, 7, 1, 1, 1, 1},
         "Hebdomadaire :\nCanal D, OFF, LUN , 01:01."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(155);
        auto& clock = dynamic_cast<CFctLdHorloge&>(*block);
        ASSERT_TRUE(clock.ResizeTimeProgramParams(c.dated, c.weekly));
        ASSERT_EQ(clock.GetParamCount(), c.params.size());
        for (std::size_t k = 0; k < c.params.size(); ++k)
        {
            clock.SetParam(static_cast<int>(k), c.params[k]);
        }
        std::string text;
        clock.GetPreviewText(text);
        EXPECT_EQ(Utf8(text), c.text);
        clock.GetParamText(text);
        EXPECT_EQ(Utf8(text), "Voir détails plus loin");
    }
}

TEST_F(FctLdHorlogeTest, EventTextRectangleAndDrawing)
{
    // "Hebdomadaire :\n" is 14 characters on two lines; the two events' first line
    // "Canal B, ON, 25/12, 08:30.Hebdomadaire :" 40 characters. Grown by 1 and 2.
    struct Case
    {
        const char* name;
        int dated;
        int weekly;
        std::vector<s32> params;
        RECT expected;
    };
    const Case cases[] = {
        {"no event", 0, 0, {0, 0, 0}, {-1, -2, 85, 22}},
        {"one dated and one weekly event",
         1,
         1,
         {0, 1, 2, 0, 12, 25, 8, 30, 1, 129, 0x1F, 0x03, 18, 0},
         {-1, -2, 241, 22}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(155);
        ASSERT_TRUE(block->ResizeTimeProgramParams(c.dated, c.weekly));
        for (std::size_t k = 0; k < c.params.size(); ++k)
        {
            block->SetParam(static_cast<int>(k), c.params[k]);
        }
        CRecordingSurface dc;
        RECT rect{};
        block->MeasurePreview(dc, rect);
        EXPECT_EQ(rect, c.expected);
        block->DrawPreview(dc, RECT{30, 40, 300, 70});
        std::string text;
        block->GetPreviewText(text);
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, text);
        EXPECT_EQ(texts[0].rect, (RECT{30, 40, 300, 70}));
    }
}

} // namespace
