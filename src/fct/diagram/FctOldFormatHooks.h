#pragma once

// What the block manager and the program graph hand to the reader of old formats: the whole
// graph of a stream written before format 3.20 or by the previous controller generation, and
// the links into a ladder text element saved by versions before 15. The reader registers its
// functions at start-up; without them such data cannot be read.

#include <functional>

class CBaseBuffer;
class CFctGestFonction;
class CFctGraphe;
class CFctLien;

using FctOldLadderTextLinkReader = std::function<void(CFctGestFonction&, const CFctLien&)>;
using FctOldGraphReader = std::function<void(CFctGraphe&, CBaseBuffer&)>;

/// Registers the readers (an empty function: none).
void FctSetOldLadderTextLinkReader(FctOldLadderTextLinkReader reader);
void FctSetOldGraphReader(FctOldGraphReader reader);
/// Applies the record through the registered reader; false when none is registered.
bool FctApplyOldLadderTextLink(CFctGestFonction& manager, const CFctLien& record);
/// Reads the graph through the registered reader; false when none is registered.
bool FctReadOldGraph(CFctGraphe& graph, CBaseBuffer& stream);
