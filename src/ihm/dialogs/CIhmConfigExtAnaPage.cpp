/*
 * Lets the user set two analogue inputs, two outputs with a ramp each, and one frequency shared by
 * both outputs, with m_model holding the values. LoadConfig fills the model and ShowModel copies
 * it to the controls. Radio clicks and frequency changes go to the model at once, while a ramp is
 * checked when its editing ends and again in SaveData, which fails if the model refuses it.
 * ApplyOutputRule greys the ramps and the frequency as the model dictates, so it must follow each
 * change of output kind.
 */
#include "ihm/dialogs/CIhmConfigExtAnaPage.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmHeldSpinBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

using Model = CIhmConfigExtAnaModel;

constexpr unsigned kTextCaption = 35661;
constexpr unsigned kTextInput = 41300;
constexpr unsigned kTextOutput = 41301;
constexpr unsigned kTextPwm = 41302;
constexpr unsigned kTextAnalogue = 41303;
constexpr unsigned kTextPt100 = 41304;
constexpr unsigned kTextSeconds = 41305;
constexpr unsigned kTextVoltage = 41307;
constexpr unsigned kTextCurrent = 41308;
constexpr unsigned kTextFrequency = 41400;
constexpr unsigned kTextRange = 38121;
constexpr unsigned kTextRamp = 35693;

QString GroupTitle(unsigned textId, const std::string& line)
{
    // The name is inserted by plain replacement, so a loaded text without %s comes back unchanged.
    return IhmLoadQString(textId).replace(
        QStringLiteral("%s"), QString::fromStdString(Model::GroupName(line)));
}

// Ids count from 0 in list order and are passed to the model unchanged as range or kind, so
// reordering a list changes what gets stored. With {kTextAnalogue, kTextPwm}, analogue is 0 and
// PWM is 1.
QButtonGroup* AddRadios(QGroupBox* group, QVBoxLayout* layout,
                        std::initializer_list<unsigned> textIds)
{
    auto* radios = new QButtonGroup(group);
    int id = 0;
    for (unsigned textId : textIds)
    {
        auto* radio = new QRadioButton(IhmLoadQString(textId), group);
        radios->addButton(radio, id++);
        layout->addWidget(radio);
    }
    return radios;
}

} // namespace

CIhmConfigExtAnaPage::CIhmConfigExtAnaPage(const std::array<std::string, 2>& inputLines,
                                           const std::array<std::string, 2>& outputLines,
                                           QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent)
{
    auto* inputs = new QHBoxLayout;
    auto* outputs = new QHBoxLayout;
    for (int i = 0; i < 2; ++i)
    {
        m_inputGroups[i] = new QGroupBox(GroupTitle(kTextInput, inputLines[i]), this);
        auto* inputLayout = new QVBoxLayout(m_inputGroups[i]);
        // Only the second input has id 2, Pt100. The model's range for the first input must
        // therefore stay 0 or 1, because ShowModel looks up its button without a null check.
        m_inputRadios[i] =
            i == 0 ? AddRadios(m_inputGroups[i], inputLayout, {kTextCurrent, kTextVoltage})
                   : AddRadios(m_inputGroups[i], inputLayout,
                               {kTextCurrent, kTextVoltage, kTextPt100});
        inputLayout->addStretch();
        inputs->addWidget(m_inputGroups[i]);

        m_outputGroups[i] = new QGroupBox(GroupTitle(kTextOutput, outputLines[i]), this);
        auto* outputLayout = new QVBoxLayout(m_outputGroups[i]);
        m_outputRadios[i] =
            AddRadios(m_outputGroups[i], outputLayout, {kTextAnalogue, kTextPwm});
        m_rampLabels[i] = new QLabel(IhmLoadQString(kTextRamp), m_outputGroups[i]);
        outputLayout->addWidget(m_rampLabels[i]);
        m_ramps[i] = new CIhmHeldSpinBox(m_outputGroups[i]);
        m_ramps[i]->setRange(0, Model::kRampMaximum);
        auto* ramp = new QHBoxLayout;
        ramp->addWidget(m_ramps[i]);
        ramp->addWidget(new QLabel(IhmLoadQString(kTextSeconds), m_outputGroups[i]));
        // The replacement needs the exact sequence %d...%d in the loaded text; any other spelling
        // is shown as it stands.
        ramp->addWidget(new QLabel(IhmLoadQString(kTextRange)
                                       .replace(QStringLiteral("%d...%d"),
                                                QStringLiteral("0...%1").arg(Model::kRampMaximum)),
                                   m_outputGroups[i]));
        ramp->addStretch();
        outputLayout->addLayout(ramp);
        outputLayout->addStretch();
        outputs->addWidget(m_outputGroups[i]);
    }

    m_frequencyLabel = new QLabel(IhmLoadQString(kTextFrequency), this);
    m_frequencies = new QComboBox(this);
    for (const char* frequency : Model::Frequencies())
        m_frequencies->addItem(QString::fromLatin1(frequency));
    auto* frequency = new QHBoxLayout;
    frequency->addWidget(m_frequencyLabel);
    frequency->addWidget(m_frequencies);
    frequency->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(outputs);
    layout->addLayout(frequency);
    layout->addStretch();

    for (int i = 0; i < 2; ++i)
    {
        // idClicked comes from user clicks and not from setChecked, so ShowModel can set the
        // radios without writing back to the model.
        connect(m_inputRadios[i], &QButtonGroup::idClicked, this,
                [this, i](int range)
                {
                    if (i == 0)
                        m_model.SetInput1Range(range);
                    else
                        m_model.SetInput2Range(range);
                });
        connect(m_outputRadios[i], &QButtonGroup::idClicked, this,
                [this, i](int kind)
                {
                    // The kind is stored first because ApplyOutputRule reads it back from the
                    // model. Clicking PWM on the second output calls SetOutputKind(1, 1), then
                    // refreshes the enabled states.
                    m_model.SetOutputKind(i, kind);
                    ApplyOutputRule();
                });
        connect(m_ramps[i], &QSpinBox::editingFinished, this, [this, i] { ReadRamp(i); });
    }
    // Connected after the list is filled, since adding the first item already moves the index from
    // -1 to 0 and would reach the model.
    connect(m_frequencies, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                if (m_model.IsFrequencyEnabled())
                    m_model.SetFrequencyIndex(index);
            });
    ShowModel();
}

