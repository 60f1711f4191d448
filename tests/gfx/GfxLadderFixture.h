#pragma once

// The set-up of the ladder sheet tests: a program graph with a ladder grid block of some rungs
// and the records of the I, M, O and C elements, a ladder view showing an 830-unit sheet
// attached to it, the project document, and helpers that place elements, wires and joins.

#include "GfxFakes.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/CGfxLdTexte.h"
#include "shared/SBlocDiagramme.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline SLdElementRecord GfxLdKind(s32 symbol, s32 inverted, u8 count, u16 base,
                                  std::vector<s32> coils = {})
{
    SLdElementRecord record;
    record.symbol = symbol;
    record.invertedSymbol = inverted;
    record.elementCount = count;
    record.firstIndexChar = '1';
    record.baseCode = base;
    record.coilCount = static_cast<u8>(coils.size());
    for (std::size_t v = 0; v < coils.size(); ++v)
    {
        record.coilChars[v] = coils[v];
    }
    return record;
}

class GfxLadderTest : public FctTypeTest
{
protected:
    static constexpr s32 kWidth = 830;

    void SetUp() override { FctTypeTest::SetUp(); }
    void TearDown() override
    {
        m_sheet.reset();
        m_graph.reset();
        GfxSetActiveDocument(nullptr);
        FctTypeTest::TearDown();
    }

    /// The grid of that many rungs, the sheet attached to it at the zoom.
    void Build(int rungs, u8 numerator = 1, u8 denominator = 1, POINT origin = POINT{0, 0})
    {
        m_sheet.reset();
        m_graph = std::make_unique<CFctGraphe>();
        std::unique_ptr<CFctBase> block = Make(159);
        m_grid = dynamic_cast<CFctLdDispatcher*>(block.get());
        ASSERT_NE(m_grid, nullptr);
        ASSERT_TRUE(m_grid->SetRungCount(rungs));
        // I1..IG: codes 2..17; M1..MO (24 x 4 coils): 18..137; O1..O8 (8 x 4): 138..177;
        // C1..C4 (4 x 3 coils): 178..193.
        ASSERT_TRUE(m_grid->AddElementRecord(GfxLdKind('I', 'i', 16, 2)));
        ASSERT_TRUE(m_grid->AddElementRecord(GfxLdKind('M', 'm', 24, 18, {250, 18, 'S', 'R'})));
        ASSERT_TRUE(m_grid->AddElementRecord(GfxLdKind('O', 'o', 8, 138, {250, 18, 'S', 'R'})));
        ASSERT_TRUE(m_grid->AddElementRecord(GfxLdKind('C', 'c', 4, 178, {'C', 'D', 'R'})));
        m_graph->Add(block.release());
        project.graph = m_graph.get();
        m_document.m_graphe = m_graph.get();
        GfxSetActiveDocument(&m_document);
        m_view.m_document = &m_document;
        m_container.SetView(&m_view);
        m_sheet = std::make_unique<CGfxLdFond>();
        m_view.m_ladderSheet = m_sheet.get();
        m_sheet->SetOwnerContainer(&m_container);
        m_sheet->SetRect(RECT{origin.x, origin.y, origin.x + kWidth,
                              origin.y + 70 * rungs * numerator / denominator});
        m_sheet->SetZoomRatio(numerator, denominator);
        ASSERT_TRUE(m_sheet->Attach(m_graph.get()));
    }

    CGfxLdCellule& Cell(int column, int row)
    {
        CGfxLdCellule* cell = m_sheet->GetLadderCell(column, row);
        EXPECT_NE(cell, nullptr);
        return *cell;
    }
    /// A ladder element of the type and number, kept by the graph.
    CFctBase* Element(u16 type, u16 number)
    {
        std::unique_ptr<CFctBase> block = Make(type);
        CFctBase* element = block.get();
        element->SetNumber(number);
        m_graph->Add(block.release());
        return element;
    }
    /// The element shown in the cell.
    CFctBase* Place(int column, int row, u16 type, u16 number)
    {
        CFctBase* element = Element(type, number);
        BaseSubscribe(element, &Cell(column, row));
        return element;
    }
    /// An input contact I<number + 1> whose value is the one given.
    CFctBase* Contact(int column, int row, u16 number, s32 value, bool direct = true)
    {
        CFctBase* element = Place(column, row, 161, number);
        element->SetPinValue(element->FindNthBitPin(kPinOutput, 0), kPinOutput, value, false);
        Cell(column, row).SetDirect(direct);
        return element;
    }
    /// Every parameter word of the grid.
    std::vector<s32> Words() const
    {
        std::vector<s32> words;
        for (int i = 0; i < m_grid->GetParamCount(); ++i)
        {
            words.push_back(m_grid->GetParam(i));
        }
        return words;
    }

    std::unique_ptr<CFctGraphe> m_graph;
    CFctLdDispatcher* m_grid = nullptr;
    CFakeGfxDocument m_document;
    CFakeGfxView m_view{GfxViewType::kLadder};
    CGfxGestVue m_container;
    std::unique_ptr<CGfxLdFond> m_sheet;
};
