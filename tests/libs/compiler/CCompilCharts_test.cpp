// Guards the chart checks: unreachable chart blocks (60), several resettable
// initial steps in one chart (61), a token output feeding several inputs (71),
// unlinked token pins (72), both warnings (70), the initial step that needs no
// entering token, the blocks each case marks in error for the editor, and the
// hidden reset links wired from a resettable initial step.
#include "libs/compiler/CCompilCharts.h"

#include "CompilTestDiagram.h"
#include "libs/compiler/CompilBlockFields.h"
#include "shared/CompilateurEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace
{
constexpr uint32_t kBit = 2;
constexpr uint32_t kToken = 3;
constexpr uint16_t kStep = 44;

/// A step with two token inputs (one pair) and one token output.
SBlocDiagramme& Step(CompilTestDiagram& d, uint16_t type, uint16_t number)
{
    return d.AddPins(type, number, {kBit, kToken, kToken}, {kBit, kToken});
}

/// A token link: the token output of one step to one of the token inputs (1 or
/// 2) of another.
struct STokenLink
{
    uint16_t from;
    uint16_t to;
    int input;
};

struct Case
{
    const char* name;
    /// The steps, type and number, in the order they enter the diagram.
    std::vector<std::pair<uint16_t, uint16_t>> steps;
    std::vector<STokenLink> links;
    /// The numbers of the blocks the check must mark.
    std::vector<uint16_t> marked;
    int expected;
};

const Case kCases[] = {
    {"closed chart", {{kTypeInitialStep, 1}, {kStep, 2}}, {{1, 2, 1}, {2, 1, 1}}, {}, COMPIL_OK},
    {"step reached from no initial step",
     {{kTypeInitialStep, 1}, {kStep, 2}, {kStep, 3}},
     {{1, 2, 1}, {2, 1, 1}, {3, 3, 1}},
     {3},
     COMPIL_ERR_SFC},
    {"two resettable initial steps in one chart",
     {{kTypeResettableInitialStep, 1}, {kTypeResettableInitialStep, 2}},
     {{1, 2, 1}, {2, 1, 1}},
     {1, 2},
     COMPIL_ERR_SFC_INITIALES},
    {"token output feeding two steps",
     {{kTypeInitialStep, 1}, {kStep, 2}, {kStep, 3}},
     {{1, 2, 1}, {1, 3, 1}, {2, 1, 1}, {3, 1, 2}},
     {1, 2, 3},
     COMPIL_WARNING_SFC_DIVERGENCE},
    {"unlinked token output",
     {{kTypeInitialStep, 1}, {kStep, 2}},
     {{1, 2, 1}},
     {2},
     COMPIL_WARNING_SFC_LIEN},
    {"step with both token inputs unlinked",
     {{kTypeInitialStep, 1}, {kStep, 2}, {kStep, 3}},
     {{2, 1, 1}, {1, 3, 1}, {3, 1, 2}},
     {2},
     COMPIL_WARNING_SFC_LIEN},
    {"initial step with both token inputs unlinked",
     {{kTypeInitialStep, 1}, {kStep, 2}},
     {{1, 2, 1}, {2, 2, 2}},
     {},
     COMPIL_OK},
    {"divergence and an unlinked token output",
     {{kTypeInitialStep, 1}, {kStep, 2}, {kStep, 3}},
     {{1, 2, 1}, {1, 3, 1}, {2, 1, 1}},
     {1, 2, 3},
     COMPIL_WARNING_SFC},
};

/// Builds the case's chart: its steps, then its token links in order.
void BuildChart(CompilTestDiagram& d, const Case& c)
{
    std::map<uint16_t, SBlocDiagramme*> byNumber;
    for (const auto& [type, number] : c.steps)
        byNumber[number] = &Step(d, type, number);
    for (const STokenLink& link : c.links)
        d.Link(*byNumber.at(link.from), 1, *byNumber.at(link.to), link.input);
}
} // namespace

TEST(CompilCharts, EachChartFaultGivesItsCodeAndMarksItsBlocks)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CompilTestDiagram built;
        BuildChart(built, c);
        CCompilDiagram diagram(built.Diagram());
        CCompilCharts charts(diagram);
        charts.Prepare();
        EXPECT_EQ(charts.Check(), c.expected);
        for (const SBlocDiagramme* block : diagram.Blocks())
        {
            const bool expectMarked =
                std::find(c.marked.begin(), c.marked.end(), block->number) != c.marked.end();
            EXPECT_EQ(IsValid(*block), !expectMarked) << "block " << block->number;
        }
    }
}

TEST(CompilCharts, AResettableInitialStepWiresItsResetOutputToTheStepsOfItsChart)
{
    CompilTestDiagram d;
    SBlocDiagramme& initial =
        d.AddPins(kTypeResettableInitialStep, 1, {kBit, kToken, kToken}, {kBit, kToken, kBit});
    d.SetName(initial, false, 2, "INV");
    SBlocDiagramme& step = d.AddPins(kStep, 2, {kBit, kToken, kToken, kBit}, {kBit, kToken});
    d.SetName(step, true, 3, "INV");
    SBlocDiagramme& elsewhere = d.AddPins(kStep, 3, {kBit, kToken, kToken, kBit}, {kBit, kToken});
    d.SetName(elsewhere, true, 3, "INV");
    d.Link(initial, 1, step, 1);
    d.Link(step, 1, initial, 1);

    CCompilDiagram diagram(d.Diagram());
    CCompilCharts(diagram).Prepare();
    EXPECT_EQ(step.inputs[3].source->output, initial.outputs[2].links);
    EXPECT_EQ(initial.outputs[2].links->count, 1);
    // A step of no chart gets no reset link.
    EXPECT_EQ(elsewhere.inputs[3].source->output, nullptr);
}
