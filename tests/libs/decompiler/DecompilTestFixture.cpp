#include "DecompilTestFixture.h"

#include "CompilLadderBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace
{
// A local static is built at first use, so the set exists whichever caller comes first.
std::set<void*>& LiveBlocks()
{
    static std::set<void*> live;
    return live;
}

/// "<number>.<kind><pin>" of the block pin that owns a link record, or "?" when none does.
std::string PinOf(const SDiagramme& diagram, const void* links)
{
    for (const SBlocDiagramme* block : diagram.blocks)
    {
        if (block == nullptr)
            break;
        // Ownership is decided by address, not by content: output 0 of block 2 gives "2.o0", its
        // first setpoint "2.s0".
        for (int o = 0; o < block->outputCount; ++o)
            if (block->outputs[o].links == links)
                return std::to_string(block->number) + ".o" + std::to_string(o);
        for (int s = 0; s < block->setpointCount; ++s)
            if (block->setpoints[s].setpoint == links)
                return std::to_string(block->number) + ".s" + std::to_string(s);
    }
    // A link to a record outside the listed blocks stays visible as "?" in the description, so it
    // makes a comparison differ instead of vanishing.
    return "?";
}
} // namespace

void* DecompilTracker::Alloc(std::size_t size)
{
    void* block = std::calloc(1, size);
    if (block != nullptr)
        LiveBlocks().insert(block);
    return block;
}

void DecompilTracker::Free(void* block)
{
    // The erase both looks up and removes the pointer, so a second free of the same block is
    // reported as well as a foreign one. Null is accepted without a failure.
    if (block != nullptr && LiveBlocks().erase(block) == 0)
        ADD_FAILURE() << "freed a block the allocator did not give";
    std::free(block);
}

std::size_t DecompilTracker::Live()
{
    return LiveBlocks().size();
}

void DecompilTracker::FreeAll()
{
    // The set is cleared after the loop, since erasing entries during it would invalidate the
    // iteration.
    for (void* block : LiveBlocks())
        std::free(block);
    LiveBlocks().clear();
}

void DecompilTest::TearDown()
{
    DecompilTracker::FreeAll();
    CompilTest::TearDown();
}

int DecompilTest::Decompile(const SProgImage& image,
                            std::initializer_list<SBlocDiagramme*> extensions,
                            DecompilAllocCallback allocBlock)
{
    DecompilTracker::FreeAll();
    m_out = std::make_unique<SDiagramme>();
    std::copy(extensions.begin(), extensions.end(), m_out->extensionBlocks);
    // Preset to a value other than 0, so that a test expecting 0 also shows that the call wrote
    // it.
    m_detail = 0xFFFF;
    SDecompilArgs args;
    args.command = DECOMPIL_PROGRAMME;
    args.diagram = m_out.get();
    args.image = &image;
    args.modLogModule = m_modLog;
    args.detail = &m_detail;
    args.allocBlock = allocBlock;
    args.freeBlock = DecompilTracker::Free;
    return CDecompilateur(args).Run();
}

int DecompilTest::CompileDiagram(SDiagramme& diagram, SProgImage& image)
{
    // Images are compared after compiling, so bytes the compiler does not write must not keep
    // values from an earlier use.
    std::memset(static_cast<void*>(&image), 0, sizeof image);
    const bool ladder = diagram.programLanguage == 1;
    // Program option 2 asks for the extended order pass, as the program's compile does.
    const int check = diagram.programOption == 2 ? COMPIL_VERIFIE_ETENDU : COMPIL_VERIFIE;
    // The check comes before the generation and both work on the same diagram and report. With
    // language 2 and option 2 the list is the extended check, then the generation; with language 1
    // it is the single ladder command.
    const std::vector<int> commands =
        ladder ? std::vector<int>{COMPIL_LD} : std::vector<int>{check, COMPIL_FBD_SANS_VERIF};
    for (const int command : commands)
    {
        SCompilArgs args;
        args.command = command;
        args.diagram = &diagram;
        args.controller = m_controller.get();
        args.image = &image;
        args.report = m_report.get();
        args.indexChars = ladder ? &TestIndexChars() : nullptr;
        args.stepLimit = m_stepLimit;
        args.interruptFlag = &m_interrupt;
        args.modLogModule = m_modLog;
        // The first failing command ends the run with its own code, so nothing is generated from a
        // diagram that failed its check.
        if (const int result = CCompilateur(args).Run(); result != COMPIL_OK)
            return result;
    }
    return COMPIL_OK;
}

void DecompilTest::Cyclic(SProgImage& image, std::size_t slot,
                          std::initializer_list<uint32_t> values)
{
    // Seven values from slot 7 fill slots 7 to 13; the caller keeps the range inside the array.
    for (const uint32_t value : values)
        image.cyclic[slot++] = value;
}

void DecompilTest::Param(SProgImage& image, uint32_t dataType, uint16_t reference, uint32_t value)
{
    // The old count is the index of the new entry: with a count of 0, entry 0 is written and the
    // count becomes 1.
    image.params.entries[image.params.count++] = {dataType, reference, 0, value};
}

std::vector<const SBlocDiagramme*> DecompilTest::Blocks() const
{
    std::vector<const SBlocDiagramme*> blocks;
    for (const SBlocDiagramme* block : m_out->blocks)
    {
        if (block == nullptr)
            break;
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<std::string> DescribeDiagram(const SDiagramme& diagram)
{
    std::vector<std::string> lines;
    for (const SBlocDiagramme* block : diagram.blocks)
    {
        if (block == nullptr)
            break;
        const std::string number = std::to_string(block->number);
        lines.push_back(
            "block " + number + " type " + std::to_string(block->type) + " pins " +
            std::to_string(block->inputCount) + "/" + std::to_string(block->outputCount) + "/" +
            std::to_string(block->setpointCount) + " params " + std::to_string(block->paramCount));
        for (int i = 0; i < block->inputCount; ++i)
        {
            // An input may have no source record, or one with both pointers null; either way it is
            // unlinked and gives no line. A linked one gives, for example, "link 1.o0 -> 2.i0".
            const SBlocSource* source = block->inputs[i].source;
            if (source != nullptr && (source->output != nullptr || source->setpoint != nullptr))
                lines.push_back("link " +
                                PinOf(diagram, source->output != nullptr
                                                   ? static_cast<const void*>(source->output)
                                                   : source->setpoint) +
                                " -> " + number + ".i" + std::to_string(i));
        }
        // Setpoint and parameter records are read without a null test, so each one within the
        // counts must exist.
        for (int s = 0; s < block->setpointCount; ++s)
            lines.push_back("setpoint " + number + "." + std::to_string(s) + " type " +
                            std::to_string(block->setpoints[s].dataType) + " = " +
                            std::to_string(block->setpoints[s].setpoint->programmed));
        for (int p = 0; p < block->paramCount; ++p)
            lines.push_back("param " + number + "." + std::to_string(p) + " type " +
                            std::to_string(block->params[p].dataType) + " = " +
                            std::to_string(block->params[p].value->programmed));
    }
    // Sorting removes the influence of table order, so a diagram compiled in any block order can
    // equal its rebuilt form.
    std::sort(lines.begin(), lines.end());
    return lines;
}
