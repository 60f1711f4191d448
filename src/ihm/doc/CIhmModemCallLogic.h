#pragma once

// What the dialling box does while a modem calls a remote station: it starts the line and
// dials, shows the text of each call state, and closes 800 ms after the call is connected (OK,
// with the line's device) or disconnected (Cancel); Cancel hangs up at any time.

#include "ihm/doc/IIhmModemLine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CIhmModemCallLogic
{
public:
    /// How long the box stays after the call is connected or disconnected.
    static constexpr int kCloseDelayMs = 800;

    /// What the box does next.
    enum class EAction
    {
        Wait,   ///< nothing more for now
        Ok,     ///< end with OK: the call is up
        Cancel, ///< end with Cancel
    };

    CIhmModemCallLogic(IIhmModemLine& line, std::string number, std::string modem,
                       std::vector<u8> settings);
    CIhmModemCallLogic(const CIhmModemCallLogic&) = delete;
    CIhmModemCallLogic& operator=(const CIhmModemCallLogic&) = delete;

    /// The text shown: 36147 "Connexion en cours..." at first, then the state's.
    unsigned GetTextId() const { return m_textId; }
    u32 GetState() const { return m_state; }
    /// The line's device once connected, -1 otherwise.
    int GetDevice() const { return m_device; }
    /// True while the box waits for its close delay.
    bool IsCloseTimerArmed() const { return m_closeTimer; }

    /// The start of the box: the line restarted for this box, then the number dialled. Cancel
    /// when either fails (the line stopped). `changed` is told after each state the line
    /// reports (the box shows it).
    EAction Start(std::function<void()> changed = {});
    /// A state the line reported; the close timer is armed on connected and disconnected.
    void OnCallState(u32 state, int device);
    /// The close timer: OK when connected, else Cancel (hung up).
    EAction OnCloseTimer();
    /// The user's Cancel, or any failure: hang up and stop the line.
    void Cancel();

private:
    IIhmModemLine& m_line;
    std::string m_number;
    std::string m_modem;
    std::vector<u8> m_settings;
    unsigned m_textId;
    u32 m_state = IIhmModemLine::kStateUnknown;
    int m_device = -1;
    bool m_closeTimer = false;
    std::function<void()> m_changed;
    /// Held by this box only; the line's listener reaches the box through it while it lives.
    std::shared_ptr<CIhmModemCallLogic*> m_token;
};
