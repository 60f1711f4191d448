/*
 * Builds the Ethernet extension page and carries values between its widgets and m_model, which
 * holds the state that counts. LoadConfig fills the model and ShowModel copies it to the widgets.
 * Changes flow the other way: a click on a radio or the box reaches the model at once, a typed
 * address or time-out when its editing finishes. SaveData reads the typed values once more and
 * then asks the model whether the page may be left. StoreConfig writes from the model alone, so a
 * new control has to reach the model before its value can be stored.
 */
#include "ihm/dialogs/CIhmConfigExtEthPage.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmHeldSpinBox.h"
#include "ihm/dialogs/logic/IhmIpv4Text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

using Model = CIhmConfigExtEthModel;

constexpr unsigned kTextCaption = 35662;
constexpr unsigned kTextDynamic = 41622;
constexpr unsigned kTextStatic = 35694;
constexpr unsigned kTextGateway = 41620;
constexpr unsigned kTextMask = 41621;
constexpr unsigned kTextTimeout = 41624;
constexpr unsigned kTextReserved = 41625;
constexpr unsigned kTextIp = 41626;
constexpr unsigned kTextMinutes = 38201;
constexpr unsigned kTextNote = 35695;

/// The model's field a check puts the focus on, as an address field.
int AddressOfField(int field)
{
    // The result indexes m_addresses, so the default branch matters: a field that is neither mask
    // nor gateway lands on the IP address rather than outside the array.
    switch (field)
    {
    case Model::kFieldMask:
        return CIhmConfigExtEthPage::kAddressMask;
    case Model::kFieldGateway:
        return CIhmConfigExtEthPage::kAddressGateway;
    default:
        return CIhmConfigExtEthPage::kAddressIp;
    }
}

} // namespace

CIhmConfigExtEthPage::CIhmConfigExtEthPage(QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent),
      m_dynamic(new QRadioButton(IhmLoadQString(kTextDynamic), this)),
      m_static(new QRadioButton(IhmLoadQString(kTextStatic), this)),
      m_hasReserved(new QCheckBox(IhmLoadQString(kTextReserved), this)),
      m_timeout(new CIhmHeldSpinBox(this))
{
    auto* addressing = new QButtonGroup(this);
    addressing->addButton(m_dynamic, 0);
    addressing->addButton(m_static, 1);
    const QRegularExpression octets(QStringLiteral("^(\\d{0,3}\\.){0,3}\\d{0,3}$"));
    // The loop variable is a reference to the pointer, so the new edits land in m_addresses
    // itself. The layouts below read that array and must come after this loop.
    for (QLineEdit*& edit : m_addresses)
    {
        edit = new QLineEdit(this);
        edit->setValidator(new QRegularExpressionValidator(octets, edit));
        edit->setMaximumWidth(140);
        connect(edit, &QLineEdit::editingFinished, this, &CIhmConfigExtEthPage::ReadAddresses);
    }

    // The same text serves as the title of the group and as the label of its first row.
    auto* group = new QGroupBox(IhmLoadQString(kTextIp), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_dynamic);
    groupLayout->addWidget(m_static);
    auto* fields = new QFormLayout;
    fields->addRow(IhmLoadQString(kTextIp), m_addresses[kAddressIp]);
    fields->addRow(IhmLoadQString(kTextMask), m_addresses[kAddressMask]);
    fields->addRow(IhmLoadQString(kTextGateway), m_addresses[kAddressGateway]);
    groupLayout->addLayout(fields);

    auto* reserved = new QHBoxLayout;
    reserved->addWidget(m_hasReserved);
    reserved->addWidget(m_addresses[kAddressReserved]);
    reserved->addStretch();

    // Zero is a valid entry. The range limits what can be typed, and SetTimeout still has its say
    // in ReadTimeout.
    m_timeout->setRange(0, Model::kTimeoutMaximum);
    auto* timeout = new QHBoxLayout;
    timeout->addWidget(new QLabel(IhmLoadQString(kTextTimeout), this));
    timeout->addWidget(m_timeout);
    timeout->addWidget(new QLabel(IhmLoadQString(kTextMinutes), this));
    timeout->addStretch();

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)
                        .pixmap(32, 32));
    auto* note = new QLabel(IhmLoadQString(kTextNote), this);
    note->setWordWrap(true);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(icon, 0, Qt::AlignTop);
    noteRow->addWidget(note, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(reserved);
    layout->addLayout(timeout);
    layout->addLayout(noteRow);
    layout->addStretch();

    // idClicked and clicked fire on user clicks, not on setChecked, so ShowModel can set the
    // buttons without writing back to the model. Id 1 is the static radio, as given to the button
    // group above.
    connect(addressing, &QButtonGroup::idClicked, this,
            [this](int id)
            {
                m_model.SetStatic(id == 1);
                ApplyEnablingRules();
            });
    connect(m_hasReserved, &QCheckBox::clicked, this,
            [this](bool checked)
            {
                m_model.SetHasReserved(checked);
                ApplyEnablingRules();
            });
    connect(m_timeout, &QSpinBox::editingFinished, this, &CIhmConfigExtEthPage::ReadTimeout);
    // Shows the model's initial state, so that the fields and their enabling are consistent even
    // before LoadConfig is called.
    ShowModel();
}

