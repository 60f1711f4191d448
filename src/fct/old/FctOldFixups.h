#pragma once

// The conversions that blocks of the previous controller generation go through once the whole
// project is read: parameters whose meaning or scale changed, and the pin graphics of the
// types that lost or moved pins.

class CBaseBuffer;
class CFctBase;

/// Converts the block by its type (family 1; type 8 also below format 3.20), then rebuilds the
/// pin graphics of the types whose pins changed.
void FctConvertOldBlockAfterLoad(CFctBase& block, CBaseBuffer& stream);

/// Counter (type 5): a direction of 0 becomes 1.
void FctFixOldCounter(CFctBase& block);
/// Timer (type 8): each of the first two setpoint outputs programmed 0 becomes 1.
void FctFixOldTimer(CFctBase& block);
/// Time switch (type 29): output 1 is gone.
void FctFixOldTimeSwitchPins(CFctBase& block);
/// Numeric constant (type 49): output 0 is now setpoint output 0.
void FctFixOldInConstPins(CFctBase& block);
/// Word to bits (type 85): input 0 is gone, input 1 is input 0.
void FctFixOldWordToBitPins(CFctBase& block);
/// Bits to word (type 86): input 0 is gone, inputs 1 to 16 are inputs 0 to 15.
void FctFixOldBitToWordPins(CFctBase& block);
/// Totaliser (type 90): output 1 is gone, output 2 is output 1.
void FctFixOldTotaliserPins(CFctBase& block);
/// Type 530: parameter 1 is now in tenths of the old unit.
void FctFixOldParam530(CFctBase& block);
