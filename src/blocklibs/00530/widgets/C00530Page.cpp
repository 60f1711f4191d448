/*
 * Builds the Qt page for the block's parameters and ties each control to the page logic. A click
 * or a finished edit runs one logic call through Then, and Refresh afterwards copies the whole
 * control state back to the screen. Controls that depend on one another are therefore never
 * adjusted in the handlers. C00530Page owns the logic and creates the widget, which only refers to
 * that logic, so the page must outlive its widget.
 */
#include "blocklibs/00530/widgets/C00530Page.h"

#include "blocklibs/00530/C00530Library.h"
#include "blocklibs/00530/widgets/CScaleFactorEdit.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/widgets/MetierWidgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace
{
constexpr uint32_t kTextBlockName = 1;
constexpr uint32_t kTextCounting = 10001;
constexpr uint32_t kTextSingle = 10002;
constexpr uint32_t kTextRepetitive = 10003;
constexpr uint32_t kTextCountTo = 10004;
constexpr uint32_t kTextCountDown = 10005;
constexpr uint32_t kTextPreselection = 10006;
constexpr uint32_t kTextExternal = 10007;
constexpr uint32_t kTextRetention = 10008;
constexpr uint32_t kTextTachometer = 10009;
// The texts from here to kTextScale must stay consecutive and in this order, because Build finds
// the four tachometer labels by adding the row to this number.
constexpr uint32_t kTextTargets = 10010;
constexpr uint32_t kTextRefresh = 10011;
constexpr uint32_t kTextLimit = 10012;
constexpr uint32_t kTextScale = 10013;
constexpr uint32_t kTextOutput = 10014;
constexpr uint32_t kTextSteady = 10015;
constexpr uint32_t kTextPulse = 10016;

/// The counting-mode radios: mode, text number, control.
struct SModeRadio
{
    int mode;
    uint32_t text;
    int control;
};
// The order fixes the place in the grid: the first three entries fill the left column, the last
// three the right one. Build, Connect and Refresh use the same index for this table and m_modes,
// so both must keep the same size.
constexpr std::array<SModeRadio, 6> kModeRadios = {{
    {k530Up, 10017, 7013},
    {k530Cumulative, 10018, 7014},
    {k530Direction, 10019, 7017},
    {k530Down, 10020, 7018},
    {k530Index, 10021, 7019},
    {k530Phase, 10022, 7020},
}};

/// The page's controls, refreshed from the logic after every change.
class C00530PageWidget : public QWidget
{
public:
    C00530PageWidget(C00530PageLogic& logic, const CMetierTexts& texts);

private:
    void Build(const CMetierTexts& texts);
    void Connect();
    void Refresh();
    /// Runs a change of the logic, then shows the controls again.
    template <typename Change> void Then(Change change)
    {
        change();
        Refresh();
    }

    C00530PageLogic& m_logic;
    QCheckBox* m_counting = nullptr;
    QCheckBox* m_tachometer = nullptr;
    std::array<QRadioButton*, 6> m_modes{};
    QRadioButton* m_single = nullptr;
    QRadioButton* m_repetitive = nullptr;
    QRadioButton* m_countTo = nullptr;
    QRadioButton* m_countDown = nullptr;
    QSpinBox* m_preselection = nullptr;
    QCheckBox* m_external = nullptr;
    QRadioButton* m_steady = nullptr;
    QRadioButton* m_pulse = nullptr;
    QSpinBox* m_duration = nullptr;
    QCheckBox* m_retention = nullptr;
    QSpinBox* m_targets = nullptr;
    QSpinBox* m_refresh = nullptr;
    QSpinBox* m_limit = nullptr;
    CScaleFactorEdit* m_scale = nullptr;
    // Labels, edits and range notes of the tachometer group, gathered by Build so that Refresh can
    // enable or disable them together.
    std::vector<QWidget*> m_tachometerControls;
};

C00530PageWidget::C00530PageWidget(C00530PageLogic& logic, const CMetierTexts& texts)
    : m_logic(logic)
{
    setWindowTitle(MetierText(texts, kTextBlockName));
    // Open comes before Build because the scale edit shows the mask's text as soon as it is
    // constructed. Refresh comes last, as it uses every control that Build creates. The texts are
    // needed only during construction and are not kept.
    m_logic.Open();
    Build(texts);
    Connect();
    Refresh();
}

void C00530PageWidget::Build(const CMetierTexts& texts)
{
    auto* layout = new QGridLayout(this);
    m_counting = MetierCheckBox(texts, kTextCounting, 7016, this);
    m_tachometer = MetierCheckBox(texts, kTextTachometer, 7028, this);

    auto* modes = new QGroupBox(this);
    auto* modesLayout = new QGridLayout(modes);
    for (std::size_t i = 0; i < kModeRadios.size(); ++i)
    {
        m_modes[i] = MetierRadio(texts, kModeRadios[i].text, kModeRadios[i].control, modes);
        // The radios are checked by the logic alone, which may check none of them.
        m_modes[i]->setAutoExclusive(false);
        // Row is the remainder and column the quotient: entry 4 goes to row 1, column 1.
        modesLayout->addWidget(m_modes[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
    }
    auto* cycle = new QGroupBox(this);
    auto* cycleLayout = new QVBoxLayout(cycle);
    m_single = MetierRadio(texts, kTextSingle, 7023, cycle);
    m_repetitive = MetierRadio(texts, kTextRepetitive, 7024, cycle);
    cycleLayout->addWidget(m_single);
    cycleLayout->addWidget(m_repetitive);
    auto* direction = new QGroupBox(this);
    auto* directionLayout = new QVBoxLayout(direction);
    m_countTo = MetierRadio(texts, kTextCountTo, 7026, direction);
    m_countDown = MetierRadio(texts, kTextCountDown, 7027, direction);
    directionLayout->addWidget(m_countTo);
    directionLayout->addWidget(m_countDown);

    auto* preselection = new QGroupBox(this);
    auto* preselectionLayout = new QHBoxLayout(preselection);
    preselectionLayout->addWidget(MetierLabel(texts, kTextPreselection, 7030, preselection));
    // The bounds given to the spins repeat those in the page logic. If a spin allowed more, the
    // logic would drop the extra values and Refresh would set the spin back.
    m_preselection = MetierSpin(-32768, 32767, 7041, preselection);
    preselectionLayout->addWidget(m_preselection);
    m_external = MetierCheckBox(texts, kTextExternal, 7040, preselection);
    preselectionLayout->addWidget(m_external);

    auto* output = new QGroupBox(this);
    auto* outputLayout = new QHBoxLayout(output);
    outputLayout->addWidget(MetierLabel(texts, kTextOutput, 7029, output));
    m_steady = MetierRadio(texts, kTextSteady, 7039, output);
    m_pulse = MetierRadio(texts, kTextPulse, 7038, output);
    m_duration = MetierSpin(1, 32767, 7037, output);
    outputLayout->addWidget(m_steady);
    outputLayout->addWidget(m_pulse);
    outputLayout->addWidget(m_duration);
    m_retention = MetierCheckBox(texts, kTextRetention, 7015, this);

    auto* tachometer = new QGroupBox(this);
    auto* tachometerLayout = new QGridLayout(tachometer);
    m_targets = MetierSpin(1, 500, 7033, tachometer);
    m_refresh = MetierSpin(1, 8, 7034, tachometer);
    m_limit = MetierSpin(2, 9, 7035, tachometer);
    // The edit works directly on the logic's mask, so LeaveScale needs no value passed in. The
    // callback goes through Then like the signal handlers, since LeaveScale may correct the text.
    m_scale = new CScaleFactorEdit(
        m_logic.Scale(), [this] { Then([this] { m_logic.LeaveScale(); }); }, tachometer);
    MetierName(m_scale, 7036);
    // The order of the edits must match the ranges below and the label texts, since one row number
    // selects from all three.
    const std::array<QWidget*, 4> edits = {m_targets, m_refresh, m_limit, m_scale};
    const std::array<const char*, 4> ranges = {"1 - 500", "1 - 8", "2 - 9", "00,1 - 99,9"};
    for (int row = 0; row < 4; ++row)
    {
        // Row 2, for example, takes text 10012, label control 7044 and note control 7049, beside
        // the limit edit.
        QLabel* label =
            MetierLabel(texts, kTextTargets + static_cast<uint32_t>(row), 7042 + row, tachometer);
        auto* note =
            new QLabel(QString::fromLatin1(ranges[static_cast<std::size_t>(row)]), tachometer);
        MetierName(note, 7047 + row);
        tachometerLayout->addWidget(label, row, 0);
        tachometerLayout->addWidget(edits[static_cast<std::size_t>(row)], row, 1);
        tachometerLayout->addWidget(note, row, 2);
        m_tachometerControls.insert(m_tachometerControls.end(),
                                    {label, edits[static_cast<std::size_t>(row)], note});
    }

    layout->addWidget(m_counting, 0, 0);
    layout->addWidget(modes, 1, 0, 1, 2);
    layout->addWidget(cycle, 2, 0);
    layout->addWidget(direction, 2, 1);
    layout->addWidget(preselection, 3, 0, 1, 2);
    layout->addWidget(output, 4, 0, 1, 2);
    layout->addWidget(m_retention, 5, 0, 1, 2);
    layout->addWidget(m_tachometer, 0, 2);
    // Spans rows 1 and 2 in the third column, beside the mode, cycle and direction groups.
    layout->addWidget(tachometer, 1, 2, 2, 1);
}

void C00530PageWidget::Connect()
{
    // The handlers capture the logic object through this reference, so they stay usable after
    // Connect returns, for as long as the logic lives.
    C00530PageLogic& l = m_logic;
    // The handlers use clicked, which setChecked does not emit. Its checked state is ignored for
    // these two boxes: clicking a ticked box unticks it in Qt, then the logic selects that side
    // again and Refresh restores the tick.
    connect(m_counting, &QCheckBox::clicked, this,
            [this, &l] { Then([&l] { l.SelectCounting(); }); });
    connect(m_tachometer, &QCheckBox::clicked, this,
            [this, &l] { Then([&l] { l.SelectTachometer(); }); });
    for (std::size_t i = 0; i < kModeRadios.size(); ++i)
    {
        const int mode = kModeRadios[i].mode;
        // Without auto-exclusion, a click on the checked radio unchecks it; the Refresh that
        // follows checks it again and clears the others.
        connect(m_modes[i], &QRadioButton::clicked, this,
                [this, &l, mode] { Then([&l, mode] { l.SelectMode(mode); }); });
    }
    const auto radio = [this](QRadioButton* button, auto change)
    { connect(button, &QRadioButton::clicked, this, [this, change] { Then(change); }); };
    radio(m_single, [&l] { l.SelectCycle(false); });
    radio(m_repetitive, [&l] { l.SelectCycle(true); });
    radio(m_countTo, [&l] { l.SelectDirection(false); });
    radio(m_countDown, [&l] { l.SelectDirection(true); });
    radio(m_steady, [&l] { l.SelectOutput(false); });
    radio(m_pulse, [&l] { l.SelectOutput(true); });
    connect(m_external, &QCheckBox::clicked, this,
            [this, &l](bool on) { Then([&l, on] { l.SetExternal(on); }); });
    connect(m_retention, &QCheckBox::clicked, this,
            [this, &l](bool on) { Then([&l, on] { l.SetRetention(on); }); });
    const auto edit = [this](QSpinBox* spin, auto leave)
    {
        // editingFinished comes on Enter or loss of focus, so half-typed numbers do not reach the
        // logic: typing 150 does not first store 1 and 15. Values stepped with the arrows also
        // wait until then.
        connect(spin, &QSpinBox::editingFinished, this,
                [this, spin, leave] { Then([spin, leave] { leave(spin->value()); }); });
    };
    edit(m_preselection, [&l](int v) { l.LeavePreselection(v); });
    edit(m_duration, [&l](int v) { l.LeavePulseDuration(v); });
    edit(m_targets, [&l](int v) { l.LeaveTargets(v); });
    edit(m_refresh, [&l](int v) { l.LeaveRefresh(v); });
    edit(m_limit, [&l](int v) { l.LeaveLimit(v); });
}

// Shows the complete state rather than only what changed, because one logic call can alter several
// controls: leaving the limit may lower the refresh, and choosing a repetitive cycle switches the
// output to pulse.
void C00530PageWidget::Refresh()
{
    const S00530Controls& c = m_logic.Controls();
    // Signals stay blocked until the vector goes out of scope at the end. Without this, a spin
    // that is disabled while it has the focus could emit editingFinished and start another change
    // in the middle of the refresh.
    std::vector<QSignalBlocker> blockers;
    for (QObject* control : findChildren<QWidget*>())
        blockers.emplace_back(control);
    m_counting->setChecked(c.counting);
    m_tachometer->setChecked(!c.counting);
    for (std::size_t i = 0; i < kModeRadios.size(); ++i)
    {
        // Mode 0 matches no table entry, so all six radios end up unchecked.
        m_modes[i]->setChecked(c.mode == kModeRadios[i].mode);
        m_modes[i]->setEnabled(c.countingControlsEnabled);
    }
    m_single->setChecked(!c.repetitive);
    m_repetitive->setChecked(c.repetitive);
    m_single->setEnabled(c.countingControlsEnabled);
    m_repetitive->setEnabled(c.countingControlsEnabled);
    m_countTo->setChecked(!c.countDown);
    m_countDown->setChecked(c.countDown);
    // A direction needs both conditions: counting must be selected, and the mode must permit that
    // direction.
    m_countTo->setEnabled(c.countingControlsEnabled && c.countToEnabled);
    m_countDown->setEnabled(c.countingControlsEnabled && c.countDownEnabled);
    m_preselection->setValue(c.preselection);
    m_preselection->setEnabled(c.preselectionEnabled);
    m_external->setChecked(c.external);
    m_steady->setChecked(!c.pulse);
    m_pulse->setChecked(c.pulse);
    m_steady->setEnabled(c.steadyEnabled);
    m_duration->setValue(c.pulseDuration);
    m_duration->setEnabled(c.durationEnabled);
    m_retention->setChecked(c.retention);
    m_targets->setValue(c.targets);
    m_refresh->setValue(c.refresh);
    m_limit->setValue(c.limit);
    m_scale->ShowMask();
    // The opposite of the counting controls, so just one of the two sets is enabled at a time.
    for (QWidget* control : m_tachometerControls)
        control->setEnabled(!c.countingControlsEnabled);
}
} // namespace

C00530Page::C00530Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_logic(record), m_texts(texts)
{
}

// Each call builds a new widget without a parent, and its constructor runs Open, so the controls
// are loaded from the record again.
QWidget* C00530Page::CreateWidget()
{
    return new C00530PageWidget(m_logic, m_texts);
}

// The page keeps references to the record and the texts, not copies, so both must outlive it.
std::unique_ptr<CMetierPage> C00530Library::CreatePage(FCTMET_DES_PARAM& record,
                                                       const CMetierTexts& texts)
{
    return std::make_unique<C00530Page>(record, texts);
}
