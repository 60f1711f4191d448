/*
 * Shows one simulated analogue input as a slider with a value box, and writes a chosen position
 * back to its block. SetPosition and ShowValue bring the simulated state to the screen; a move by
 * the user goes through OnSliderMoved to onMoved, whose owner then calls WriteValue. Positions are
 * converted to and from converter counts with the input's full scale.
 */
#include "ihm/params/CIhmSimuAiSlider.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctServices.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace
{

constexpr int kWriteSimulatedInput = 5; ///< ForcePinValue's mode for a simulated input
const QColor kValueBackground(0, 87, 166);

CIhmProjetDoc* ActiveDocument()
{
    // Null without an active document, and also when the editing document is not a CIhmProjetDoc.
    return IhmGetActiveDocument() != nullptr ? dynamic_cast<CIhmProjetDoc*>(FctGetEditingDocument())
                                             : nullptr;
}

/// Holds the document's polling thread for the length of a write; the hold is acknowledged (a
/// tick in progress ends first).
class CPollingHold
{
public:
    // m_document is kept only if polling was running, so the destructor releases a hold exactly
    // when this constructor took one.
    explicit CPollingHold(CIhmProjetDoc* document)
        : m_document(document != nullptr && document->IsPollingRunning() ? document : nullptr)
    {
        if (m_document != nullptr)
        {
            m_document->GetMonitorThread().SetHold(true);
        }
    }
    ~CPollingHold()
    {
        if (m_document != nullptr)
        {
            m_document->GetMonitorThread().SetHold(false);
        }
    }
    // A copy would release the same hold a second time.
    CPollingHold(const CPollingHold&) = delete;
    CPollingHold& operator=(const CPollingHold&) = delete;

private:
    CIhmProjetDoc* m_document;
};

} // namespace

CIhmSimuAiSlider::CIhmSimuAiSlider(const SIhmSimuAiInput& input, QWidget* parent)
    : QWidget(parent), m_input(input), m_slider(new QSlider(Qt::Horizontal, this)),
      m_value(new QLineEdit(this)), m_label(new QLabel(IhmToQString(input.label), this)),
      m_low(new QLabel(QStringLiteral("0"), this)), m_high(new QLabel(QStringLiteral("10"), this)),
      m_unit(new QLabel(input.percent ? QStringLiteral("%") : QStringLiteral("V"), this))
{
    setFixedSize(CIhmSimuAiModel::BarSize(1).width, CIhmSimuAiModel::kGroupHeight);
    m_slider->setRange(0, CIhmSimuAiModel::kMaxPosition);
    m_slider->setTickPosition(QSlider::TicksBelow);
    // On the 0..1000 range, a step of 100 puts a tick at every volt from 0 to 10, while 1000 marks
    // just the two ends.
    m_slider->setTickInterval(input.percent ? 1000 : 100);
    m_slider->setGeometry(35, 8, 245, 22);
    // Wider than the original box: the value with its two blanks needs it in our fonts.
    m_value->setGeometry(286, 10, 44, 18);
    m_value->setReadOnly(true);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setFrame(false);
    QPalette palette = m_value->palette();
    palette.setColor(QPalette::Base, kValueBackground);
    palette.setColor(QPalette::Text, Qt::white);
    m_value->setPalette(palette);
    m_label->setGeometry(9, 10, 20, 20);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLabel* label : {m_low, m_high, m_unit})
    {
        label->setFont(fixed);
    }
    m_low->setGeometry(45, 32, 20, 20);
    m_high->setGeometry(265, 32, 20, 20);
    m_unit->setGeometry(334, 10, 20, 20);
    m_low->setVisible(!input.percent);
    m_high->setVisible(!input.percent);
    connect(m_slider, &QSlider::valueChanged, this, &CIhmSimuAiSlider::OnSliderMoved);
}

int CIhmSimuAiSlider::SetPosition(int raw)
{
    const int position = CIhmSimuAiModel::PositionFromRaw(raw, m_input.fullScale);
    // setValue emits valueChanged before it returns. The flag makes OnSliderMoved ignore that
    // signal, otherwise showing the simulated state would be reported as a move and written back.
    m_moving = true;
    m_slider->setValue(position);
    m_moving = false;
    return position;
}

int CIhmSimuAiSlider::GetPosition() const
{
    return m_slider->value();
}

void CIhmSimuAiSlider::OnSliderMoved(int position)
{
    if (m_moving || position == m_lastReported)
    {
        return;
    }
    // The slider already has its new value when valueChanged arrives, so the handler can read it
    // with GetPosition.
    if (onMoved)
    {
        onMoved();
    }
    m_lastReported = position;
}

void CIhmSimuAiSlider::ShowValue(int position)
{
    if (IhmGetActiveDocument() == nullptr)
    {
        return;
    }
    m_value->setText(IhmToQString(CIhmSimuAiModel::ValueText(position, m_input.percent)));
}

void CIhmSimuAiSlider::WriteValue(int position)
{
    CFctBase* block = m_input.block;
    if (block == nullptr)
    {
        return;
    }
    const int raw = CIhmSimuAiModel::RawFromPosition(position, m_input.fullScale);
    CIhmProjetDoc* document = ActiveDocument();
    // The hold lasts to the end of the method and so covers the refresh, the write and the redraw.
    // With a null document it does nothing and the write still takes place.
    CPollingHold hold(document);
    if (document != nullptr)
    {
        document->RefreshLiveValues();
    }
    // A ladder element receives the count on its input side, another block on its output side.
    block->ForcePinValue(0, block->IsLadderElement() ? kPinInput : kPinOutput, kWriteSimulatedInput,
                         raw, m_input.channel);
    block->Redraw(2, 1);
}
