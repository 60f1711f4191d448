// The record of a macro definition on any bytes, as a project file, an undo snapshot or a
// pasted payload gives it after the record header and the type number: it is read or refused
// with a stream error, never read past its counts, and a definition read once writes a record
// that reads back to the same description and pins. The first input byte chooses the purpose
// and the minor version; the rest is the record.

#include "FctTestBlock.h"
#include "FuzzSupport.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/core/FctServices.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

std::unique_ptr<CFctMacroDef> ReadDefinition(const std::vector<u8>& bytes, u32 purpose, u8 minor)
{
    auto definition = std::make_unique<CFctMacroDef>(0x01);
    CReadStream stream(bytes, purpose, 3, minor);
    try
    {
        definition->Serialize(stream.Get());
    }
    catch (const CBaseException&)
    {
        return nullptr;
    }
    return definition;
}

/// The record as written today, without the header and the type number.
std::vector<u8> Body(CFctMacroDef& definition, u32 purpose)
{
    CBaseBufferTaille sizing(purpose);
    sizing.SetVersionByte(2, 3);
    sizing.SetVersionByte(3, 32);
    definition.Serialize(sizing);
    std::vector<u8> bytes(sizing.GetPosition());
    CBaseBuffer stream(true, purpose);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    definition.Serialize(stream);
    return std::vector<u8>(bytes.begin() + 10, bytes.end());
}

bool SameDefinition(CFctMacroDef& a, CFctMacroDef& b)
{
    const SModeleLogique& x = *a.GetModel();
    const SModeleLogique& y = *b.GetModel();
    if (a.GetName() != b.GetName() || a.GetIdentifier() != b.GetIdentifier() ||
        x.inputCount != y.inputCount || x.outputCount != y.outputCount ||
        x.setpointCount != y.setpointCount ||
        std::memcmp(x.inputs, y.inputs, sizeof x.inputs) != 0 ||
        std::memcmp(x.outputs, y.outputs, sizeof x.outputs) != 0 ||
        std::memcmp(x.setpoints, y.setpoints, sizeof x.setpoints) != 0)
    {
        return false;
    }
    const std::vector<CFctLienExterne*> first = a.GetExternalLinks();
    const std::vector<CFctLienExterne*> second = b.GetExternalLinks();
    if (first.size() != second.size())
    {
        return false;
    }
    for (std::size_t k = 0; k < first.size(); ++k)
    {
        if (first[k]->innerNumber != second[k]->innerNumber ||
            first[k]->pinIndex != second[k]->pinIndex || first[k]->pinKind != second[k]->pinKind ||
            first[k]->macroPinId != second[k]->macroPinId || first[k]->label != second[k]->label)
        {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const u8 choice = data[0];
    const u32 purpose =
        (choice & 1) != 0 ? CBaseBuffer::kPurposePayload : CBaseBuffer::kPurposeFile;
    const u8 minor = (choice & 2) != 0 ? 17 : 32;
    const std::vector<u8> bytes(data + 1, data + size);

    CFakePictureStore store;
    FctSetPictureStore(&store);
    if (std::unique_ptr<CFctMacroDef> first = ReadDefinition(bytes, purpose, minor))
    {
        const std::vector<u8> once = Body(*first, purpose);
        std::unique_ptr<CFctMacroDef> second = ReadDefinition(once, purpose, 32);
        if (second == nullptr || !SameDefinition(*first, *second))
        {
            std::abort();
        }
    }
    FctSetPictureStore(nullptr);
    return 0;
}
