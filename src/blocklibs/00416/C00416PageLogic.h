#pragma once

// What the parameter page of block 416 shows and writes: the twelve window parameters, an hour
// or minute taken into the working record when its edit is left (within 0..23 or 0..59), a mode
// radio's 0 or 1 when it is clicked.

#include <array>

struct FCTMET_DES_PARAM;

class C00416PageLogic
{
public:
    explicit C00416PageLogic(FCTMET_DES_PARAM& record);

    /// The value of a parameter as the page shows it.
    int Value(int parameter) const;
    /// An hour or minute edit left with that value: kept within its range and stored.
    void LeaveEdit(int parameter, int value);
    /// A mode radio: 0 a fixed time, 1 an offset from the event.
    void SelectMode(int parameter, int mode);
    /// The range of a parameter's edit: 0..23 for hours, 0..59 for minutes, 0..1 for modes.
    static int Maximum(int parameter);

private:
    FCTMET_DES_PARAM& m_record;
};
