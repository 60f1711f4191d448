// Guards find-next: a hit shown twice, a wrap to the first hit after the last, a flag change
// that goes on from where the old search was, and a hit that an undo removed reached again.
#include "ihm/frame/logic/CIhmFindState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace
{

/// Block labels by identifier; the search folds case unless asked and matches whole words by
/// equality, as the program's searches do.
class CFakeProject
{
public:
    // Hits come out in rising identifier order because the map is sorted by key; the tests below
    // rely on that order. Whole word means that the entire label equals the text, so "POMPE 2" is
    // no whole-word hit for "pompe". Otherwise the text may stand anywhere in the label.
    std::vector<SFindHit> Search(const SFindQuery& q) const
    {
        std::vector<SFindHit> hits;
        // The string is taken by value, so folding never alters the stored labels. Label and
        // wanted text both go through it, as folding one alone would miss matches.
        const auto fold = [&q](std::string s)
        {
            // The cast to unsigned char matters because toupper is undefined for negative values,
            // which accented letters can give.
            if (!q.matchCase)
                std::transform(s.begin(), s.end(), s.begin(),
                               [](unsigned char c) { return std::toupper(c); });
            return s;
        };
        for (const auto& [id, label] : labels)
        {
            const std::string text = fold(label);
            const std::string wanted = fold(q.text);
            if (q.wholeWord ? text == wanted : text.find(wanted) != std::string::npos)
                hits.push_back({id, nullptr});
        }
        return hits;
    }
    // The function holds a pointer to this project, so the project must outlive it. It reads the
    // labels when it is called and therefore sees later changes to them.
    CIhmFindState::Search AsSearch() const
    {
        return [this](const SFindQuery& q) { return Search(q); };
    }
    std::map<uint32_t, std::string> labels;
};

using EResult = CIhmFindState::EResult;

TEST(FindState, StepsThroughEveryHitOnceThenSaysThereIsNoOther)
{
    CFakeProject project;
    project.labels = {{1, "Pompe"}, {2, "POMPE 2"}, {3, "Vanne"}};
    CIhmFindState find;
    SFindHit hit;
    // The two flags are matchCase and then wholeWord. With both off, "pompe" is found in labels 1
    // and 2 but not in "Vanne".
    const SFindQuery query{"pompe", false, false};
    ASSERT_EQ(find.FindNext(query, project.AsSearch(), hit), EResult::kHit);
    EXPECT_EQ(hit.id, 1u);
    ASSERT_EQ(find.FindNext(query, project.AsSearch(), hit), EResult::kHit);
    EXPECT_EQ(hit.id, 2u);
    // No wrap: 37012 again and again.
    EXPECT_EQ(find.FindNext(query, project.AsSearch(), hit), EResult::kNoOther);
    EXPECT_EQ(find.FindNext(query, project.AsSearch(), hit), EResult::kNoOther);
}

TEST(FindState, WholeWordAndMatchCase)
{
    CFakeProject project;
    project.labels = {{1, "Pompe"}, {2, "POMPE 2"}, {3, "pompe"}};
    CIhmFindState find;
    SFindHit hit;
    // With whole words asked for, the search goes from 1 straight to 3, although 2 contains the
    // text. Case is still folded, so "Pompe" counts.
    ASSERT_EQ(find.FindNext({"pompe", false, true}, project.AsSearch(), hit), EResult::kHit);
    EXPECT_EQ(hit.id, 1u);
    ASSERT_EQ(find.FindNext({"pompe", false, true}, project.AsSearch(), hit), EResult::kHit);
    EXPECT_EQ(hit.id, 3u);
    EXPECT_EQ(find.FindNext({"pompe", false, true}, project.AsSearch(), hit), EResult::kNoOther);
    // A second state starts without the first one's progress, so only the change of flags explains
    // the different hits.
    CIhmFindState cased;
    ASSERT_EQ(cased.FindNext({"pompe", true, false}, project.AsSearch(), hit), EResult::kHit);
    EXPECT_EQ(hit.id, 3u);
    EXPECT_EQ(cased.FindNext({"pompe", true, false}, project.AsSearch(), hit), EResult::kNoOther);
}

TEST(FindState, AFlagChangeRestartsFromTheFirstHit)
{
    CFakeProject project;
    project.labels = {{1, "Pompe"}, {2, "Pompe B"}};
    CIhmFindState find;
    SFindHit hit;
    // Two calls use up both hits. Getting identifier 1 afterwards is therefore possible only if
    // the changed query starts the search over.
    find.FindNext({"pompe", false, false}, project.AsSearch(), hit);
    find.FindNext({"pompe", false, false}, project.AsSearch(), hit);
    ASSERT_EQ(find.FindNext({"Pompe", true, false}, project.AsSearch(), hit), EResult::kHit);
    EXPECT_EQ(hit.id, 1u);
}

TEST(FindState, NothingFound)
{
    CFakeProject project;
    project.labels = {{1, "Vanne"}};
    CIhmFindState find;
    SFindHit hit;
    // A search without a single hit is told apart from one whose hits are used up, which gives
    // kNoOther.
    EXPECT_EQ(find.FindNext({"pompe", false, false}, project.AsSearch(), hit), EResult::kNotFound);
}

TEST(FindState, AHitAnUndoRemovedIsNeverReached)
{
    CFakeProject project;
    project.labels = {{1, "Pompe A"}, {2, "Pompe B"}, {3, "Pompe C"}};
    CIhmFindState find;
    SFindHit hit;
    const SFindQuery query{"pompe", false, false};
    ASSERT_EQ(find.FindNext(query, project.AsSearch(), hit), EResult::kHit);
    // The undo replaces every object: "Pompe B" is gone, the others have new identifiers.
    project.labels = {{11, "Pompe A"}, {13, "Pompe C"}};
    std::vector<uint32_t> reached;
    // The query is unchanged, yet the new labels must be searched. "Pompe A" is reached again
    // because it now has identifier 11, and the removed identifier 2 must not appear. The loop
    // ends at the first result other than a hit.
    while (find.FindNext(query, project.AsSearch(), hit) == EResult::kHit)
        reached.push_back(hit.id);
    EXPECT_EQ(reached, (std::vector<uint32_t>{11, 13}));
}

TEST(FindState, ResetStartsAfresh)
{
    CFakeProject project;
    project.labels = {{1, "Pompe"}};
    CIhmFindState find;
    SFindHit hit;
    find.FindNext({"pompe", false, false}, project.AsSearch(), hit);
    // The only hit has been shown, so the same query has nothing left. Reset must drop that
    // progress for the same query to find it again.
    EXPECT_EQ(find.FindNext({"pompe", false, false}, project.AsSearch(), hit), EResult::kNoOther);
    find.Reset();
    EXPECT_EQ(find.FindNext({"pompe", false, false}, project.AsSearch(), hit), EResult::kHit);
}

} // namespace
