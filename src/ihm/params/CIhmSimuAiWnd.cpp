/*
 * Shows a slider group for each simulated analogue input and applies the user's moves to the
 * simulation. RefreshInputs selects the inputs by program language and passes them to Rebuild,
 * which replaces the groups and announces the new size. After that, RefreshValues carries the
 * simulated state to the sliders, and ApplyChangedSliders carries moved sliders to the blocks.
 * Both depend on m_groups and the model's inputs having the same order.
 */
#include "ihm/params/CIhmSimuAiWnd.h"

#include "app/IActiveDocument.h"
#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/params/CIhmSimuAiSlider.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextNoInput = 37656; ///< "Il n'y a aucune entrée analogique \nsimulable..."

/// The text with its "\n" written out as a line break.
QString WithLineBreaks(const std::string& text)
{
    return IhmToQString(text).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

} // namespace

CIhmSimuAiWnd::CIhmSimuAiWnd(QWidget* parent)
    : QWidget(parent), m_emptyText(new QLabel(this)), m_scroll(new QScrollArea(this)),
      m_content(new QWidget()), m_column(new QVBoxLayout(m_content))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The stretch stays last, as groups are inserted before it, and keeps a short list at the top.
    m_column->addStretch();
    m_scroll->setWidget(m_content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_emptyText);
    layout->addWidget(m_scroll);
}

CIhmSimuAiWnd::~CIhmSimuAiWnd() = default;

int CIhmSimuAiWnd::RefreshInputs(CIhmProjetDoc* document,
                                 const std::vector<SIhmSimuAiTerminal>& terminals)
{
    CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    if (graph == nullptr)
    {
        return 0;
    }
    const CDevJ9* controller = document->GetController();
    if (document->GetProgramLanguage() == IActiveDocument::kLanguageFbd)
    {
        // The call's result is dropped: what counts is first, which stays 0 without a controller.
        u8 first = 0;
        if (controller != nullptr)
        {
            controller->HasS16Input(first);
        }
        Rebuild(CIhmSimuAiModel::SelectFbd(terminals, first));
        return 1;
    }
    CBaseGestObjet found(false);
    graph->CollectByType(&found, CIhmSimuAiModel::kLadderAnalogueType);
    std::vector<CFctBase*> elements;
    // GetNext also advances position, so an object that is not a CFctBase is skipped without
    // stalling the loop.
    for (POSITION position = found.GetHeadPosition(); position != nullptr;)
    {
        if (auto* element = dynamic_cast<CFctBase*>(found.GetNext(position)))
        {
            elements.push_back(element);
        }
    }
    // Without a controller this list stays empty, and the comparison search below runs with no
    // names.
    std::vector<std::string> analogueNames;
    if (controller != nullptr)
    {
        controller->CollectS16Inputs(analogueNames);
    }
    std::vector<std::string> compared;
    graph->CollectCompareInputNames(analogueNames, compared);
    Rebuild(CIhmSimuAiModel::SelectLadder(elements, compared));
    return 1;
}

void CIhmSimuAiWnd::Rebuild(std::vector<SIhmSimuAiInput> inputs)
{
    for (CIhmSimuAiSlider* group : m_groups)
    {
        // Deleting a group also takes it out of the column, so insertion can start again at index
        // 0. Rebuild must therefore not be reached from a group's own onMoved, which returns into
        // that group.
        delete group;
    }
    m_groups.clear();
    m_model.SetInputs(std::move(inputs));
    const std::vector<SIhmSimuAiInput>& shown = m_model.GetInputs();
    m_emptyText->setVisible(shown.empty());
    m_scroll->setVisible(!shown.empty());
    if (shown.empty())
    {
        m_emptyText->setText(WithLineBreaks(IhmLoadString(kTextNoInput)));
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        auto* group = new CIhmSimuAiSlider(shown[i], m_content);
        m_column->insertWidget(static_cast<int>(i), group);
        group->onMoved = [this] { ApplyChangedSliders(); };
        // The box shows the position that the slider took, not the raw count, and SetPosition does
        // not trigger onMoved, so filling the window writes nothing.
        group->ShowValue(group->SetPosition(ReadRaw(shown[i])));
        m_groups.push_back(group);
    }
    const SIhmSimuAiSize size = GetWantedSize();
    setFixedSize(size.width, size.height);
    if (onWantedSize)
    {
        onWantedSize(size);
    }
}

SIhmSimuAiSize CIhmSimuAiWnd::GetWantedSize() const
{
    const int groups = GetGroupCount();
    // Three groups give BarSize(3); twelve give BarSize(8), widened below by the scroll bar.
    SIhmSimuAiSize size = CIhmSimuAiModel::BarSize(std::min(groups, kVisibleGroups));
    if (groups > kVisibleGroups)
    {
        // Room for the scroll bar of the groups past the eighth.
        size.width += m_scroll->verticalScrollBar()->sizeHint().width();
    }
    return size;
}

int CIhmSimuAiWnd::ReadRaw(const SIhmSimuAiInput& input)
{
    s32 raw = 0;
    // An input without a block, or whose state cannot be read, counts as 0.
    if (input.block == nullptr || input.block->GetPhysicalOutputState(raw, input.channel) == 0)
    {
        return 0;
    }
    return raw;
}

void CIhmSimuAiWnd::RefreshValues()
{
    for (CIhmSimuAiSlider* group : m_groups)
    {
        group->ShowValue(group->SetPosition(ReadRaw(group->GetInput())));
    }
}

void CIhmSimuAiWnd::ApplyChangedSliders()
{
    // Positions are gathered in group order, so the indices that ApplyChanged returns fit both
    // positions and m_groups.
    std::vector<int> positions;
    for (CIhmSimuAiSlider* group : m_groups)
    {
        positions.push_back(group->GetPosition());
    }
    for (const int i : m_model.ApplyChanged(positions))
    {
        // The box is updated first, then the count goes to the block.
        m_groups[i]->ShowValue(positions[i]);
        m_groups[i]->WriteValue(positions[i]);
    }
}
