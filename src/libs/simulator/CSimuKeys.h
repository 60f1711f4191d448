#pragma once

// The key scan of the base cycle: once per host tick it takes the keys held by the host, turns a
// change into a key event for the menu machine, and repeats the held combination from the
// sixth tick after the press on.

#include "libs/interf/SInterfVariables.h"

class CSimuKeys
{
public:
    /// Key bits of `IS147_ToucheSim` and `IS147_Touche`.
    static constexpr uint8_t kOk = 0x01;
    static constexpr uint8_t kPlus = 0x02;
    static constexpr uint8_t kMinus = 0x04;
    static constexpr uint8_t kEsc = 0x08;
    static constexpr uint8_t kB = 0x10;
    static constexpr uint8_t kA = 0x20;
    /// Ticks from a press to its first repeat.
    static constexpr uint16_t kRepeatDelay = 6;

    /// Marks a new host tick (the entry's tick command); the next scan consumes it.
    void NewTick() { m_newTick = true; }
    /// Forgets a tick not yet scanned (power-up).
    void Reset() { m_newTick = false; }
    /// One scan; does nothing unless a new tick is pending.
    void Scan(SInterfVariables& vars);

private:
    bool m_newTick = false;
};
