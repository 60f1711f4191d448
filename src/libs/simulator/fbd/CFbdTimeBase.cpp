/*
 * Compares the pass's clock with stored references to tell a timer when a step of its unit is due.
 */
#include "libs/simulator/fbd/CFbdTimeBase.h"

void CFbdTimeBase::Reload(SFbdTimeRefs& refs, const SFbdPass& pass)
{
    refs.tenth = static_cast<uint8_t>(pass.millisecond & 0xFF);
    refs.second = pass.second;
}

bool CFbdTimeBase::TenthTick(uint8_t& reference, const SFbdPass& pass)
{
    // The byte subtraction survives the counter's wrap: reference 200 and byte 44 give 100, a
    // tenth. The reference then moves by 100, to 44, so any surplus milliseconds stay counted.
    const uint8_t elapsed = static_cast<uint8_t>((pass.millisecond & 0xFF) - reference);
    if (elapsed < 100)
        return false;
    reference = static_cast<uint8_t>(reference + 100);
    return true;
}

bool CFbdTimeBase::Tick(uint8_t unit, SFbdTimeRefs& refs, const SFbdPass& pass)
{
    switch (unit)
    {
    case kUnitTenth:
        return TenthTick(refs.tenth, pass);
    case kUnitSecond:
        if (pass.second == refs.second)
            return false;
        refs.second = pass.second;
        return true;
    case kUnitEachPass:
        return true;
    default:
        return false;
    }
}
