#pragma once

#include "shared/DecompilateurEntry.h"

#include <cstddef>
#include <vector>

/// The records of one decompilation, taken from the program's allocator. Every one stays listed
/// here until the whole diagram is built and handed over; a decompilation that fails frees them
/// all with the program's free callback, so the caller never receives half a diagram.
class CDecompilStore
{
public:
    /// Bytes of the name buffer of every rebuilt pin and parameter.
    static constexpr std::size_t kNameBytes = 48;

    CDecompilStore(DecompilAllocCallback allocBlock, DecompilFreeCallback freeBlock);
    ~CDecompilStore();
    CDecompilStore(const CDecompilStore&) = delete;
    CDecompilStore& operator=(const CDecompilStore&) = delete;

    /// A zero-filled record of that many bytes; std::bad_alloc when the allocator has none.
    void* Alloc(std::size_t size);
    template <typename Record> Record* New() { return static_cast<Record*>(Alloc(sizeof(Record))); }
    /// A name buffer holding `text`, cut to the buffer.
    char* NewName(const char* text);

    /// The caller owns every record from now on.
    void HandOver() { m_records.clear(); }

private:
    DecompilAllocCallback m_alloc;
    DecompilFreeCallback m_free;
    std::vector<void*> m_records;
};
