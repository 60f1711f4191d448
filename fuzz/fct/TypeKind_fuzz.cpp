// The kind that follows a built-in block in a stream, on any bytes: it is read or refused with
// a stream error, and whatever the bytes hold an FBD type keeps the kind it had, a ladder type
// ends with 0, 0xFFFF or the kind it had, and the nine timer types are timers again. The first
// input byte chooses the type's row, the second the format family and the kind held before; the
// rest is the stream.

#include "FctTestBlock.h"
#include "FuzzSupport.h"
#include "base/CBaseException.h"
#include "fct/templates/FctTypeSupport.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
    {
        return 0;
    }
    const SFctTypeRow& row = FctTypeTable()[data[0] % kFctTypeRowCount];
    const u8 family = static_cast<u8>(1 + data[1] % 3);
    const u32 before = (data[1] & 0x80) != 0 ? 0xFFFFu : row.kind;
    const std::vector<u8> bytes(data + 2, data + size);

    CTestBlock block(row.type, nullptr, row.kind);
    CReadStream stream(bytes, CBaseBuffer::kPurposeFile, family, 32);
    u32 kind = before;
    try
    {
        FctSerializeTypeKind(stream.Get(), block, row, kind);
    }
    catch (const CBaseException&)
    {
        return 0;
    }
    const bool sound = row.timerKind                ? kind == kKindTimer
                       : row.layer == FctLayer::Fbd ? kind == before
                                                    : kind == 0 || kind == 0xFFFF || kind == before;
    if (!sound)
    {
        std::abort();
    }
    return 0;
}
