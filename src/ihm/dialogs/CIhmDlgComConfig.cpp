/*
 * Lets the user choose between a modem and a serial port, test the choice and confirm it.
 * OnInitDialog builds the logic, starts the modem line and fills the lists. After that, mode
 * clicks, Test and OK gather the widgets into an SFields, pass it to the logic and show the mode
 * it then holds. The line reports its states to OnLineState, which can refill the lists and
 * switches the Test button between test and hang-up. accept() takes the logic's values into
 * m_values once the check has passed.
 */
#include "ihm/dialogs/CIhmDlgComConfig.h"

#include "app/CSerialPortList.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace
{

constexpr unsigned kTextModem = 36054;
constexpr unsigned kTextSerial = 36055;
constexpr unsigned kTextTest = 36056;
constexpr unsigned kTextHangUp = 36140;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextHelp = 36271;
constexpr unsigned kTextConfigure = 36138;
constexpr unsigned kTextTitleLine = 36139;
constexpr unsigned kTextStation = 41455;
constexpr unsigned kTextTitle = 36053;

using Logic = CIhmComConfigLogic;

} // namespace

// The destructor still uses the line, so the line object must outlive the dialog.
CIhmDlgComConfig::CIhmDlgComConfig(IIhmModemLine& line, IIhmLinkTester& tester, QWidget* parent)
    : CIhmDlgHelp(parent), m_line(line), m_tester(tester), m_ports(g_SerialPorts.GetPorts()),
      m_icon(new QLabel(this)), m_titleLine(new QLabel(this)), m_modemRadio(new QRadioButton(this)),
      m_modem(new QComboBox(this)), m_stationLabel(new QLabel(this)),
      m_station(new QComboBox(this)), m_serialRadio(new QRadioButton(this)),
      m_port(new QComboBox(this)), m_configure(new QPushButton(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_test(new QPushButton(this)), m_help(new QPushButton(this))
{
    SetHelpTopic(kHelpTopic);
    SetCancelButton(m_cancel);
    setFixedSize(IhmDialogUnits(0, 0, 223, 172).size());
    m_icon->setGeometry(IhmDialogUnits(7, 7, 21, 20));
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32));
    m_titleLine->setGeometry(IhmDialogUnits(34, 12, 182, 10));
    m_modemRadio->setGeometry(IhmDialogUnits(14, 34, 80, 12));
    m_modem->setGeometry(IhmDialogUnits(24, 48, 192, 14));
    m_stationLabel->setGeometry(IhmDialogUnits(24, 66, 192, 10));
    m_station->setGeometry(IhmDialogUnits(24, 78, 192, 14));
    m_serialRadio->setGeometry(IhmDialogUnits(14, 100, 80, 12));
    m_port->setGeometry(IhmDialogUnits(24, 114, 192, 14));
    // A port that is not in the list can be typed in; ReadFields tells a typed text from a chosen
    // line.
    m_port->setEditable(true);
    m_configure->setGeometry(IhmDialogUnits(7, 150, 50, 14));
    m_ok->setGeometry(IhmDialogUnits(60, 150, 38, 14));
    m_cancel->setGeometry(IhmDialogUnits(101, 150, 38, 14));
    m_test->setGeometry(IhmDialogUnits(142, 150, 38, 14));
    m_help->setGeometry(IhmDialogUnits(183, 150, 33, 14));
    m_ok->setDefault(true);
    connect(m_modemRadio, &QRadioButton::clicked, this,
            [this] { OnModeClicked(Logic::kModeModem); });
    connect(m_serialRadio, &QRadioButton::clicked, this,
            [this] { OnModeClicked(Logic::kModeSerial); });
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgComConfig::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgComConfig::reject);
    connect(m_test, &QPushButton::clicked, this, &CIhmDlgComConfig::OnTest);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgComConfig::OnHelp);
}

CIhmDlgComConfig::~CIhmDlgComConfig()
{
    // The line was given a callback that captures this dialog, so it is shut down before the
    // members go.
    m_line.Shutdown();
}

void CIhmDlgComConfig::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_modemRadio->setText(IhmLoadQString(kTextModem));
    m_serialRadio->setText(IhmLoadQString(kTextSerial));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_help->setText(IhmLoadQString(kTextHelp));
    m_configure->setText(IhmLoadQString(kTextConfigure));
    m_titleLine->setText(IhmLoadQString(kTextTitleLine));
    m_stationLabel->setText(IhmLoadQString(kTextStation));
    // The logic must exist before the line starts: OnLineState drops any state that arrives
    // without it, and FillLists needs it.
    m_logic = std::make_unique<Logic>(m_values, m_ports, m_book, m_settings);
    // The line is started for this dialog, which lists its modems.
    m_line.Shutdown();
    // This callback brings the line's states to the dialog; its second argument is not used.
    m_line.Initialize([this](u32 state, int) { OnLineState(state); });
    // The lists are filled before the indexes are set, as an index selects nothing in an empty
    // list.
    FillLists();
    const Logic::SFields fields = m_logic->GetInitialFields();
    m_port->setCurrentIndex(fields.portLine);
    // A negative line means that no listed port was found for the settings, so the saved name is
    // put in as free text.
    if (fields.portLine < 0)
        m_port->setEditText(IhmToQString(m_values.portName));
    m_station->setCurrentIndex(fields.station);
    m_modem->setCurrentIndex(fields.modem);
    Logic::SFields read = ReadFields();
    // The radio buttons do not show the saved mode until ShowMode runs, and ReadFields takes an
    // unchecked modem button as serial. The mode therefore comes from the initial fields.
    read.mode = fields.mode;
    m_logic->Read(read);
    ShowMode(read.mode);
    ShowTestCall();
    m_configure->hide();
}

