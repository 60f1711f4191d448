#pragma once

// The connection dialog: how the workbench reaches the controller, through a modem (with the
// remote station to call) or a serial port, with a Test button that probes the link or places a
// test call. Its logic is CIhmComConfigLogic; the probes and the modem line come from its caller.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/doc/CIhmComConfigLogic.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CIhmDlgComConfig : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10001;

    CIhmDlgComConfig(IIhmModemLine& line, IIhmLinkTester& tester, QWidget* parent = nullptr);
    /// The line is stopped: it reports nothing more to this dialog.
    ~CIhmDlgComConfig() override;

    /// Set before the dialog runs.
    void SetValues(const SIhmComConfig& values) { m_values = values; }
    void SetModemConfiguration(std::vector<u8> settings) { m_settings = std::move(settings); }
    void SetStationBook(const CBaseAnnuaireStation* book) { m_book = book; }
    /// The ports offered (the program's port list by default).
    void SetPorts(std::vector<SerialPortInfo> ports) { m_ports = std::move(ports); }
    /// After OK.
    const SIhmComConfig& GetValues() const { return m_values; }

    void OnInitDialog();
    int exec() override;
    void accept() override;
    void OnTest();
    /// A state of the modem line.
    void OnLineState(u32 state);

    QRadioButton* ModemRadio() const { return m_modemRadio; }
    QRadioButton* SerialRadio() const { return m_serialRadio; }
    QComboBox* ModemCombo() const { return m_modem; }
    QComboBox* StationCombo() const { return m_station; }
    QComboBox* PortCombo() const { return m_port; }
    QPushButton* TestButton() const { return m_test; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    CIhmComConfigLogic::SFields ReadFields() const;
    void FillLists();
    void ShowMode(int mode);
    void OnModeClicked(int mode);
    void ShowTestCall();

    IIhmModemLine& m_line;
    IIhmLinkTester& m_tester;
    SIhmComConfig m_values;
    std::vector<u8> m_settings;
    const CBaseAnnuaireStation* m_book = nullptr;
    std::vector<SerialPortInfo> m_ports;
    std::unique_ptr<CIhmComConfigLogic> m_logic;
    QLabel* m_icon;
    QLabel* m_titleLine;
    QRadioButton* m_modemRadio;
    QComboBox* m_modem;
    QLabel* m_stationLabel;
    QComboBox* m_station;
    QRadioButton* m_serialRadio;
    QComboBox* m_port;
    QPushButton* m_configure;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_test;
    QPushButton* m_help;
};
