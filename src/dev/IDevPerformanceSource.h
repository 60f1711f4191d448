#pragma once

// What adds the installed block libraries' own entries to a performance table of the catalogue
// before it is registered: the program's block-library set, or a fake in tests.

struct SModelePerf;

class IDevPerformanceSource
{
public:
    virtual ~IDevPerformanceSource() = default;

    /// Merges each library's entry for this table (its first byte names the table) into it: an
    /// entry replaces the one with the same key when its version is higher, else it is
    /// appended while the table has room.
    virtual void CollectFunctions(SModelePerf& table) = 0;
};
