/*
 * Exchanges one message's event, state and value between the program's operands and the
 * communication areas. A change flagged in the remote area replaces the operand's value for this
 * pass, and its flag is then cleared so that it is taken once. The resulting state and value are
 * published last; the event bit is only set here, not cleared.
 */
#include "libs/simulator/fbd/FbdMessageBlock.h"

#include "libs/simulator/fbd/FbdIoMapping.h"
#include "libs/simulator/fbd/FbdOperands.h"

#include <algorithm>

using namespace FbdOperands;

void FbdMessageBlock(CSimuMachine& m, bool firstCycle)
{
    SInterfVariables& v = m.Vars();
    const bool trigger = B(m, 0);
    const uint8_t message = P(m, 12, 0);
    // A message number outside 1..32 owns no bits: nothing is published.
    if (message >= 1 && message <= 32)
    {
        uint8_t* events = v.IS210_ALARM_EVENTS;
        uint8_t* remote = v.IS211_MODIF_EVENTS_N7COM;
        // On the first cycle the previous trigger equals the current one, so a stale stored bit
        // cannot raise an event.
        const bool previous = firstCycle ? trigger : I(m, 10);
        const uint8_t mode = P(m, 12, 1);
        const SIoBit event = FbdIoMapping::MessageBit(events, 0, message);
        if ((mode == 1 && trigger && !previous) || (mode == 2 && !trigger && previous))
            event.Set(true);

        bool state = B(m, 2);
        const SIoBit stateChanged = FbdIoMapping::MessageBit(remote, 0, message);
        if (stateChanged.Get())
        {
            state = FbdIoMapping::MessageBit(remote, 4, message).Get();
            // With accept byte 0 the remote state is published in this pass only; the operand
            // stays and is published again next pass.
            if (P(m, 12, 2) != 0)
                SetB(m, 2, state);
            stateChanged.Set(false);
        }

        int16_t value = W(m, 4);
        const SIoBit valueChanged = FbdIoMapping::MessageBit(remote, 8, message);
        if (valueChanged.Get())
        {
            const int16_t r =
                static_cast<int16_t>(remote[message + 11] << 8 | remote[message + 43]);
            const int16_t max = PW(m, 12, 4);
            const int16_t min = PW(m, 12, 6);
            // The minimum is applied first, so the maximum wins if the limits cross.
            value = std::max(r, min);
            value = std::min(value, max);
            if (P(m, 12, 3) != 0)
                SetW(m, 4, value);
            valueChanged.Set(false);
        }

        FbdIoMapping::MessageBit(events, 4, message).Set(state);
        // High and low bytes lie 32 apart: for message 1, value 300 puts 1 in byte 8 and 0x2C in
        // byte 40.
        events[message + 7] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
        events[message + 39] = static_cast<uint8_t>(value & 0xFF);
        SetB(m, 8, event.Get());
    }
    // Stored even for a message number out of range, so the edge memory stays current.
    SetI(m, 10, trigger);
}