int CIhmDlgComConfig::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgComConfig::FillLists()
{
    // The logic gets the line's modems first, because GetModems() below reads them back from it.
    // Clearing the lists loses their current lines, so callers must set the indexes again
    // afterwards.
    m_logic->SetModems(m_line.ListModems());
    m_station->clear();
    for (const std::string& name : m_logic->GetStationNames())
        m_station->addItem(IhmToQString(name));
    m_modem->clear();
    for (const std::string& modem : m_logic->GetModems())
        m_modem->addItem(IhmToQString(modem));
    m_port->clear();
    for (const Logic::SPortLine& line : m_logic->GetPortLines())
        m_port->addItem(IhmToQString(line.text));
}

CIhmComConfigLogic::SFields CIhmDlgComConfig::ReadFields() const
{
    Logic::SFields fields;
    fields.mode = m_modemRadio->isChecked() ? Logic::kModeModem : Logic::kModeSerial;
    fields.modem = m_modem->currentIndex();
    fields.station = m_station->currentIndex();
    // If COM1 is chosen and then edited to COM12, the index still points at COM1 but the texts
    // differ: portLine becomes -1 and portText carries COM12.
    fields.portText = IhmFromQString(m_port->currentText());
    // A text typed over a line stands for itself.
    fields.portLine = m_port->currentIndex() >= 0 &&
                              m_port->currentText() == m_port->itemText(m_port->currentIndex())
                          ? m_port->currentIndex()
                          : -1;
    return fields;
}

void CIhmDlgComConfig::ShowMode(int mode)
{
    // The modem and station fields and the port field are enabled in turn. setChecked() does not
    // emit clicked, so this does not lead back to OnModeClicked.
    const bool modem = mode == Logic::kModeModem;
    m_modemRadio->setChecked(modem);
    m_serialRadio->setChecked(!modem);
    m_modem->setEnabled(modem);
    m_stationLabel->setEnabled(modem);
    m_station->setEnabled(modem);
    m_port->setEnabled(!modem);
}

void CIhmDlgComConfig::OnModeClicked(int mode)
{
    Logic::SFields fields = ReadFields();
    // The clicked mode is set explicitly, so the result does not depend on the state of the radio
    // buttons.
    fields.mode = mode;
    const SIhmDialogCheck check = m_logic->Read(fields);
    // Shown before the message, so the dialog behind it already has the right fields enabled.
    ShowMode(fields.mode);
    if (!check.Passed())
        IhmMessageBox(check.message, MB_OK | check.icon);
}

void CIhmDlgComConfig::accept()
{
    Logic::SFields fields = ReadFields();
    const SIhmDialogCheck check = m_logic->CheckOk(fields);
    ShowMode(fields.mode);
    // A failed check leaves the dialog open and m_values unchanged, so the user can correct the
    // entry.
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        return;
    }
    // Copied before the base class closes the dialog, so the caller finds the new values when
    // exec() returns.
    m_values = m_logic->GetValues();
    CIhmDlgHelp::accept();
}

void CIhmDlgComConfig::OnTest()
{
    Logic::SFields fields = ReadFields();
    // The same button starts a test and hangs up, and the logic decides which applies. It gets a
    // callback like the one given at opening, so states of a test call also reach OnLineState.
    m_logic->Test(fields, m_tester, m_line, [this](u32 state, int) { OnLineState(state); });
    ShowMode(fields.mode);
    ShowTestCall();
}

void CIhmDlgComConfig::OnLineState(u32 state)
{
    if (m_logic == nullptr)
        return;
    // True asks for new lists. The selections are then taken from the logic again, because
    // FillLists has cleared them.
    if (m_logic->OnLineState(m_line, state))
    {
        FillLists();
        const Logic::SFields fields = m_logic->GetInitialFields();
        m_port->setCurrentIndex(fields.portLine);
        m_station->setCurrentIndex(fields.station);
        m_modem->setCurrentIndex(fields.modem);
    }
    // Done for every state, since each may have brought a test call up or ended it.
    ShowTestCall();
}

void CIhmDlgComConfig::ShowTestCall()
{
    const bool call = m_logic->IsTestCallUp();
    m_test->setText(IhmLoadQString(call ? kTextHangUp : kTextTest));
    // While a test call is up the dialog cannot be left by OK or Cancel. Test stays enabled, as it
    // is the button that hangs up.
    for (QPushButton* button : {m_ok, m_cancel, m_configure})
        button->setEnabled(!call);
}
