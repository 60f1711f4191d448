/*
 * Builds a ladder program in memory and lets a test place elements in it. SetUp registers the
 * element kinds in the grid, hands the grid to the graph and makes the graph and the fake ladder
 * project active. A test then calls Place for an element and Contact, Coil or Show for its cells;
 * these subscribe a fake cell to the element, which is how the element learns where it is shown.
 * Elements belong to the graph and cells to the fixture, and TearDown drops the cells while the
 * elements still exist.
 */
#pragma once

// The set-up of the ladder element tests: a grid of 10 rungs in the active project with the
// records of the I, M, O, S, P and T elements, fake cells that show an element where the test places
// it, and a fake controller with the analogue inputs IA, IB and IC.

#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "base/CWarning.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/IFctLadderCell.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/templates/IFctLadderProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CFakeCell : public CBaseAbonne, public IFctLadderCell
{
public:
    CFakeCell(int row, int column, bool drag = false) : m_row(row), m_column(column), m_drag(drag)
    {
        // Marks the subscriber as a ladder cell by its type code, so it can be told from other
        // subscribers of an element.
        CBaseObjet::SetType(kTypeLadderCell);
    }
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }
    int GetRow() const override { return m_row; }
    int GetColumn() const override { return m_column; }
    bool IsDragCell() const override { return m_drag; }

private:
    int m_row;
    int m_column;
    bool m_drag;
};

class CFakeLadderProject : public IFctLadderProject
{
public:
    bool CollectS16Inputs(std::vector<std::string>& names) const override
    {
        // Replaces whatever the list held; tests change the public fields to alter the answer.
        names = inputs;
        return true;
    }
    u8 GetSummerTimeMode() const override { return summerTimeMode; }
    std::vector<std::string> inputs{"IA", "IB", "IC"};
    u8 summerTimeMode = 0;
};

// An element takes one code for its contact and one per coil, so the next free base is base +
// count x (1 + coils): M gives 18 + 24 x 5 = 138, where O starts.
inline SLdElementRecord Kind(s32 symbol, s32 inverted, u8 count, u16 base,
                             std::vector<s32> coils = {})
{
    SLdElementRecord record;
    record.symbol = symbol;
    record.invertedSymbol = inverted;
    record.elementCount = count;
    // Index characters run from '1' to '9' and then from 'A', so the sixteenth element ends in G.
    record.firstIndexChar = '1';
    record.baseCode = base;
    record.coilCount = static_cast<u8>(coils.size());
    for (std::size_t v = 0; v < coils.size(); ++v)
    {
        record.coilChars[v] = coils[v];
    }
    return record;
}

struct SWanted
{
    std::string text;
    // Column in the high byte, row in the low byte: 0x0501 is column 5, row 1.
    s16 locator;
    u8 letter;
    // Counts from 0, so C1 has 0.
    u8 number;
};

class LdGridTest : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        std::unique_ptr<CFctBase> block = Make(159);
        grid = dynamic_cast<CFctLdDispatcher*>(block.get());
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->SetRungCount(10));
        // I1..IG: codes 2..17; M1..MO (24 x 5): 18..137; O1..OG (16 x 5): 138..217; S1: 218.
        ASSERT_TRUE(grid->AddElementRecord(Kind('I', 'i', 16, 2)));
        ASSERT_TRUE(grid->AddElementRecord(Kind('M', 'm', 24, 18, {250, 18, 'S', 'R'})));
        ASSERT_TRUE(grid->AddElementRecord(Kind('O', 'o', 16, 138, {250, 18, 'S', 'R'})));
        ASSERT_TRUE(grid->AddElementRecord(Kind('S', 's', 1, 218)));
        // P1..P8: 219..226.
        ASSERT_TRUE(grid->AddElementRecord(Kind('P', 'p', 8, 219)));
        // T1..T8 (8 x 3): 227..250.
        ASSERT_TRUE(grid->AddElementRecord(Kind('T', 't', 8, 227, {'T', 'R'})));
        // The graph takes ownership here; grid stays a borrowed pointer to the same block.
        graph.Add(block.release());
        project.graph = &graph;
        FctSetActiveProject(&project);
        FctSetLadderProject(&ladder);
    }
    void TearDown() override
    {
        // Goes first, while the elements that the cells subscribe to are still in the graph.
        cells.clear();
        FctSetLadderProject(nullptr);
        FctTypeTest::TearDown();
    }

    /// The element with number `number`, kept by the graph.
    template <typename Element> Element* Place(u16 type, u16 number)
    {
        std::unique_ptr<CFctBase> block = Make(type);
        auto* element = dynamic_cast<Element*>(block.get());
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(element, nullptr);
        element->SetNumber(number);
        graph.Add(block.release());
        return element;
    }
    void Contact(CFctBase& element, int row, int column, s32 letter, u8 number)
    {
        grid->SetCellContact(row, column, letter, number);
        Show(element, row, column);
    }
    // Coils stand in column 5. The kind is the index in the coil list of the element's record: for
    // {'C', 'D', 'R'}, 0 is the count coil and 2 the reset coil.
    void Coil(CFctBase& element, int row, s32 letter, u8 number, u8 kind)
    {
        grid->SetCellCoil(row, 5, letter, number, kind);
        Show(element, row, 5);
    }
    void Show(CFctBase& element, int row, int column, bool drag = false)
    {
        cells.push_back(std::make_unique<CFakeCell>(row, column, drag));
        // The subscription keeps a plain pointer; it stays valid when the vector grows, since the
        // cells are allocated one by one.
        BaseSubscribe(&element, cells.back().get());
    }
    static void ExpectWarnings(const std::vector<CWarning>& got, const std::vector<SWanted>& wanted)
    {
        // Stops here on a different count, so the loop never reads past the end of got. The order
        // of the warnings counts too.
        ASSERT_EQ(got.size(), wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(Utf8(got[i].text), wanted[i].text);
            EXPECT_EQ(got[i].locator, wanted[i].locator);
            EXPECT_EQ(got[i].code1, wanted[i].letter);
            EXPECT_EQ(got[i].code2, wanted[i].number);
        }
    }

    // Must stay declared before graph, because members are destroyed in reverse order.
    std::unique_ptr<SModeleLogique> compareModel; ///< outlives the graph's blocks
    CFctGraphe graph;
    CFctLdDispatcher* grid = nullptr;
    CFakeLadderProject ladder;
    std::vector<std::unique_ptr<CFakeCell>> cells;
};
