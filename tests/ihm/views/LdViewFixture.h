#pragma once

// The set-up of the ladder view and frame tests: a headless ladder project whose grid block has
// inputs I, memory bits M and outputs O, its ladder program view shown in a canvas (or in its
// frame), a main frame recording the pop-up menus, and helpers that place elements and find
// the points a person clicks.

#include "ViewFixture.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IhmViewTypes.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IIhmMainFrameLink.h"
#include "ihm/views/IhmPayload.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/CIhmLdEditView.h"
#include "ihm/views/ladder/IIhmTimerTypeAsker.h"
#include "shared/SBlocDiagramme.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QtTest/QTest>

#include <memory>
#include <vector>

/// A kind of ladder element of the grid: symbol, count and first element code.
inline SLdElementRecord Kind(s32 symbol, s32 inverted, u8 count, u16 base,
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

/// The main frame as the view asks it: the pop-up menus shown; with `zoomBox` set, a zoom box
/// listing the ladder view's zooms (1:1 selected first); the search marker of `markers`.
class CRecordingMainFrame : public IIhmMainFrameLink
{
public:
    void ShowPopupMenu(int kind, POINT, u32 extra) override
    {
        menus.push_back(kind);
        extras.push_back(extra);
    }
    int SelectZoomCommand(u32 commandId, bool& changed) override
    {
        changed = false;
        const std::vector<SIhmZoomEntry>& table = IhmZoomTable(GfxViewType::kLadder);
        for (std::size_t i = 0; zoomBox && i < table.size(); ++i)
        {
            if (table[i].commandId == commandId)
            {
                changed = static_cast<int>(i) != zoomSelected;
                zoomSelected = static_cast<int>(i);
                return zoomSelected;
            }
        }
        return -1;
    }
    bool IsFrameActive() const override { return true; }
    void SendCommand(u32) override {}
    IIhmSearchMarkerHost* GetSearchMarkerHost() const override { return markers; }

    std::vector<int> menus;
    std::vector<u32> extras;
    bool zoomBox = false;
    int zoomSelected = 2;
    IIhmSearchMarkerHost* markers = nullptr;
};

class LdEditViewTest : public ViewTest
{
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 500;

    void SetUp() override
    {
        ViewTest::SetUp();
        m_harness = std::make_unique<SViewHarness>(true);
        ASSERT_TRUE(m_harness->NewProject());
        m_view = dynamic_cast<CIhmLdEditView*>(
            m_harness->document->FindViewOfType(GfxViewType::kLadder));
        ASSERT_NE(m_view, nullptr);
        m_view->SetMainFrame(&m_frame);
    }
    void TearDown() override
    {
        m_canvas = nullptr;
        m_ownCanvas.reset();
        m_frameWindow.reset();
        if (m_view != nullptr)
        {
            m_view->SetMainFrame(nullptr);
            m_view->GetSheet().DeleteCells();
        }
        m_harness.reset();
        ViewTest::TearDown();
    }

    /// The grid block of that many rungs (inputs I, memory bits M, outputs O), the view shown
    /// in a canvas (or in its frame) of the given size.
    void Build(int rungs, int width = kWidth, int height = kHeight, bool framed = false)
    {
        CFctBase* block = AddBlock(Document(), 159);
        m_grid = dynamic_cast<CFctLdDispatcher*>(block);
        ASSERT_NE(m_grid, nullptr);
        ASSERT_TRUE(m_grid->SetRungCount(rungs));
        ASSERT_TRUE(m_grid->AddElementRecord(Kind('I', 'i', 16, 2)));
        ASSERT_TRUE(m_grid->AddElementRecord(Kind('M', 'm', 24, 18, {250, 18, 'S', 'R'})));
        ASSERT_TRUE(m_grid->AddElementRecord(Kind('O', 'o', 8, 138, {250, 18, 'S', 'R'})));
        if (framed)
        {
            m_frameWindow = std::make_unique<CIhmLdEditFrame>(*m_view);
            m_frameWindow->resize(width, height);
            m_frameWindow->show();
            m_canvas = &m_frameWindow->GetCanvas();
        }
        else
        {
            m_ownCanvas = std::make_unique<CIhmCanvasWidget>(*m_view);
            m_ownCanvas->resize(width, height);
            m_ownCanvas->show();
            m_canvas = m_ownCanvas.get();
        }
        ASSERT_TRUE(m_view->RebuildSheet(Document().GetGraphe()));
    }

    CIhmProjetDoc& Document() { return *m_harness->document; }
    CGfxLdFond& Sheet() { return m_view->GetSheet(); }
    CGfxLdCellule& Cell(int column, int row)
    {
        CGfxLdCellule* cell = Sheet().GetLadderCell(column, row);
        EXPECT_NE(cell, nullptr);
        return *cell;
    }
    /// An element of the type and number shown in the cell.
    CFctBase* Place(int column, int row, u16 type, u16 number)
    {
        CFctBase* element = AddBlock(Document(), type);
        EXPECT_NE(element, nullptr);
        element->SetNumber(number);
        BaseSubscribe(element, &Cell(column, row));
        return element;
    }
    /// Contacts I1.. in columns 0 to count - 1 wired to the coil Q<coil + 1>.
    void Rung(int row, int contacts, u16 firstInput, u16 coil)
    {
        for (int c = 0; c < 5; ++c)
        {
            if (c < contacts)
            {
                Place(c, row, 161, static_cast<u16>(firstInput + c));
            }
            else
            {
                Cell(c, row).SetLinkBits(CGfxLdCellule::kLinkWire, true);
            }
        }
        Place(5, row, 166, coil);
    }

    /// The middle of a cell in client coordinates (the view is not scrolled).
    QPoint Centre(const CGfxObjet* graphic) const
    {
        const RECT r = const_cast<CGfxObjet*>(graphic)->GetRect();
        const POINT scroll = m_view->GetScrollPosition();
        return QPoint((r.left + r.right) / 2 - scroll.x, (r.top + r.bottom) / 2 - scroll.y);
    }
    /// A point of the cell away from its wire and its join anchors, where a press selects it.
    QPoint Body(const CGfxObjet* graphic) const
    {
        const RECT r = const_cast<CGfxObjet*>(graphic)->GetRect();
        const POINT scroll = m_view->GetScrollPosition();
        return QPoint((r.left + r.right) / 2 - scroll.x, r.top + GfxHeight(r) / 4 - scroll.y);
    }
    /// The middle of a row's number box in the margin.
    QPoint RowNumber(int row) const
    {
        const RECT r = const_cast<CGfxLdFond&>(m_view->GetSheet()).GetRowRect(row);
        return QPoint(m_view->GetSheet().GetRect().left + CGfxLdFond::kMargin / 2,
                      (r.top + r.bottom) / 2 - m_view->GetScrollPosition().y);
    }
    /// The places of the selected cells, as (column, row).
    std::vector<std::pair<int, int>> Selected() const
    {
        std::vector<std::pair<int, int>> places;
        auto& selection = m_view->GetSelection();
        for (POSITION position = selection.GetHeadPosition(); position != nullptr;)
        {
            auto* graphic =
                dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(selection.GetNext(position)));
            const SGfxLdPlace place = m_view->GetSheet().FindCell(graphic);
            places.emplace_back(place.column, place.row);
        }
        std::sort(places.begin(), places.end());
        return places;
    }
    /// The selected rows (each selected whole).
    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        for (const auto& [column, row] : Selected())
        {
            if (column == 0)
            {
                rows.push_back(row);
            }
        }
        return rows;
    }

    std::unique_ptr<SViewHarness> m_harness;
    CIhmLdEditView* m_view = nullptr;
    CFctLdDispatcher* m_grid = nullptr;
    std::unique_ptr<CIhmLdEditFrame> m_frameWindow;
    std::unique_ptr<CIhmCanvasWidget> m_ownCanvas;
    CIhmCanvasWidget* m_canvas = nullptr;
    CRecordingMainFrame m_frame;
};
