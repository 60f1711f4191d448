// The block part of a stream on any bytes, as a project file, an undo snapshot or a pasted
// payload gives it: it is read or refused with a stream error, and a block read once writes the
// same bytes again after one more reading, in files and payloads alike. The first input byte
// chooses the purpose, the format family and minor number and the block type; the rest is the
// block part that follows the record header and the type number.

#include "FctTestBlock.h"
#include "FuzzSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/CBaseException.h"
#include "fct/core/FctServices.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

struct SModels
{
    std::unique_ptr<SModeleLogique> function = MakeModel(
        80, "ADD_SUB", {{"I1L_A", kTypeWord, 0}, {"I2L_B", kTypeWord, 0}, {"INV3L_C", kTypeBit, 0}},
        {{"O1R_S", kTypeWord, 0}, {"INV2R_T", kTypeBit, 0}}, {{"O3R_PS1", kTypeWord, 7}},
        {{"P1", kTypeWord, 3}, {"P2_MODE", kTypeSmall, 1}, {"P3", kTypeYesNo, 0}});
    std::unique_ptr<SModeleLogique> ladder =
        MakeModel(161, "LD_IN_TOR", {}, {{"O1R_C", kTypeBit, 0}}, {}, {{"P1", kTypeSmall, 0}});
    std::unique_ptr<SModeleLogique> timeProgram =
        MakeModel(29, "TIME_SW", {}, {{"O1R_SORTIE", kTypeBit, 0}}, {},
                  {{"P1", kTypeSmall, 0}, {"P2", kTypeSmall, 0}, {"P3", kTypeSmall, 0}});
};

std::unique_ptr<CTestBlock> MakeBlock(const SModels& models, int choice)
{
    switch (choice % 4)
    {
    case 0:
        return std::make_unique<CTestBlock>(80, models.function.get());
    case 1:
        return std::make_unique<CTestBlock>(161, models.ladder.get(), 0);
    case 2:
        return std::make_unique<CTestBlock>(29, models.timeProgram.get());
    default:
        return std::make_unique<CTestBlock>(44, nullptr); // a type without description
    }
}

/// Reads the block part into a new block; null when the stream refuses it.
std::unique_ptr<CTestBlock> ReadBlock(const SModels& models, int type, const std::vector<u8>& bytes,
                                      u32 purpose, u8 family, u8 minor)
{
    std::unique_ptr<CTestBlock> block = MakeBlock(models, type);
    CReadStream stream(bytes, purpose, family, minor);
    try
    {
        block->Serialize(stream.Get());
    }
    catch (const CBaseException&)
    {
        return nullptr;
    }
    return block;
}

/// The block part as written today, without the record header and the type number.
std::vector<u8> BlockPart(CFctBase& block, u32 purpose)
{
    std::vector<u8> bytes = StoreBlock(block, purpose);
    return std::vector<u8>(bytes.begin() + 10, bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string&) {}, [](const std::vector<std::string>&, bool) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SModels models;
    if (size == 0)
    {
        return 0;
    }
    const u8 choice = data[0];
    const u32 purpose =
        (choice & 1) != 0 ? CBaseBuffer::kPurposePayload : CBaseBuffer::kPurposeFile;
    const u8 family = static_cast<u8>(1 + (choice >> 1) % 3);
    const u8 minor = static_cast<u8>((choice >> 3) % 4 == 0 ? 16 : 14 + 6 * ((choice >> 3) % 4));
    const int type = choice >> 5;
    const std::vector<u8> bytes(data + 1, data + size);

    CFakePictureStore store;
    FctSetPictureStore(&store);
    std::unique_ptr<CTestBlock> first = ReadBlock(models, type, bytes, purpose, family, minor);
    if (first != nullptr)
    {
        // Written today and read back, the block writes the same bytes again.
        const std::vector<u8> once = BlockPart(*first, purpose);
        std::unique_ptr<CTestBlock> second = ReadBlock(models, type, once, purpose, 3, 32);
        if (second == nullptr || BlockPart(*second, purpose) != once)
        {
            std::abort();
        }
        second->SetPicture(nullptr, nullptr);
        first->SetPicture(nullptr, nullptr);
    }
    FctSetPictureStore(nullptr);
    BaseClearDeletedFunctions();
    return 0;
}
