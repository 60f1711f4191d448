#pragma once

#include "libs/decompiler/CDecompilModels.h"
#include "libs/decompiler/CDecompilStore.h"
#include "libs/decompiler/SDecompilBlock.h"
#include "shared/DecompilateurEntry.h"
#include "shared/SDiagramme.h"
#include "shared/SProgImage.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

/// The arguments of one call of the decompiler's entry.
struct SDecompilArgs
{
    int command = DECOMPIL_RIEN;
    SVersionDll* version = nullptr;
    SDiagramme* diagram = nullptr;
    const SProgImage* image = nullptr;
    void* modLogModule = nullptr;
    uint16_t* detail = nullptr;
    DecompilAllocCallback allocBlock = nullptr;
    DecompilFreeCallback freeBlock = nullptr;
};

/// One call of the decompiler: rebuilds a diagram from a program image, one block record per
/// instruction of the cyclic program with its pins, links, setpoint values and parameters,
/// then the header and the settings of the extension blocks. The records go into the table in
/// an order that the compiler ranks as the instructions ran (CDecompilOrder). Everything is
/// built aside and reaches the diagram only when the whole image was read.
class CDecompilateur
{
public:
    explicit CDecompilateur(const SDecompilArgs& args);

    /// The command's result code (DecompilResult); 50 when the program's allocator runs out.
    int Run();

private:
    int Decompile();
    /// The instructions of the cyclic program, each with its description.
    int IndexProgram();
    int BuildBlocks();
    void BuildPins(SDecompilBlock& block);
    int LinkBlocks();
    int FillValues();
    /// Settings of each extension block from the header, kept aside until the end.
    int ReadExtensions();
    /// The order of the records in the diagram's table (CDecompilOrder).
    int OrderBlocks();
    void HandOver();

    SDecompilArgs m_args;
    CDecompilModels m_models;
    CDecompilStore m_store;
    std::span<const uint32_t> m_cyclic;
    std::vector<SDecompilBlock> m_blocks;
    unsigned m_nextOutputName = 1;
    std::vector<std::pair<SBlocValeur*, uint8_t>> m_extensionValues;
    std::vector<SBlocDiagramme*> m_table;
};
