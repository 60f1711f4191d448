#include "blocklibs/00720/CallDispatcher.h"

namespace
{
constexpr uint8_t kPause = 20; ///< seconds between two announcements
constexpr uint8_t kChannel1Announced = 0x01;
constexpr uint8_t kChannel2Announced = 0x02;

uint16_t Bit(uint32_t call)
{
    return call >= 1 && call <= kDispatcherCalls ? static_cast<uint16_t>(1u << (call - 1)) : 0;
}

bool InputOn(const SCallDispatcherInputs& in, uint32_t call)
{
    return (in.calls & Bit(call)) != 0;
}

bool IsWaiting(const SCallDispatcherState& state, uint32_t call)
{
    for (int i = 0; i < state.waitingCount; ++i)
    {
        if (state.waiting[static_cast<std::size_t>(i)] == call)
            return true;
    }
    return false;
}

/// A channel whose call input is 0 becomes free.
void FreeIfReleased(SCallDispatcherState& state, const SCallDispatcherInputs& in, int channel)
{
    uint32_t& call = state.channels[static_cast<std::size_t>(channel)];
    if (call != 0 && !InputOn(in, call))
        call = 0;
}

/// The call queued last leaves the list.
uint8_t Unqueue(SCallDispatcherState& state)
{
    if (state.waitingCount > 0)
        --state.waitingCount;
    uint8_t& entry = state.waiting[state.waitingCount];
    const uint8_t call = entry;
    entry = 0;
    return call;
}

/// Calls risen since the last cycle become pending; each pending call not yet
/// placed goes to the first free channel, or else to the end of the waiting
/// list.
void TakeCalls(SCallDispatcherState& state, const SCallDispatcherInputs& in)
{
    state.pending |= static_cast<uint16_t>(in.calls & ~state.inputs);
    for (uint32_t k = 1; k <= kDispatcherCalls; ++k)
    {
        const uint16_t bit = Bit(k);
        if ((state.pending & bit) == 0)
            continue;
        if (state.channelsTaken < 2 && bit != state.lastTaken)
        {
            state.channels[state.channelsTaken] = k;
            ++state.channelsTaken;
        }
        else if (state.channels[0] != k && state.channels[1] != k && state.channelsTaken == 2 &&
                 !IsWaiting(state, k) && state.nextMemory == 0 &&
                 state.waitingCount < kDispatcherWaiting)
        {
            state.waiting[state.waitingCount] = static_cast<uint8_t>(k);
            ++state.waitingCount;
        }
        else
            continue;
        state.taken = static_cast<uint16_t>(state.taken + bit);
        state.lastTaken = bit;
    }
}

/// A pulse of the next input: with no call waiting, the released channels are
/// freed and the calls forgotten; otherwise channel 1, when free or released,
/// takes the call queued last, then channel 2 likewise (or is freed when the
/// list ran empty).
void Next(SCallDispatcherState& state, const SCallDispatcherInputs& in)
{
    if (!in.next)
    {
        state.nextMemory = 0;
        return;
    }
    if (state.nextMemory != 0)
        return;
    state.nextMemory = 1;
    if (state.waiting[0] == 0)
    {
        FreeIfReleased(state, in, 0);
        FreeIfReleased(state, in, 1);
        state.taken = 0;
        state.pending = 0;
        state.channelsTaken = 0;
        state.lastTaken = 0;
        return;
    }
    uint32_t& first = state.channels[0];
    if (first == 0 || !InputOn(in, first))
    {
        state.pending &= static_cast<uint16_t>(~Bit(first));
        state.taken &= static_cast<uint16_t>(~Bit(first));
        first = Unqueue(state);
    }
    uint32_t& second = state.channels[1];
    if (state.waiting[0] == 0)
    {
        state.pending &= static_cast<uint16_t>(~Bit(second));
        second = 0;
    }
    else if (second == 0 || !InputOn(in, second))
    {
        state.pending &= static_cast<uint16_t>(~Bit(second));
        second = Unqueue(state);
    }
}

void Reset(SCallDispatcherState& state, const SCallDispatcherInputs& in)
{
    state.taken = 0;
    state.pending = 0;
    state.lastAnnounced = 0;
    state.announced = 0;
    state.flashes = 0;
    state.announcer = 0;
    state.pauseTimer = 0;
    state.flashTimer = 0;
    state.lastTaken = 0;
    state.channelsTaken = 0;
    state.waitingCount = 0;
    state.waiting.fill(0);
    FreeIfReleased(state, in, 0);
    FreeIfReleased(state, in, 1);
}

/// One step of the flashes: on, then off with one flash less, each for a
/// second; the pause after the last. True when neither flashes nor pause
/// remain.
bool Flash(SCallDispatcherState& state)
{
    if (state.flashes != 0)
    {
        if (state.flashTimer == 0)
        {
            if (state.announcer == 0)
                state.announcer = 1;
            else
            {
                --state.flashes;
                state.announcer = 0;
            }
            state.flashTimer = 1;
            if (state.flashes == 0)
                state.pauseTimer = kPause;
        }
        return false;
    }
    return state.pauseTimer == 0;
}

/// Channel 1's call is announced first, then channel 2's, each once until a
/// reset.
void ChooseAnnouncement(SCallDispatcherState& state)
{
    if (state.lastAnnounced == 0 && (state.announced & kChannel1Announced) == 0)
    {
        if (state.channels[0] != 0)
        {
            state.announced |= kChannel1Announced;
            state.flashes = static_cast<uint8_t>(state.channels[0]);
            state.lastAnnounced = state.flashes;
            return;
        }
    }
    else if (state.lastAnnounced != state.channels[0])
    {
        state.lastAnnounced = state.flashes;
        return;
    }
    if ((state.announced & kChannel2Announced) == 0 && state.channels[1] != 0)
    {
        state.announced |= kChannel2Announced;
        state.flashes = static_cast<uint8_t>(state.channels[1]);
        state.lastAnnounced = state.flashes;
    }
    else
        state.lastAnnounced = state.flashes;
}
} // namespace

void CallDispatcherCycle(SCallDispatcherState& state, const SCallDispatcherInputs& in)
{
    if (state.waitingCount > kDispatcherWaiting)
        state.waitingCount = kDispatcherWaiting;
    if (state.waitingCount < kDispatcherWaiting)
    {
        TakeCalls(state, in);
        state.inputs = in.calls;
    }
    else
        state.inputs = 0;
    Next(state, in);
    if (in.second != state.second)
    {
        if (state.pauseTimer != 0)
            --state.pauseTimer;
        if (state.flashTimer != 0)
            --state.flashTimer;
    }
    state.second = in.second;
    if (in.reset)
    {
        Reset(state, in);
        ChooseAnnouncement(state);
    }
    else if (Flash(state))
        ChooseAnnouncement(state);
}
