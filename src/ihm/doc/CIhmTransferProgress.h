#pragma once

// What the transfer progress box shows while a loader operation runs on a worker thread: the
// main text, the bar's total and position, and the retry line. The worker's progress values are
// queued from its thread (Post) and applied on the user-interface thread at each 100 ms tick;
// the box closes 10 ticks after the operation has ended, on a full bar.

#include "base/BaseTypes.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CIhmTransferProgress
{
public:
    /// The box's timer period and the ticks it stays on a full bar after the end.
    static constexpr int kTickMs = 100;
    static constexpr int kClosingTicks = 10;
    /// How long a caller waits for the operation before it shows the box.
    static constexpr int kWaitBeforeBoxMs = 100;

    /// `ended` tells, without waiting, whether the operation is over. An empty text shows 41230.
    CIhmTransferProgress(std::string mainText, std::function<bool()> ended);
    CIhmTransferProgress(const CIhmTransferProgress&) = delete;
    CIhmTransferProgress& operator=(const CIhmTransferProgress&) = delete;

    /// The caller's side of every long loader operation: waits `kWaitBeforeBoxMs` for the
    /// operation (`ended` waits at most its argument in ms) and only when it has not ended by
    /// then runs the box, which returns once the box has closed. True when the box ran.
    static bool WaitForOperation(const std::function<bool(int timeoutMs)>& ended,
                                 const std::function<void()>& runBox);

    /// Any thread: queues the values of one progress callback (total bytes, bytes done in this
    /// attempt, attempt from 1; only its low byte counts).
    void Post(int total, int position, int attempt);

    /// One tick of the timer: applies the values queued since the last tick, then looks at the
    /// end of the operation. True on the tick at which the box closes.
    bool Tick();

    const std::string& GetMainText() const { return m_mainText; }
    const std::string& GetWarningText() const { return m_warningText; }
    /// The bar: its total (0 until a total above 0 came) and its position (at most the total).
    int GetTotal() const { return m_total; }
    int GetPosition() const;
    /// True once after a retry moved the bar back: the box repaints the bar at once.
    bool TakeRepaintRequest();
    /// The operation has ended and the countdown runs.
    bool IsDone() const { return m_done; }

private:
    struct SValues
    {
        int total;
        int position;
        int attempt;
    };

    /// The rules of one progress callback.
    void Apply(const SValues& values);

    const std::string m_mainText;
    const std::function<bool()> m_ended;
    std::mutex m_pendingMutex;
    std::vector<SValues> m_pending; ///< guarded by m_pendingMutex

    // User-interface thread only.
    int m_total = 0;
    int m_barPosition = 0;
    u32 m_highest = 0; ///< the largest position of the current attempt
    int m_attempt = 1;
    std::string m_warningText;
    bool m_repaint = false;
    bool m_done = false;
    int m_countdown = 0;
};
