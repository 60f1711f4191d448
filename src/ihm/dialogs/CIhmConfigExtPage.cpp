/*
 * Shows one Modbus parameter at a time, chosen by the row of the left list, and passes the user's
 * choices to m_model. Wiring and baud rate share a single choice list, so m_shown records which of
 * them its rows currently stand for. List rows and parity clicks reach the model immediately,
 * while the slave address is read when its editing finishes and again in SaveData.
 */
#include "ihm/dialogs/CIhmConfigExtPage.h"

#include "gfx/IhmQtText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCaption = 35660;
constexpr unsigned kTextSelect = 36193;
constexpr unsigned kTextGroup = 34005;
constexpr unsigned kTextFirstParameter = 36374; // then the three others
// The position in this array is also the button id, and so the parity value exchanged with the
// model.
constexpr std::array<unsigned, 3> kParityTexts{34266, 34309, 34310};

using Model = CIhmConfigExtModel;

} // namespace

// m_group is the parent of m_choices and m_slave. Members are initialised in the order of their
// declaration, so it must stay declared before them in the class.
CIhmConfigExtPage::CIhmConfigExtPage(QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent), m_parameters(new QListWidget(this)),
      m_group(new QGroupBox(IhmLoadQString(kTextGroup), this)),
      m_choices(new QListWidget(m_group)), m_parity{}, m_slave(new QSpinBox(m_group))
{
    // The rows must follow EParameter, since ShowParameter receives the row number. Row 3, for
    // example, takes text 36374 + 3 = 36377 and is kParameterSlave.
    for (unsigned i = 0; i < 4; ++i)
    {
        auto* item = new QListWidgetItem(IhmLoadQString(kTextFirstParameter + i), m_parameters);
        item->setData(Qt::UserRole, static_cast<int>(i + 1));
    }
    auto* group = new QVBoxLayout(m_group);
    group->addWidget(m_choices);
    auto* parities = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
    {
        m_parity[i] = new QRadioButton(IhmLoadQString(kParityTexts[i]), m_group);
        parities->addButton(m_parity[i], i);
        group->addWidget(m_parity[i]);
    }
    m_slave->setRange(Model::kSlaveMinimum, Model::kSlaveMaximum);
    group->addWidget(m_slave, 0, Qt::AlignLeft);
    group->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(IhmLoadQString(kTextSelect), this));
    left->addWidget(m_parameters);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_group, 1);

    connect(m_parameters, &QListWidget::currentRowChanged, this, &CIhmConfigExtPage::ShowParameter);
    connect(m_choices, &QListWidget::currentRowChanged, this, &CIhmConfigExtPage::OnChoice);
    connect(parities, &QButtonGroup::idClicked, this,
            [this](int parity) { m_model.SetParity(parity); });
    connect(m_slave, &QSpinBox::editingFinished, this, &CIhmConfigExtPage::ReadSlave);
    // This must follow the connections: the move from no row to the first emits currentRowChanged,
    // which makes ShowParameter fill the page.
    m_parameters->setCurrentRow(kParameterWiring);
}

void CIhmConfigExtPage::LoadConfig(std::span<const u8, CIhmConfigExtModel::kSize> bytes)
{
    m_model.LoadConfig(bytes);
    m_slave->setValue(m_model.GetSlave());
    m_parity[m_model.GetParity()]->setChecked(true);
    // The current row has not changed, so no signal would refresh the choice list; it is rebuilt
    // directly from the loaded model.
    ShowParameter(m_parameters->currentRow());
}

void CIhmConfigExtPage::ShowParameter(int parameter)
{
    m_shown = parameter;
    const bool list = parameter == kParameterWiring || parameter == kParameterBaudRate;
    m_choices->setVisible(list);
    for (QRadioButton* radio : m_parity)
        radio->setVisible(parameter == kParameterParity);
    m_slave->setVisible(parameter == kParameterSlave);
    if (!list)
        return;
    // clear and setCurrentRow emit currentRowChanged. Unblocked, OnChoice would take these rows
    // for user choices and write them to the model under the new m_shown.
    const QSignalBlocker blocker(m_choices);
    m_choices->clear();
    const bool wiring = parameter == kParameterWiring;
    // A text id of 0 marks a choice that carries its own literal text instead of a resource
    // string.
    for (const Model::SChoice& choice : wiring ? Model::Wirings() : Model::BaudRates())
        m_choices->addItem(choice.textId != 0 ? IhmLoadQString(choice.textId)
                                              : QString::fromLatin1(choice.text));
    m_choices->setCurrentRow(wiring ? m_model.GetWiringIndex() : m_model.GetBaudIndex());
}

void CIhmConfigExtPage::OnChoice(int row)
{
    if (m_shown == kParameterWiring)
        m_model.ChooseWiring(row);
    else if (m_shown == kParameterBaudRate)
        m_model.ChooseBaudRate(row);
}

bool CIhmConfigExtPage::ReadSlave()
{
    if (IsCancelled())
        return true;
    const SIhmDialogCheck check = m_model.SetSlave(m_slave->value());
    if (check.Passed())
        return true;
    ShowRefusal(check, m_slave);
    return false;
}

bool CIhmConfigExtPage::SaveData()
{
    // The slave address is the one value that may still be pending in its control; the other three
    // are already in the model.
    return ReadSlave();
}
