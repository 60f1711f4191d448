#pragma once

#include "CompilTestFixture.h"
#include "libs/decompiler/CDecompilateur.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// Allocation callbacks that keep every live block, so that a test sees what a call left.
struct DecompilTracker
{
    static void* Alloc(std::size_t size);
    static void Free(void* block);
    /// Blocks given and not freed.
    static std::size_t Live();
    /// Frees whatever is still live (the records of a diagram handed over).
    static void FreeAll();
};

/// A decompiler test: the compile fixture's logic model library and diagram builder, an image
/// to fill by hand, and the diagram the decompiler writes, with tracked allocations.
class DecompilTest : public CompilTest
{
protected:
    void TearDown() override;

    /// Runs command 2 on `image` into a fresh m_out listing these extension blocks; the result
    /// code. `allocBlock` replaces the tracked allocator.
    int Decompile(const SProgImage& image, std::initializer_list<SBlocDiagramme*> extensions = {},
                  DecompilAllocCallback allocBlock = DecompilTracker::Alloc);
    /// Checks (command 4, or 6 when the program option is 2) then generates (command 7)
    /// `diagram` into a zeroed `image`; a ladder program (language 1) is compiled with command
    /// 8 and the program's index characters.
    int CompileDiagram(SDiagramme& diagram, SProgImage& image);

    /// Slots of the cyclic program from `slot` on.
    void Cyclic(SProgImage& image, std::size_t slot, std::initializer_list<uint32_t> values);
    /// Appends a parameter entry {type, reference, value}.
    void Param(SProgImage& image, uint32_t dataType, uint16_t reference, uint32_t value);

    /// The rebuilt blocks, in order.
    std::vector<const SBlocDiagramme*> Blocks() const;

    std::unique_ptr<SProgImage> m_source = std::make_unique<SProgImage>();
    std::unique_ptr<SDiagramme> m_out;
    uint16_t m_detail = 0xFFFF;
};

/// A diagram as lines of text that two diagrams share when they have the same blocks (by
/// number, with type and counts), links (output or setpoint output of a block number to an
/// input of a block number) and parameters (data type and programmed value within the count).
std::vector<std::string> DescribeDiagram(const SDiagramme& diagram);
