/*
 * Builds the Qt page for one weekday of six steps and connects its controls to C00422PageLogic.
 * Edits go from the controls to the logic, and Refresh copies the logic's state back with signals
 * blocked, so the two do not trigger each other. A refused change of day or OK shows the message
 * and then refreshes, which returns the controls to what the logic holds. The page owns the logic;
 * the widget only refers to it.
 */
#include "blocklibs/00422/widgets/C00422Page.h"

#include "blocklibs/00422/C00422Library.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/widgets/MetierWidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>

#include <array>
#include <functional>
#include <vector>

namespace
{
constexpr uint32_t kTextBlockName = 1;

/// The controls of one row: label, hour, minute, and the OFF, ON and not-used radios.
struct SRowControls
{
    int label;
    int hour;
    int minute;
    std::array<int, 3> states;
};
// The numbers follow no regular step from row to row, so they are listed rather than computed.
constexpr std::array<SRowControls, k422StepsPerDay> kRows = {{
    {7069, 7055, 7057, {7013, 7014, 7085}},
    {7070, 7056, 7059, {7086, 7087, 7088}},
    {7071, 7061, 7062, {7089, 7090, 7091}},
    {7072, 7064, 7065, {7092, 7093, 7094}},
    {7082, 7079, 7080, {7101, 7102, 7103}},
    {7096, 7083, 7084, {7104, 7105, 7106}},
}};
/// The states of a row's radios, in their order.
constexpr std::array<uint32_t, 3> kRadioStates = {k422Off, k422On, k422NotUsed};
} // namespace

/// The day list and the six rows, refreshed from the logic after every change.
class C00422PageWidget : public QWidget
{
public:
    C00422PageWidget(C00422PageLogic& logic, const CMetierTexts& texts,
                     std::function<void(const std::string&)> message);
    void Refresh();

private:
    struct SRow
    {
        QLabel* label;
        QSpinBox* hour;
        QSpinBox* minute;
        std::array<QRadioButton*, 3> states;
    };

    C00422PageLogic& m_logic;
    std::function<void(const std::string&)> m_message;
    QComboBox* m_days = nullptr;
    std::array<SRow, k422StepsPerDay> m_rows{};
};

C00422PageWidget::C00422PageWidget(C00422PageLogic& logic, const CMetierTexts& texts,
                                   std::function<void(const std::string&)> message)
    : m_logic(logic), m_message(std::move(message))
{
    setWindowTitle(MetierText(texts, kTextBlockName));
    // Must come before the Refresh that ends the constructor, which fills the controls from the
    // loaded day.
    m_logic.Open();
    auto* layout = new QGridLayout(this);
    m_days = new QComboBox(this);
    MetierName(m_days, 7054);
    for (int day = 0; day < k422Days; ++day)
        m_days->addItem(MetierText(texts, kText422FirstDay + static_cast<uint32_t>(day)));
    layout->addWidget(m_days, 0, 0, 1, 3);
    const std::array<uint32_t, 5> headers = {kText422Hour, kText422Minute, kText422Off, kText422On,
                                             kText422NotUsed};
    for (int i = 0; i < static_cast<int>(headers.size()); ++i)
        layout->addWidget(new QLabel(MetierText(texts, headers[static_cast<std::size_t>(i)]), this),
                          1, 1 + i);
    for (int k = 0; k < k422StepsPerDay; ++k)
    {
        const SRowControls& ids = kRows[static_cast<std::size_t>(k)];
        SRow& row = m_rows[static_cast<std::size_t>(k)];
        row.label = new QLabel(this);
        MetierName(row.label, ids.label);
        row.hour = MetierSpin(0, 23, ids.hour, this);
        row.minute = MetierSpin(0, 59, ids.minute, this);
        // All radios share this widget as parent and would otherwise exclude each other across
        // rows; a group per row allows one choice in each.
        auto* group = new QButtonGroup(this);
        layout->addWidget(row.label, 2 + k, 0);
        layout->addWidget(row.hour, 2 + k, 1);
        layout->addWidget(row.minute, 2 + k, 2);
        for (int i = 0; i < 3; ++i)
        {
            auto* radio = new QRadioButton(this);
            MetierName(radio, ids.states[static_cast<std::size_t>(i)]);
            group->addButton(radio);
            layout->addWidget(radio, 2 + k, 3 + i, Qt::AlignHCenter);
            row.states[static_cast<std::size_t>(i)] = radio;
            const uint32_t state = kRadioStates[static_cast<std::size_t>(i)];
            // The clicked signal comes from the user and not from setChecked, so Refresh cannot
            // set it off. The refresh is needed because the state decides whether the row's hour
            // and minute are enabled.
            connect(radio, &QRadioButton::clicked, this,
                    [this, k, state]
                    {
                        m_logic.SelectState(k, state);
                        Refresh();
                    });
        }
        // No refresh is needed: the spin box already shows the value, and the logic only holds it
        // until the day is checked.
        connect(row.hour, &QSpinBox::valueChanged, this,
                [this, k](int value) { m_logic.SetHour(k, value); });
        connect(row.minute, &QSpinBox::valueChanged, this,
                [this, k](int value) { m_logic.SetMinute(k, value); });
    }
    // Connected after the list is filled, since adding the first item to an empty combo box
    // selects it and would ask the logic for day 0.
    connect(m_days, &QComboBox::currentIndexChanged, this,
            [this](int day)
            {
                std::string refusal;
                if (!m_logic.SelectDay(day, refusal))
                    m_message(refusal);
                // After a refusal the logic still has the old day, so this moves the list back
                // from the entry just chosen.
                Refresh();
            });
    Refresh();
}

