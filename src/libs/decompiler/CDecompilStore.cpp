#include "libs/decompiler/CDecompilStore.h"

#include <algorithm>
#include <cstring>
#include <new>

CDecompilStore::CDecompilStore(DecompilAllocCallback allocBlock, DecompilFreeCallback freeBlock)
    : m_alloc(allocBlock), m_free(freeBlock)
{
}

CDecompilStore::~CDecompilStore()
{
    for (void* record : m_records)
        m_free(record);
}

void* CDecompilStore::Alloc(std::size_t size)
{
    // Room first, so that a record from the allocator is never lost to a failed push.
    if (m_records.size() == m_records.capacity())
        m_records.reserve(std::max<std::size_t>(256, 2 * m_records.capacity()));
    void* record = m_alloc(size);
    if (record == nullptr)
        throw std::bad_alloc();
    m_records.push_back(record);
    // The program's allocator zeroes its blocks; another one may not.
    std::memset(record, 0, size);
    return record;
}

char* CDecompilStore::NewName(const char* text)
{
    auto* name = static_cast<char*>(Alloc(kNameBytes));
    std::strncpy(name, text, kNameBytes - 1);
    return name;
}
