#pragma once

// The counter element of a ladder program (C): count, direction and reset coils, a preset, and
// its own values page.

#include "fct/templates/CFctStandardLD.h"

#include <string>

class IFctDrawSurface;
#include <vector>

class CFctLdCounter : public CFctStandardLD<152>
{
public:
    void OpenParameters(int line) override;
    /// Its own values page, whatever its outputs.
    void OpenValues(int line) override;
    /// Reset, preset, count coil, contact used, coils unique; all run.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// The symbols of the preset and the current count.
    int GetSymbol(const SDescES& pin, std::string& out) override;
    /// 0 to 32767 for every index.
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
    /// The preset to reach in pulses, then the direction.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
    /// A column of the block lists.
    void GetColumnText(int column, std::string& out) override;

    /// 41003 on every cell when the preset is 0.
    int CheckPresetNotZero(std::vector<CWarning>* warnings);
};
