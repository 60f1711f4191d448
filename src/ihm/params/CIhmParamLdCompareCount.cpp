/*
 * Sets up a comparison of two counters or constants, with its data in two places: the offsets are
 * in m_model, while the counters compared are the links into the block's two inputs in the
 * program's graph. OnInitDialog offers the counters found in the graph and selects those now
 * linked. Choosing another relinks the input at once, and Refresh then reads the links back to
 * write the formula and titles. Without a graph or a block, the offsets alone can be set.
 */
#include "ihm/params/CIhmParamLdCompareCount.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/templates/IFctActiveProject.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/IhmLdComparePage.h"
#include "ihm/params/logic/CIhmLdAnalogModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCx = 36357;        ///< "Cx"
constexpr unsigned kTextCy = 36358;        ///< "Cy"
constexpr unsigned kTextConstant = 41250;  ///< "Constante"
constexpr unsigned kTextOffsetX = 36347;   ///< "Valeur offset X"
constexpr unsigned kTextOffsetY = 36348;   ///< "Valeur offset Y"
constexpr unsigned kTextConstantX = 41251; ///< "Valeur constante X"
constexpr unsigned kTextConstantY = 41252; ///< "Valeur constante Y"
constexpr int kFormulaLines = 6;
/// The list item that stands for no counter.
constexpr int kNoCounter = -1;

} // namespace

CIhmParamLdCompareCount::CIhmParamLdCompareCount(QWidget* parent) : CIhmParamLdComparePage(parent)
{
}

void CIhmParamLdCompareCount::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    AddCompareControls(*layout, kOperators, kFormulaLines);

    auto* grid = new QGridLayout();
    // The pointers are passed by reference so that the one lambda fills the members of either
    // side.
    const auto addSide =
        [this, grid](int row, unsigned name, QComboBox*& list, QLabel*& title, CIhmSpinBox*& offset)
    {
        grid->addWidget(new QLabel(IhmLoadQString(name), this), row, 0);
        list = new QComboBox(this);
        grid->addWidget(list, row, 1);
        title = new QLabel(this);
        grid->addWidget(title, row, 2);
        offset = new CIhmSpinBox(this);
        SetupSpin(offset, nullptr, CIhmLdCompareCountModel::kOffsetMinimum,
                  CIhmLdCompareCountModel::kOffsetMaximum);
        grid->addWidget(offset, row, 3);
    };
    addSide(0, kTextCx, m_listX, m_titleX, m_offsetX);
    addSide(1, kTextCy, m_listY, m_titleY, m_offsetY);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    layout->addStretch();
    // Set before the signals are connected, and before the early return below, so the offsets show
    // even without a program.
    m_offsetX->setValue(m_model.offsetX);
    m_offsetY->setValue(m_model.offsetY);

    // Without a program there is no counter to offer.
    IFctActiveProject* project = FctGetActiveProject();
    m_graph = project != nullptr ? project->GetGraphe() : nullptr;
    // The lists stay empty and nothing is connected on this path; ReadControls still collects the
    // offsets from their fields.
    if (m_graph == nullptr || GetBlock() == nullptr)
    {
        Refresh();
        return;
    }
    m_graph->CollectWordOutputsOfType(m_outputs, CIhmLdCompareCountModel::kCounterType);
    for (int side = 0; side < 2; ++side)
    {
        QComboBox* list = CounterList(side);
        list->addItem(IhmLoadQString(kTextConstant), kNoCounter);
        for (std::size_t i = 0; i < m_outputs.size(); ++i)
        {
            // The data is the index into m_outputs, which OnList uses to find the output again;
            // the row is one higher, because "Constante" takes row 0.
            list->addItem(IhmToQString(m_outputs[i].block->GetLabel(true)), static_cast<int>(i));
        }
        // The counter that feeds the input now; "Constante" when none does.
        const std::optional<SDescES> source = IhmLdInputSource(*m_graph, *GetBlock(), side);
        // Row 0 is "Constante" and output i is on row i + 1: an input fed by m_outputs[2] selects
        // row 3. A source that is not among the outputs collected also leaves row 0 selected.
        int selected = 0;
        for (std::size_t i = 0; i < m_outputs.size(); ++i)
        {
            if (source && m_outputs[i] == *source)
                selected = static_cast<int>(i) + 1;
        }
        // Must come before the connection below, or merely opening the page would run OnList and
        // relink the input.
        list->setCurrentIndex(selected);
        list->setEnabled(GetDocumentMode() == kModeEdition);
        connect(list, &QComboBox::currentIndexChanged, this, [this, side] { OnList(side); });
    }
    const auto onOffset = [this](CIhmSpinBox* field, int& offset)
    {
        // Changes made before the page is complete, or once it is cancelled, do not reach the
        // model.
        if (m_ready && !IsCancelled())
        {
            offset = field->value();
            Refresh();
        }
    };
    connect(m_offsetX, &CIhmSpinBox::valueChanged, this,
            [this, onOffset] { onOffset(m_offsetX, m_model.offsetX); });
    connect(m_offsetY, &CIhmSpinBox::valueChanged, this,
            [this, onOffset] { onOffset(m_offsetY, m_model.offsetY); });
    m_ready = true;
    Refresh();
}