void C00422PageWidget::Refresh()
{
    const S00422Controls& c = m_logic.Controls();
    // The blockers last until the function returns. Without them setCurrentIndex would call
    // SelectDay and Refresh again, and setValue would send half-updated rows to the logic as
    // edits.
    std::vector<QSignalBlocker> blockers;
    for (QObject* control : findChildren<QWidget*>())
        blockers.emplace_back(control);
    m_days->setCurrentIndex(c.day);
    for (int k = 0; k < k422StepsPerDay; ++k)
    {
        const S00422Row& shown = c.rows[static_cast<std::size_t>(k)];
        SRow& row = m_rows[static_cast<std::size_t>(k)];
        row.label->setText(QString::fromStdString(shown.label));
        row.hour->setValue(shown.hour);
        row.minute->setValue(shown.minute);
        row.hour->setEnabled(shown.timeEnabled);
        row.minute->setEnabled(shown.timeEnabled);
        for (int i = 0; i < 3; ++i)
            row.states[static_cast<std::size_t>(i)]->setChecked(
                shown.state == kRadioStates[static_cast<std::size_t>(i)]);
    }
}

C00422Page::C00422Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_logic(record, texts), m_texts(texts)
{
}

// Returning false refuses the OK. The refresh then shows the times the logic kept; the cast gives
// null, and the refresh is skipped, when there is no widget of this type.
bool C00422Page::OnOK()
{
    std::string refusal;
    if (m_logic.Accept(refusal))
        return true;
    ShowMessage(refusal);
    if (auto* widget = dynamic_cast<C00422PageWidget*>(GetWidget()))
        widget->Refresh();
    return false;
}

// The widget keeps a reference to m_logic and a callback holding this, so the page must outlive
// it.
QWidget* C00422Page::CreateWidget()
{
    return new C00422PageWidget(m_logic, m_texts,
                                [this](const std::string& text) { ShowMessage(text); });
}

std::unique_ptr<CMetierPage> C00422Library::CreatePage(FCTMET_DES_PARAM& record,
                                                       const CMetierTexts& texts)
{
    // The page keeps both arguments by reference, so the record and the texts must outlive it.
    return std::make_unique<C00422Page>(record, texts);
}
