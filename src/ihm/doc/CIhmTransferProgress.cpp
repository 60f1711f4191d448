#include "ihm/doc/CIhmTransferProgress.h"

#include "app/IhmMessages.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr unsigned kTextWorking = 41230;
constexpr unsigned kTextRetry = 41238;

} // namespace

CIhmTransferProgress::CIhmTransferProgress(std::string mainText, std::function<bool()> ended)
    : m_mainText(mainText.empty() ? IhmLoadString(kTextWorking) : std::move(mainText)),
      m_ended(std::move(ended))
{
}

bool CIhmTransferProgress::WaitForOperation(const std::function<bool(int)>& ended,
                                            const std::function<void()>& runBox)
{
    if (ended(kWaitBeforeBoxMs))
        return false;
    runBox();
    return true;
}

void CIhmTransferProgress::Post(int total, int position, int attempt)
{
    std::lock_guard lock(m_pendingMutex);
    m_pending.push_back({total, position, attempt});
}

bool CIhmTransferProgress::Tick()
{
    std::vector<SValues> pending;
    {
        std::lock_guard lock(m_pendingMutex);
        pending.swap(m_pending);
    }
    for (const SValues& values : pending)
        Apply(values);
    if (!m_done)
    {
        if (m_ended())
        {
            m_done = true;
            m_countdown = kClosingTicks;
        }
        return false;
    }
    return --m_countdown <= 0;
}

void CIhmTransferProgress::Apply(const SValues& values)
{
    if (values.total == 0)
        return;
    const int attempt = values.attempt & 0xFF;
    const u32 position = static_cast<u32>(values.position);
    if (attempt > m_attempt)
    {
        // A retry starts the bar again from where the new attempt stands.
        m_highest = position;
        m_repaint = true;
    }
    else
    {
        m_highest = std::max(m_highest, position);
    }
    if (attempt != m_attempt)
    {
        m_warningText = attempt <= 1 ? std::string() : IhmFormat(kTextRetry, {attempt});
        m_attempt = attempt;
    }
    // The position goes to the bar before the total: the bar clamps it to the total it holds.
    m_barPosition = static_cast<int>(std::min<u32>(m_highest, static_cast<u32>(m_total)));
    if (m_total == 0 && values.total > 0)
        m_total = values.total;
}

int CIhmTransferProgress::GetPosition() const
{
    // Once the operation has ended the bar stays full, whatever callback comes late.
    return m_done ? m_total : m_barPosition;
}

bool CIhmTransferProgress::TakeRepaintRequest()
{
    return std::exchange(m_repaint, false);
}
