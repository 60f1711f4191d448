#pragma once

// The program graph's record in a stream written before format 3.20 or by an earlier
// generation: the counters, the list ids and the header as those versions stored them.

class CBaseBuffer;
class CFctGraphe;

void FctReadOldGraphRecord(CFctGraphe& graph, CBaseBuffer& stream);
