#pragma once

// The box that follows a modem call to a remote station: it dials, shows each state of the
// call and ends with OK once connected (the line's device then read by the caller) or with
// Cancel when the call fails or the user cancels. Its logic is CIhmModemCallLogic.

#include "ihm/dialogs/CIhmDlgSplash.h"
#include "ihm/doc/CIhmModemCallLogic.h"

class CIhmDlgSplashModem : public CIhmDlgSplash
{
public:
    CIhmDlgSplashModem(IIhmModemLine& line, std::string number, std::string modem,
                       std::vector<u8> settings, QWidget* parent = nullptr);

    /// Cancel shown, the connecting text, the dialling started once the box runs.
    void OnInitDialog() override;
    /// The dialling: the line started and the number called; a failure cancels.
    void OnStartDialling();
    /// The close delay after connected or disconnected.
    void OnTimer() override;
    void reject() override;

    /// The device of the connected line, -1 otherwise.
    int GetDevice() const { return m_logic.GetDevice(); }
    const CIhmModemCallLogic& Logic() const { return m_logic; }

private:
    /// A state the line reported: its text, and the close delay when the call is settled.
    void Refresh();

    CIhmModemCallLogic m_logic;
    bool m_ending = false;
};
