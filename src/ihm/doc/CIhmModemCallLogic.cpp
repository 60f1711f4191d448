/*
 * Follows one modem call from dialling to its end for a dialog box. Start places the call, the
 * line's reports go through OnCallState to set the text and, once connected or disconnected, ask
 * for the close timer, and OnCloseTimer turns the last of those two states into the box's answer.
 * Cancel and a failed Start shut the line down; a successful call leaves it open.
 */
#include "ihm/doc/CIhmModemCallLogic.h"

namespace
{

constexpr unsigned kTextConnecting = 36147;
constexpr unsigned kTextConnected = 36141;
constexpr unsigned kTextDisconnected = 36142;
constexpr unsigned kTextDialTone = 36143;
constexpr unsigned kTextDialling = 36144;
constexpr unsigned kTextProceeding = 36145;
constexpr unsigned kTextBusy = 36146;

} // namespace

CIhmModemCallLogic::CIhmModemCallLogic(IIhmModemLine& line, std::string number, std::string modem,
                                       std::vector<u8> settings)
    : m_line(line), m_number(std::move(number)), m_modem(std::move(modem)),
      m_settings(std::move(settings)), m_textId(kTextConnecting),
      m_token(std::make_shared<CIhmModemCallLogic*>(this))
{
}

CIhmModemCallLogic::EAction CIhmModemCallLogic::Start(std::function<void()> changed)
{
    // Stored before the line starts, so that a state reported while dialling already reaches the
    // box.
    m_changed = std::move(changed);
    m_line.Shutdown();
    // The line outlives the box when the call is up: a state it reports after the box has
    // gone finds the box's token expired.
    const std::weak_ptr<CIhmModemCallLogic*> token = m_token;
    // Dial runs only when Initialize succeeded; either failure ends in the shutdown below.
    const bool placed = m_line.Initialize(
                            [token](u32 state, int device)
                            {
                                if (const auto logic = token.lock())
                                {
                                    (*logic)->OnCallState(state, device);
                                    if ((*logic)->m_changed)
                                        (*logic)->m_changed();
                                }
                            }) &&
                        m_line.Dial(m_number, m_modem, m_settings);
    if (placed)
        return EAction::Wait;
    m_line.Shutdown();
    return EAction::Cancel;
}

void CIhmModemCallLogic::OnCallState(u32 state, int device)
{
    switch (state)
    {
    // An idle line is shown with the busy text; neither state closes the box.
    case IIhmModemLine::kStateIdle:
    case IIhmModemLine::kStateBusy:
        m_textId = kTextBusy;
        break;
    case IIhmModemLine::kStateDialTone:
        m_textId = kTextDialTone;
        break;
    case IIhmModemLine::kStateDialling:
        m_textId = kTextDialling;
        break;
    case IIhmModemLine::kStateProceeding:
        m_textId = kTextProceeding;
        break;
    case IIhmModemLine::kStateConnected:
        m_textId = kTextConnected;
        // Only connected and disconnected are recorded, as OnCloseTimer decides on them; the other
        // states change the text alone.
        m_state = state;
        m_device = device;
        m_closeTimer = true;
        break;
    case IIhmModemLine::kStateDisconnected:
        m_textId = kTextDisconnected;
        m_state = state;
        m_device = -1;
        m_closeTimer = true;
        break;
    default:
        break;
    }
}

CIhmModemCallLogic::EAction CIhmModemCallLogic::OnCloseTimer()
{
    m_closeTimer = false;
    // The last recorded state counts: a call that connects and drops before the timer fires is
    // cancelled.
    if (m_state == IIhmModemLine::kStateConnected)
        return EAction::Ok;
    Cancel();
    return EAction::Cancel;
}

void CIhmModemCallLogic::Cancel()
{
    m_line.HangUp();
    m_line.Shutdown();
    // The hang-up reports the disconnected state: the box ends now, not after a delay.
    m_closeTimer = false;
}
