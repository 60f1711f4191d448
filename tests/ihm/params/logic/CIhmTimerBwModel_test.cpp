// Guards the edge pulse timer's record: codes 3, 2 and 1 select on-to-off, off-to-on and both
// edges under the FBD key "P1" or the ladder key "P4_OPTION_1"; another code (a new block's 0)
// leaves the choice unset and is stored back untouched unless an edge is picked.

#include "ihm/params/logic/CIhmTimerBwModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

TEST(CIhmTimerBwModel, EdgeCodesEachWay)
{
    struct Case
    {
        int code;
        int edge;
    };
    for (const Case& c : {Case{3, CIhmTimerBwModel::kFalling}, Case{2, CIhmTimerBwModel::kRising},
                          Case{1, CIhmTimerBwModel::kBoth}, Case{0, CIhmTimerBwModel::kNone},
                          Case{4, CIhmTimerBwModel::kNone}})
    {
        SCOPED_TRACE(c.code);
        auto record = ParamRecord({{"P1", c.code}});
        CIhmTimerBwModel model;
        model.Load(*record, true);
        EXPECT_EQ(model.edge, c.edge);
        model.Store(*record, true);
        EXPECT_EQ(record->params[0].value, c.code);
    }
    auto record = ParamRecord({{"P1", 0}});
    CIhmTimerBwModel model;
    model.Load(*record, true);
    model.edge = CIhmTimerBwModel::kFalling;
    model.Store(*record, true);
    EXPECT_EQ(record->params[0].value, 3);
}

TEST(CIhmTimerBwModel, TheLadderTimerUsesItsOptionKey)
{
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 1},
                               {"P2_TYPE_TEMPO", 2},
                               {"P3_TYPE_UNITE", 2},
                               {"P4_OPTION_1", 2}});
    CIhmTimerBwModel model;
    model.Load(*record, false);
    EXPECT_EQ(model.edge, CIhmTimerBwModel::kRising);
    model.edge = CIhmTimerBwModel::kBoth;
    model.Store(*record, false);
    EXPECT_EQ(record->params[3].value, 1);
    EXPECT_EQ(record->params[0].value, 1) << "nothing under the FBD key";

    // A previous choice stays when the loaded code selects nothing.
    model.Load(*ParamRecord({{"P4_OPTION_1", 9}}), false);
    EXPECT_EQ(model.edge, CIhmTimerBwModel::kBoth);
}

} // namespace
