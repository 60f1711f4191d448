#pragma once

// The main window's rung gauge as the ladder view drives it: one mark per rung, lit for a used
// rung, and the rung shown at the top of the view. The main window implements it; tests give a
// fake.

#include "base/BaseTypes.h"

class IIhmRungGauge
{
public:
    virtual ~IIhmRungGauge() = default;
    virtual void InitRows(int rows) = 0;
    virtual void SetRowUsed(int row, bool used) = 0;
    virtual void SetCurrentRow(int row) = 0;
    virtual void Repaint() = 0;
};
