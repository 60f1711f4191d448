#pragma once

// What the page of the ladder counter comparator keeps: the operator (1 to 6), the offsets added
// to the two counters (or the constants compared when an input has no counter), whether the front
// panel may change them (kept as loaded), and the comparison as a formula; and the counter output
// that feeds each of the element's two inputs, which the page links at once.

#include "fct/core/SDescES.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <optional>
#include <string>

class CFctBase;
class CFctGestFonction;

class CIhmLdCompareCountModel
{
public:
    static constexpr int kOffsetMinimum = -32768;
    static constexpr int kOffsetMaximum = 32767;
    /// The ladder counter, whose word outputs the lists offer.
    static constexpr unsigned short kCounterType = 152;

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;

    /// The formula: the operator's pattern over "Cx + x" and "Cy + y", a blank line, then the
    /// pattern over the values compared, in upper case: each the offset, after the label of
    /// the counter its input is linked to and " + " (an empty label: no counter).
    std::string Formula(const std::string& counterX, const std::string& counterY) const;

    int op = 1;
    int offsetX = 0;
    int offsetY = 0;
    bool modificationAllowed = true;
};

/// The counter output whose link feeds that input of the element; none without one.
std::optional<SDescES> IhmLdInputSource(CFctGestFonction& graph, CFctBase& element, int input);
/// The element's input loses its link, then takes one from the source output when given.
void IhmLdRelinkInput(CFctGestFonction& graph, CFctBase& element, int input,
                      const std::optional<SDescES>& source);
