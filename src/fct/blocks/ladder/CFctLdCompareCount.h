#pragma once

// The counter comparison contact of a ladder program (V): the current values of two ladder
// counters, each plus an offset, compared six ways.

#include "fct/templates/CFctStandardLD.h"

#include <string>

class IFctDrawSurface;
#include <vector>

class CFctLdCompareCount : public CFctStandardLD<157>
{
public:
    /// The comparison page, handed the element.
    void OpenParameters(int line) override;
    /// The two inputs must not read the same counter's current value.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// Writes nothing; into a payload, the links from the counters to its two inputs go with
    /// the stream, for the program's link records that the payload carries after it.
    void SerializeExtra(CBaseBuffer& stream) override;
    /// The symbols of the offsets X and Y.
    int GetSymbol(const SDescES& pin, std::string& out) override;
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
    /// A column of the block lists.
    void GetColumnText(int column, std::string& out) override;

    /// 41019 on every cell when both inputs read the current value of one counter.
    int CheckCountersDistinct(std::vector<CWarning>* warnings);
    /// "Cx + X <op> Cy + Y", each counter's label left out when the input has none.
    void BuildCompareText(std::string& out) const;

    /// The word pin of a ladder counter of the active program that feeds the element's input
    /// (its current value or its preset), and its position from 1 among the counters' word
    /// pins; a null block and 0 when none.
    static SDescES FindCounterOfInput(const CFctBase& element, int input, int* position);
};
