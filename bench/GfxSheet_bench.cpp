// A full FBD sheet on the drawing layer: 255 blocks of two inputs and two outputs on a grid,
// each input fed by an output of the block before it (510 links routed in the view, around the
// cells the frames occupy), shown in simulation with live values. Timed apart: routing every
// link again, and drawing the whole sheet, whose goal is a full redraw in at most 8 ms.
#include "BenchGoal.h"
#include "FctTestBlock.h"
#include "GfxFakes.h"
#include "GfxTestCanvas.h"

#include "base/BaseSubscriptions.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxBlockGraphics.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{

constexpr int kBlocks = 255;
constexpr int kColumns = 15;
constexpr double kRedrawGoalMs = 8.0;

/// The sheet: blocks, their frames in a view, and the links between them.
class CSheet
{
public:
    CSheet()
        : m_model(MakeModel(2, "AND", {{"I1L_E1"}, {"I2L_E2"}}, {{"O1R_S1"}, {"O2R_S2"}}, {}, {}))
    {
        GfxTestEnsureApplication();
        FctSetTypeGraphics(&m_typeGraphics);
        GfxSetActiveDocument(&m_document);
        m_document.m_mode = IGfxDocument::kModeSimulation;
        m_view.m_grid = &m_grid;
        m_view.m_document = &m_document;
        m_container.SetView(&m_view);
        m_container.SetMaskZone(&m_zone);
        std::vector<CGfxConnexion*> outputs;
        std::vector<CGfxConnexion*> inputs;
        for (int i = 0; i < kBlocks; ++i)
        {
            // Deleting a frame of an FBD view deletes its block.
            auto* owned = new CTestBlock(2, m_model.get());
            CFctBase& block = *owned;
            block.AllocBlocDiagramme();
            CGfxFonction* frame = GfxCreateGraphics(block);
            frame->MoveTo(POINT{48 + 132 * (i % kColumns), 48 + 84 * (i / kColumns)});
            m_container.Add(frame);
            m_frames.emplace_back(frame);
            CBaseGestObjet hanging(false);
            BaseCollectSubscribers(frame, &hanging, 1, 0);
            for (POSITION position = hanging.GetHeadPosition(); position != nullptr;)
            {
                CBaseObjet* object = hanging.GetNext(position);
                m_container.Add(object);
                if (auto* pin = dynamic_cast<CGfxConnexion*>(object))
                {
                    (pin->IsInput() ? inputs : outputs).push_back(pin);
                }
            }
            block.SetPinValue(0, kPinOutput, i % 2, false);
        }
        // Block i's inputs from block i − 1's outputs (the first from the last).
        for (std::size_t i = 0; i < inputs.size(); ++i)
        {
            const std::size_t from = (i + outputs.size() - 2) % outputs.size();
            if (CGfxLien* link = GfxNewLink(outputs[from], inputs[i], true))
            {
                m_container.Add(link);
                m_links.emplace_back(link);
            }
        }
    }
    ~CSheet()
    {
        m_links.clear();
        m_container.RemoveAll();
        GfxSetActiveDocument(nullptr);
        FctSetTypeGraphics(nullptr);
    }
    void RouteAll()
    {
        for (const auto& link : m_links)
        {
            link->Reset();
        }
    }
    void Draw(QPainter& painter)
    {
        CGfxDC dc(painter);
        m_container.DrawAll(dc);
    }
    std::size_t LinkCount() const { return m_links.size(); }

private:
    std::unique_ptr<SModeleLogique> m_model;
    CGfxTypeGraphics m_typeGraphics;
    CFakeGfxDocument m_document;
    CFakeGfxView m_view;
    CFakeGfxGrid m_grid{RECT{0, 0, 2100, 1500}, 12};
    CIhmZone m_zone;
    CGfxGestVue m_container;
    std::vector<std::unique_ptr<CGfxFonction>> m_frames;
    std::vector<std::unique_ptr<CGfxLien>> m_links;
};

CSheet& Sheet()
{
    static CSheet sheet;
    return sheet;
}

void BM_RouteEveryLink(benchmark::State& state)
{
    CSheet& sheet = Sheet();
    for (auto _ : state)
    {
        sheet.RouteAll();
    }
    state.counters["links"] = static_cast<double>(sheet.LinkCount());
}
BENCHMARK(BM_RouteEveryLink)->Unit(benchmark::kMillisecond);

void BM_RedrawFullSheet(benchmark::State& state)
{
    CSheet& sheet = Sheet();
    QImage image(2100, 1500, QImage::Format_RGB32);
    double total = 0;
    for (auto _ : state)
    {
        image.fill(Qt::white);
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&image);
            sheet.Draw(painter);
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    ReportGoal(state, "redraw_ms", total / static_cast<double>(state.iterations()), kRedrawGoalMs,
               BenchGoal::AtMost);
}
BENCHMARK(BM_RedrawFullSheet)->Unit(benchmark::kMillisecond);

} // namespace
