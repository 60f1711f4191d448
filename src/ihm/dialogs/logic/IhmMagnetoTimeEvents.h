#pragma once

// The switching events that the clock window's jump to the next event searches: those of the
// time switches that the program runs.

#include "fct/mixins/CFctTimeProgBase.h"

#include <vector>

class CFctGraphe;

/// Appends the events of the program's time switches: for an FBD program (language 2) those of
/// every time switch (type 29), inside macros too, numbered 0 to 50; for a ladder program
/// (language 1) those of the clock elements (type 155) that a cell of the grid shows, numbered
/// 0 to 7; nothing for another language. `defaults` fills a dated event's missing year and month.
void IhmMagnetoCollectTimeEvents(CFctGraphe& graph, int language, const SFctTimeEvent& defaults,
                                 std::vector<SFctTimeEvent>& events);