void CIhmConfigExtEthPage::LoadConfig(std::span<const u8, CIhmConfigExtEthModel::kSize> bytes)
{
    m_model.LoadConfig(bytes);
    ShowModel();
}

void CIhmConfigExtEthPage::ShowModel()
{
    (m_model.IsStatic() ? m_static : m_dynamic)->setChecked(true);
    m_hasReserved->setChecked(m_model.HasReserved());
    // The order must be that of EAddress, because the loop uses the same index for the address and
    // its edit. ReadAddresses relies on this order twice more.
    const std::array<Model::Address, 4> addresses{m_model.GetIp(), m_model.GetMask(),
                                                  m_model.GetGateway(), m_model.GetReserved()};
    for (size_t i = 0; i < addresses.size(); ++i)
        m_addresses[i]->setText(QString::fromStdString(IhmFormatIpv4(addresses[i])));
    m_timeout->setValue(m_model.GetTimeout());
    ApplyEnablingRules();
}

// Disabling leaves the text in place, and ReadAddresses still reads a disabled field, so an
// address survives a switch to dynamic and back on the page.
void CIhmConfigExtEthPage::ApplyEnablingRules()
{
    for (int i : {kAddressIp, kAddressMask, kAddressGateway})
        m_addresses[i]->setEnabled(m_model.IsStatic());
    m_addresses[kAddressReserved]->setEnabled(m_model.HasReserved());
}

void CIhmConfigExtEthPage::ReadAddresses()
{
    if (IsCancelled())
        return;
    // The slots start with the model's current addresses before the parser is given the text of
    // the edits.
    std::array<Model::Address, 4> addresses{m_model.GetIp(), m_model.GetMask(),
                                            m_model.GetGateway(), m_model.GetReserved()};
    for (size_t i = 0; i < addresses.size(); ++i)
        IhmParseIpv4(m_addresses[i]->text().toStdString(), addresses[i]);
    m_model.SetAddresses(addresses[kAddressIp], addresses[kAddressMask],
                         addresses[kAddressGateway], addresses[kAddressReserved]);
    // The model may settle on other addresses than those typed, so the edits are rewritten from
    // it. This also puts partial text into the form of IhmFormatIpv4. setText does not emit
    // editingFinished, so this does not call the method again.
    const std::array<Model::Address, 4> shown{m_model.GetIp(), m_model.GetMask(),
                                              m_model.GetGateway(), m_model.GetReserved()};
    for (size_t i = 0; i < shown.size(); ++i)
        m_addresses[i]->setText(QString::fromStdString(IhmFormatIpv4(shown[i])));
}

// Returns false only after a refusal has been shown. A cancelled page counts as passed, so that it
// raises no message. The signal connection ignores the result; SaveData uses it.
bool CIhmConfigExtEthPage::ReadTimeout()
{
    if (IsCancelled())
        return true;
    const SIhmDialogCheck check = m_model.SetTimeout(m_timeout->value());
    if (check.Passed())
        return true;
    ShowRefusal(check, m_timeout);
    return false;
}

bool CIhmConfigExtEthPage::SaveData()
{
    // Reading comes first because CheckLeave judges the model, not the edits. A refused time-out
    // ends the method here, so one attempt to leave shows one refusal at most from these two
    // checks.
    ReadAddresses();
    if (!ReadTimeout())
        return false;
    const SIhmDialogCheck check = m_model.CheckLeave();
    if (check.Passed())
        return true;
    ShowRefusal(check, m_addresses[AddressOfField(check.field)]);
    return false;
}
