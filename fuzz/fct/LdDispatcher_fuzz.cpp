// The ladder grid block's words as a project file gives them, on any bytes: a grid that does
// not hold together is refused by its load fix-up, and whatever the words hold, every cell
// operation, the record walk, the element table, the link normalisation, a copy into another
// grid and a change of rung count stay inside the stored words and the 2048 entries. The first
// input byte is the rung count asked afterwards; the rest are the words, low byte first.

#include "FuzzSupport.h"
#include "base/CBaseBuffer.h"
#include "dll/DllAllocCallback.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "shared/SBlocDiagramme.h"

#include <cstdlib>
#include <memory>

namespace
{

/// A grid holding the words, as the loader leaves a block's parameters.
bool LoadWords(CFctLdDispatcher& grid, const uint8_t* data, size_t size)
{
    auto* record = static_cast<SBlocDiagramme*>(DllAllocCallback(sizeof(SBlocDiagramme)));
    if (record == nullptr)
    {
        return false;
    }
    record->type = 159;
    const size_t words = std::min<size_t>(size / 2, CFctLdDispatcher::kMaxWords);
    record->paramCount = static_cast<u16>(words);
    for (size_t i = 0; i < words; ++i)
    {
        auto* value = static_cast<SBlocValeur*>(DllAllocCallback(sizeof(SBlocValeur)));
        if (value == nullptr)
        {
            record->paramCount = static_cast<u16>(i);
            break;
        }
        value->programmed = data[2 * i] | data[2 * i + 1] << 8;
        record->params[i].value = value;
        record->params[i].dataType = 7;
    }
    return grid.AdoptBlocDiagramme(&record) != 0;
}

void Exercise(CFctLdDispatcher& grid, int rungs)
{
    for (int row = 0; row <= 256; ++row)
    {
        for (int column = 0; column <= CFctLdDispatcher::kColumns; ++column)
        {
            s32 letter = 0;
            u8 number = 0;
            u8 sub = 0;
            SLdElementRecord record;
            if (grid.DecodeCell(row, column, letter, number, &sub, &record) &&
                record.coilCount > kLdMaxCoils)
            {
                std::abort();
            }
            grid.SetCellContact(row, column, letter, number);
        }
    }
    SLdElementTable table;
    grid.GetElementTable(table);
    SLdElementRecord record;
    for (int position = grid.GetRecordsStart(); position != 0;)
    {
        if (!grid.ReadNextElementRecord(position, record))
        {
            break;
        }
    }
    grid.NormaliseLinks();
    grid.SetRungCount(rungs);
    grid.AddElementRecord(record);
    if (grid.GetParamCount() > CFctLdDispatcher::kMaxWords)
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    CFctLdDispatcher grid;
    if (!LoadWords(grid, data + 1, size - 1))
    {
        return 0;
    }
    auto stream = std::make_unique<CBaseBuffer>(false, CBaseBuffer::kPurposeFile);
    grid.PostLoad(*stream);
    if ((grid.GetPendingMessage() == nullptr) != grid.IsGridSound())
    {
        std::abort();
    }
    CFctLdDispatcher copy;
    LoadWords(copy, data + 1, size - 1);
    copy.CopyGridFrom(grid);
    Exercise(grid, data[0]);
    return 0;
}
