// The block data of an old format on any bytes, as a project, an undo snapshot or a payload
// written by an earlier version or generation gives it: every old block reader reads it or
// refuses it with a stream error, never reaching past a table, then the block goes through the
// conversions made after a load. The first input byte chooses the purpose and the reader (its
// format family, minor number and block type); the rest is the block data after the two
// version bytes.

#include "FctTestBlock.h"
#include "FuzzSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/CBaseException.h"
#include "fct/core/FctServices.h"
#include "fct/old/CFctOldFormatReaders.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

struct SReaderChoice
{
    u8 family;
    u8 minor;
    u16 type;
};

constexpr SReaderChoice kChoices[] = {
    {1, 12, 7},   {1, 12, 49},  {1, 12, 90},  {2, 14, 151},
    {2, 14, 153}, {2, 14, 154}, {2, 15, 151}, {2, 16, 161},
};

std::vector<STestPin> NumberedParams(const char* prefix, int count)
{
    std::vector<STestPin> params;
    for (int i = 0; i < count; ++i)
    {
        params.push_back({prefix + std::to_string(i), kTypeWord, 0});
    }
    return params;
}

/// A description for each type, with the names its reader looks for.
std::unique_ptr<SModeleLogique> MakeTypeModel(u16 type)
{
    switch (type)
    {
    case 7:
        return MakeModel(7, "AFFICHEUR", {{"I1"}}, {}, {}, NumberedParams("P", 80));
    case 49:
        return MakeModel(49, "CONSTANTE", {}, {{"O1R_S", kTypeWord}},
                         {{"O1R_CONSTANTE NUMERIQUE", kTypeWord}}, {});
    case 90:
        return MakeModel(90, "TOTALISATEUR", {{"I1"}}, {{"O1R_S"}, {"O2R_T"}}, {},
                         {{"P1"}, {"P2_UNITE"}, {"P3_RECUP_COUPURE_SECT"}});
    case 151:
        return MakeModel(151, "COMPARE", {},
                         {{"O1", kTypeBit}, {"O2", kTypeWord}, {"O3", kTypeWord}},
                         {{"O5R_VALEUR_REF", kTypeWord}},
                         {{"P1_TYPE_COMP"},
                          {"P2_ENTREE_ANAL_X1"},
                          {"P3_ENTREE_ANAL_X2"},
                          {"P4_POTARD"},
                          {"P5_LOCKIHM"}});
    case 153:
        return MakeModel(153, "TIMER", {{"I1"}, {"I2"}}, {{"O1"}, {"O2"}, {"O3"}},
                         {{"O5R"}, {"O6R_UNITE_CONSIGNE"}},
                         {{"P1_RECUP_COUPURE_SECT"}, {"P2_MODE"}, {"P3_LOCKIHM"}});
    case 154:
    {
        std::vector<STestPin> params = NumberedParams("T", 77);
        params[1].name = "P2";
        params[73].name = "P74_DESCR_VAL1";
        params[74].name = "P75";
        params[76].name = "P76";
        return MakeModel(154, "TEXTE", {{"I1"}, {"I2", kTypeWord}}, {}, {}, params);
    }
    default:
        return MakeModel(type, "CONTACT", {}, {{"O1"}}, {}, {{"P1"}});
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string&) {}, [](const std::vector<std::string>&, bool) {}});
    FctRegisterOldFormatReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const u32 purpose =
        (data[0] & 0x80) != 0 ? CBaseBuffer::kPurposeFile : CBaseBuffer::kPurposePayload;
    const SReaderChoice& choice = kChoices[(data[0] & 0x7F) % std::size(kChoices)];
    static const auto* models = []
    {
        auto* list = new std::vector<std::unique_ptr<SModeleLogique>>;
        for (const SReaderChoice& c : kChoices)
        {
            list->push_back(MakeTypeModel(c.type));
        }
        return list;
    }();
    const std::size_t index = static_cast<std::size_t>(&choice - kChoices);
    std::vector<u8> bytes = {0, 0};
    bytes.insert(bytes.end(), data + 1, data + size);
    CTestBlock block(choice.type, (*models)[index].get());
    CReadStream stream(bytes, purpose, choice.family, choice.minor);
    try
    {
        block.SerializeBlockData(stream.Get());
    }
    catch (const CBaseException&)
    {
        return 0;
    }
    block.PostLoad(stream.Get());
    return 0;
}
