// Guards the chart checks: unreachable chart blocks (60), several resettable initial steps in
// one chart (61), a token output feeding several inputs (71), unlinked token pins (72), both
// warnings (70), the initial step that needs no entering token, the blocks each case marks in
// error for the editor, and the hidden reset links wired from a resettable initial step.
#include "libs/compiler/CCompilCharts.h"

#include "CompilTestDiagram.h"
#include "libs/compiler/CompilBlockFields.h"
#include "shared/CompilateurEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

struct Case
{
    const char* name;
    /// Builds the chart and returns the numbers of the blocks the check must mark.
    std::function<std::vector<uint16_t>(CompilTestDiagram&)> build;
    int expected;
};

const Case kCases[] = {
    {"closed chart",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& step = Step(d, kStep, 2);
         d.Link(initial, 1, step, 1);
         d.Link(step, 1, initial, 1);
         return std::vector<uint16_t>{};
     },
     COMPIL_OK},
    {"step reached from no initial step",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& step = Step(d, kStep, 2);
         d.Link(initial, 1, step, 1);
         d.Link(step, 1, initial, 1);
         SBlocDiagramme& lost = Step(d, kStep, 3);
         d.Link(lost, 1, lost, 1);
         return std::vector<uint16_t>{3};
     },
     COMPIL_ERR_SFC},
    {"two resettable initial steps in one chart",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& first = Step(d, kTypeResettableInitialStep, 1);
         SBlocDiagramme& second = Step(d, kTypeResettableInitialStep, 2);
         d.Link(first, 1, second, 1);
         d.Link(second, 1, first, 1);
         return std::vector<uint16_t>{1, 2};
     },
     COMPIL_ERR_SFC_INITIALES},
    {"token output feeding two steps",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& left = Step(d, kStep, 2);
         SBlocDiagramme& right = Step(d, kStep, 3);
         d.Link(initial, 1, left, 1);
         d.Link(initial, 1, right, 1);
         d.Link(left, 1, initial, 1);
         d.Link(right, 1, initial, 2);
         return std::vector<uint16_t>{1, 2, 3};
     },
     COMPIL_WARNING_SFC_DIVERGENCE},
    {"unlinked token output",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& step = Step(d, kStep, 2);
         d.Link(initial, 1, step, 1);
         return std::vector<uint16_t>{2};
     },
     COMPIL_WARNING_SFC_LIEN},
    {"step with both token inputs unlinked",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& step = Step(d, kStep, 2);
         SBlocDiagramme& next = Step(d, kStep, 3);
         d.Link(step, 1, initial, 1);
         d.Link(initial, 1, next, 1);
         d.Link(next, 1, initial, 2);
         return std::vector<uint16_t>{2};
     },
     COMPIL_WARNING_SFC_LIEN},
    {"initial step with both token inputs unlinked",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& step = Step(d, kStep, 2);
         d.Link(initial, 1, step, 1);
         d.Link(step, 1, step, 2);
         return std::vector<uint16_t>{};
     },
     COMPIL_OK},
    {"divergence and an unlinked token output",
     [](CompilTestDiagram& d)
     {
         SBlocDiagramme& initial = Step(d, kTypeInitialStep, 1);
         SBlocDiagramme& left = Step(d, kStep, 2);
         SBlocDiagramme& right = Step(d, kStep, 3);
         d.Link(initial, 1, left, 1);
         d.Link(initial, 1, right, 1);
         d.Link(left, 1, initial, 1);
         return std::vector<uint16_t>{1, 2, 3};
     },
     COMPIL_WARNING_SFC},
};
} // namespace

TEST(CompilCharts, EachChartFaultGivesItsCodeAndMarksItsBlocks)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CompilTestDiagram built;
        const std::vector<uint16_t> marked = c.build(built);
        CCompilDiagram diagram(built.Diagram());
        CCompilCharts charts(diagram);
        charts.Prepare();
        EXPECT_EQ(charts.Check(), c.expected);
        for (const SBlocDiagramme* block : diagram.Blocks())
        {
            const bool expectMarked =
                std::find(marked.begin(), marked.end(), block->number) != marked.end();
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