QRadioButton* CIhmConfigExtAnaPage::InputRadio(int input, int range) const
{
    // Returns null when the group has no button with that id.
    return static_cast<QRadioButton*>(m_inputRadios[input]->button(range));
}

QRadioButton* CIhmConfigExtAnaPage::OutputRadio(int output, int kind) const
{
    return static_cast<QRadioButton*>(m_outputRadios[output]->button(kind));
}

void CIhmConfigExtAnaPage::LoadConfig(std::span<const u8, CIhmConfigExtAnaModel::kSize> bytes)
{
    m_model.LoadConfig(bytes);
    ShowModel();
}

void CIhmConfigExtAnaPage::ShowModel()
{
    InputRadio(0, m_model.GetInput1Range())->setChecked(true);
    InputRadio(1, m_model.GetInput2Range())->setChecked(true);
    for (int i = 0; i < 2; ++i)
    {
        OutputRadio(i, m_model.GetOutputKind(i))->setChecked(true);
        const QSignalBlocker blocker(m_ramps[i]);
        // The box clamps to 0...kRampMaximum, so a larger stored ramp shows as the maximum, and an
        // enabled ramp is offered to the model in that form at the next ReadRamp.
        m_ramps[i]->setValue(m_model.GetRamp(i));
    }
    ApplyOutputRule();
}

void CIhmConfigExtAnaPage::ApplyOutputRule()
{
    for (int i = 0; i < 2; ++i)
    {
        const bool ramp = m_model.IsRampEnabled(i);
        m_rampLabels[i]->setEnabled(ramp);
        m_ramps[i]->setEnabled(ramp);
    }
    const bool frequency = m_model.IsFrequencyEnabled();
    m_frequencyLabel->setEnabled(frequency);
    m_frequencies->setEnabled(frequency);
    // Without the blocker, setCurrentIndex would run the index handler in the middle of this
    // refresh.
    const QSignalBlocker blocker(m_frequencies);
    m_frequencies->setCurrentIndex(m_model.GetFrequencyIndex());
    // The copy takes the list's selection: the first frequency for a PWM output without one.
    if (frequency)
        m_model.SetFrequencyIndex(m_frequencies->currentIndex());
}

bool CIhmConfigExtAnaPage::ReadRamp(int output)
{
    // A cancelled page or a greyed ramp counts as success, so neither can raise a refusal or hold
    // up SaveData.
    if (IsCancelled() || !m_ramps[output]->isEnabled())
        return true;
    const SIhmDialogCheck check = m_model.SetRamp(output, m_ramps[output]->value());
    if (check.Passed())
        return true;
    ShowRefusal(check, m_ramps[output]);
    return false;
}

bool CIhmConfigExtAnaPage::SaveData()
{
    // Reads the boxes again, as a value may not have been through editingFinished yet. A refused
    // first ramp stops the evaluation, so the user sees one message at a time; if only the second
    // is refused, the first has already gone to the model.
    return ReadRamp(0) && ReadRamp(1);
}
