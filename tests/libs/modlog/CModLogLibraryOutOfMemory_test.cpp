// Guards the logic model library's entries against a failed allocation: the copy an addition
// makes may throw, and an exception must never leave through the library's C entries; the
// entry answers MODLOG_ERR and registers nothing. This test program replaces the global
// allocator, so it runs apart from the other registry tests.
#include "libs/modlog/CModLogLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

namespace
{

/// While set, every allocation on this thread fails.
thread_local bool t_allocationsFail = false;

void* Allocate(std::size_t size)
{
    if (t_allocationsFail)
        throw std::bad_alloc();
    if (void* block = std::malloc(size != 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

} // namespace

// Every form of the plain allocator is replaced, so that no block reaches another's release.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

TEST(CModLogLibraryOutOfMemory, AnAdditionWhoseCopyCannotBeAllocatedIsRefusedAndRegistersNothing)
{
    CModLogLibrary library({});
    auto logic = std::make_unique<SModeleLogique>();
    logic->type = kLastBuiltinType + 1;
    auto controller = std::make_unique<SModeleControleur>();
    controller->modelKey = 7;
    auto extension = std::make_unique<SModeleExtension>();
    extension->positionCode = 1;
    auto perf = std::make_unique<SModelePerf>();
    perf->tableNumber = 3;
    const int32_t perfSize = kPerfTableSize;
    const int16_t entryKey = 0;
    const uint8_t key = 7;

    struct Case
    {
        const char* name;
        std::function<int()> add;
    } const cases[] = {
        {"block description",
         [&] {
             return library.ModeleLogique(MODLOG_AJOUTE_LOGIQUE, nullptr, &logic->type,
                                          logic.get());
         }},
        {"controller model", [&]
         { return library.ModeleJ9(MODLOG_AJOUTE_CONTROLEUR, nullptr, &key, controller.get()); }},
        {"extension model",
         [&]
         {
             const auto* name = reinterpret_cast<const uint8_t*>(extension->reference);
             return library.ModeleX(MODLOG_AJOUTE_EXTENSION, nullptr, &key, name, extension.get());
         }},
        {"performance table",
         [&]
         {
             return library.ModelePerf(MODLOG_AJOUTE_PERF, nullptr, &entryKey, &perf->tableNumber,
                                       &perfSize, perf.get(), nullptr);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_allocationsFail = true;
        const int failed = c.add();
        t_allocationsFail = false;
        EXPECT_EQ(failed, MODLOG_ERR);
        // A registered copy would make the same addition a refused duplicate.
        EXPECT_EQ(c.add(), MODLOG_OK);
    }
}
