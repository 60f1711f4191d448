// Guards the operating-mode limits and the lookups: a limited type refuses its fourth block
// while still counting it, a forbidden type its first; groups are made once per element type;
// the name lookups compare exactly and stop at the first row without name.
#include "../FctManagerTestSupport.h"

#include "fct/diagram/CFctGroupe.h"
#include "fct/registry/CFctInfo.h"
#include "fct/core/FctParamLookup.h"

#include <gtest/gtest.h>

namespace
{

TEST(FctModeLimits, TakingAnInstanceFollowsTheRule)
{
    struct Case
    {
        u32 rule;
        u32 maximum;
        std::vector<bool> answers;
    };
    // The maximum plays no part in the first two rows: the free type has 0 and still gets four
    // blocks, the forbidden one has 5 and gets none. In the limited row the fourth call is
    // refused, yet instances ends at 4, one above the maximum.
    const Case cases[] = {
        {CFctInfo::kFree, 0, {true, true, true, true}},
        {CFctInfo::kForbidden, 5, {false, false}},
        {CFctInfo::kLimited, 3, {true, true, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rule);
        CFctInfo info(80);
        info.rule = c.rule;
        info.maximum = c.maximum;
        for (std::size_t i = 0; i < c.answers.size(); ++i)
        {
            EXPECT_EQ(info.TakeInstance(), c.answers[i]) << i;
        }
        EXPECT_EQ(info.instances, c.answers.size()) << "refused ones count too";
    }
}

TEST(FctModeLimits, InfosAreMadeForFbdProgramsOnlyAndResetKeepsTheCounts)
{
    auto model = MakeGateModel(2, "AND");
    CFctGestFonction prototypes;
    // Both blocks point into the one model, which is declared before prototypes and so is
    // destroyed after it.
    prototypes.AddPlain(new CTestBlock(35, model.get()));
    prototypes.AddPlain(new CTestBlock(2, model.get()));

    CFakeProjectDocument ladder(IFctProjectDocument::kLanguageLadder);
    CFctModeFonc ladderLimits;
    ladderLimits.BuildFromDocument(&ladder, prototypes);
    EXPECT_EQ(ladderLimits.GetCount(), 0u);

    CFakeProjectDocument fbd;
    CFctModeFonc limits;
    limits.BuildFromDocument(&fbd, prototypes);
    ASSERT_EQ(limits.GetCount(), 2u);
    CFctInfo* info = limits.FindInfo(2);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(limits.FindInfo(99), nullptr);
    // These values all differ from the ones expected after the reset, so a reset that did nothing
    // would fail. The pointer from FindInfo is used again afterwards, which means ResetInfos has
    // to change the infos in place; replacing them would leave info dangling.
    info->rule = CFctInfo::kLimited;
    info->maximum = 4;
    info->available = 0;
    info->properties.push_back({4, 3});
    info->TakeInstance();
    limits.ResetInfos();
    EXPECT_EQ(info->rule, CFctInfo::kFree);
    EXPECT_EQ(info->maximum, 0u);
    EXPECT_EQ(info->available, 1u);
    EXPECT_TRUE(info->properties.empty());
    EXPECT_EQ(info->instances, 1u);
}

TEST(FctModeLimits, GroupsAreMadeOncePerElementType)
{
    CFctModeFonc limits;
    CFctGroupe* first = limits.AddGroup(161, 'I');
    CFctGroupe* second = limits.AddGroup(166, 'Q');
    // Type 161 already has its group, so the new letter is ignored: first->letter is still 'I'
    // below.
    EXPECT_EQ(limits.AddGroup(161, 'X'), first);
    EXPECT_EQ(limits.GetGroupCount(), 2u);
    EXPECT_EQ(first->letter, static_cast<u32>('I'));
    EXPECT_EQ(second->groupIndex, 1);
    EXPECT_EQ(limits.FindGroup(1), second);
    limits.RemoveGroup(161);
    EXPECT_EQ(limits.GetGroupCount(), 1u);
    // FindGroup goes by the stored groupIndex, not by place in the list. The group of 166 is the
    // only one left but keeps index 1, so index 0 finds nothing.
    EXPECT_EQ(limits.FindGroup(0), nullptr);
}

TEST(FctModeLimits, GroupPicturesByLetter)
{
    // The picture cannot be computed by adding the second argument to a base: for 'H', 0 gives
    // 4111, 1 gives 4109 and 3 gives 4110.
    EXPECT_EQ(FctGroupPicture('H', 0), 4111u);
    EXPECT_EQ(FctGroupPicture('H', 1), 4109u);
    EXPECT_EQ(FctGroupPicture('H', 3), 4110u);
    EXPECT_EQ(FctGroupPicture('I', 2), 1086u);
    EXPECT_EQ(FctGroupPicture('Q', 0), 460u);
    EXPECT_EQ(FctGroupPicture(0, 0), 0u) << "the zero entries match letter 0";
    EXPECT_EQ(FctGroupPicture('E', 0), 0u);
}

TEST(FctLookups, NamesAreComparedExactlyUntilARowWithoutName)
{
    const SFctNamedValue table[] = {{"MODE", 4}, {"DELAI", 7}, {nullptr, 0}, {"APRES", 9}};
    EXPECT_EQ(FctLookupIndexByName("DELAI", table), 1);
    EXPECT_EQ(FctLookupValueByName("DELAI", table), 7);
    EXPECT_EQ(FctLookupIndexByName("delai", table), -1);
    EXPECT_EQ(FctLookupIndexByName("APRES", table), -1) << "past the end of the table";
    // Both lookups answer -1 for a missing name, so a row holding the value -1 would look the same
    // as no row.
    EXPECT_EQ(FctLookupValueByName("X", table), -1);
}

TEST(FctLookups, ParametersAreFoundByAPartOfTheirName)
{
    auto model = MakeModel(2, "T", {}, {}, {},
                           {{"P1_MODE", kTypeWord, 0}, {"P2_BASE", kTypeWord, 0},
                            {"P3_DELAI", kTypeWord, 40}});
    CTestBlock block(2, model.get());
    // DEL sits in the middle of P3_DELAI, the parameter at index 2. The test sets no value on the
    // block, so the 40 below comes from the model.
    EXPECT_EQ(FctFindParamByPattern("DEL", block), 2);
    EXPECT_EQ(FctParamValueByPattern("DEL", block), 40);
    EXPECT_EQ(FctFindParamByPattern("", block), 0);
    EXPECT_EQ(FctFindParamByPattern("del", block), -1);
    EXPECT_EQ(FctParamValueByPattern("ZZZ", block), -1);
}

} // namespace

namespace
{

TEST(FctModeLimits, ChoicesLeaveOutForbiddenUnavailableAndMessageBlocksWithoutCommunication)
{
    auto model = MakeGateModel(2, "AND");
    CFakeProjectDocument document;
    document.limits.SetOwnsObjects(true);
    auto* forbidden = new CFctInfo(35);
    forbidden->rule = CFctInfo::kForbidden;
    auto* unavailable = new CFctInfo(36);
    unavailable->available = 0;
    auto* limited = new CFctInfo(2);
    limited->rule = CFctInfo::kLimited;
    for (CFctInfo* info : {forbidden, unavailable, limited})
    {
        document.limits.Add(info);
    }
    CFctGestFonction registry;
    // FilterUnavailable is handed only the list of choices, so it has to reach the document's
    // limits through this owner.
    registry.SetOwner(&document);
    std::vector<CTestBlock*> prototypes;
    // Types 35 and 36 drop out through their infos. Neither 87 nor 4 has one: 4 stays, so a
    // missing info does not bar a type, and 87 goes by the message block rule alone.
    for (u16 type : {35, 36, 2, 87, 4})
    {
        prototypes.push_back(new CTestBlock(type, model.get()));
        registry.AddPlain(prototypes.back());
    }
    CBaseGestObjet choices;
    registry.AppendBlocksTo(choices);
    registry.FilterUnavailable(choices);
    std::vector<u16> left;
    // GetNext returns the object at the position and moves at onward, which is why the loop has no
    // step of its own.
    for (POSITION at = choices.GetHeadPosition(); at != nullptr;)
    {
        left.push_back(dynamic_cast<CFctBase*>(choices.GetNext(at))->GetType());
    }
    EXPECT_EQ(left, (std::vector<u16>{2, 4})) << "a limit that only counts leaves the type";
}

} // namespace