std::string CIhmParamLdCompareCount::LinkedCounter(int side) const
{
    // An empty name stands for no counter, whether the graph, the block or the link is lacking.
    // The link is looked up at each call, so the name follows a relinking without a copy to keep
    // up to date.
    if (m_graph == nullptr || GetBlock() == nullptr)
        return {};
    const std::optional<SDescES> source = IhmLdInputSource(*m_graph, *GetBlock(), side);
    return source ? source->block->GetLabel(true) : std::string();
}

void CIhmParamLdCompareCount::Refresh()
{
    m_formula->setPlainText(IhmToQString(m_model.Formula(LinkedCounter(0), LinkedCounter(1))));
    const auto title = [](QComboBox* list, unsigned offset, unsigned constant)
    {
        // The number is an offset added to a counter, or the constant itself when there is none,
        // and the title says which. A list with no selection counts as a counter, so a page
        // without a program shows the offset titles.
        const bool counter = list->currentIndex() < 0 || list->currentData().toInt() != kNoCounter;
        return IhmLoadQString(counter ? offset : constant);
    };
    m_titleX->setText(title(m_listX, kTextOffsetX, kTextConstantX));
    m_titleY->setText(title(m_listY, kTextOffsetY, kTextConstantY));
}

void CIhmParamLdCompareCount::OnList(int side)
{
    QComboBox* list = CounterList(side);
    if (list->currentIndex() < 0)
    {
        // A cleared selection falls back to "Constante"; the blocker keeps this correction from
        // calling OnList again from within itself.
        const QSignalBlocker quiet(*list);
        list->setCurrentIndex(0);
    }
    if (m_graph != nullptr && GetBlock() != nullptr)
    {
        const int chosen = list->currentData().toInt();
        std::optional<SDescES> source;
        // kNoCounter is -1 and fails this test, so "Constante" leaves the source empty and the
        // input is relinked to no counter.
        if (chosen >= 0 && chosen < static_cast<int>(m_outputs.size()))
            source = m_outputs[static_cast<std::size_t>(chosen)];
        IhmLdRelinkInput(*m_graph, *GetBlock(), side, source);
    }
    // Has to follow the relinking, since the formula takes the counter names from the graph's
    // links and not from the lists.
    Refresh();
}

void CIhmParamLdCompareCount::ReadControls()
{
    // The null test covers a page whose controls were never built. The counters are not read here,
    // because OnList has already put them in the graph.
    if (!IsCancelled() && m_offsetX != nullptr)
    {
        m_model.offsetX = m_offsetX->value();
        m_model.offsetY = m_offsetY->value();
    }
}
