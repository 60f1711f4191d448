// The text catalogue on any bytes, over a small device catalogue (two controllers and their
// extensions): it is read or refused with the parser's own error. The device catalogue is read
// once; before each input its devices and categories take back the texts they were read with,
// from a second copy that no input touches, so that nothing stays from one input to the next.

#include "FuzzSupport.h"
#include "base/CBaseException.h"
#include "dev/CDevBase.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevGroupe.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

/// The small device catalogue, read; it lives as long as the process.
CDevCatalogue& ReadDeviceCatalogue()
{
    auto* catalogue = new CDevCatalogue();
    if (!catalogue->LoadCatalogue(std::string(J9_SOURCE_DIR) +
                                  "/tests/data/dev/small/J9dc15_ctlg.tj9"))
        std::abort();
    catalogue->Close();
    return *catalogue;
}

/// The texts of every device and category of the catalogue as the untouched copy has them.
void RestoreTexts(CDevCatalogue& catalogue, const CDevCatalogue& untouched)
{
    if (catalogue.GetCount() != untouched.GetCount() ||
        catalogue.GetCategories().GetCount() != untouched.GetCategories().GetCount())
        std::abort();
    POSITION position = catalogue.GetHeadPosition();
    POSITION source = untouched.GetHeadPosition();
    while (position != nullptr)
    {
        auto* device = static_cast<CDevBase*>(catalogue.GetNext(position));
        device->CopyTextsFrom(*static_cast<const CDevBase*>(untouched.GetNext(source)), true);
    }
    position = catalogue.GetCategories().GetHeadPosition();
    source = untouched.GetCategories().GetHeadPosition();
    while (position != nullptr)
    {
        auto* category = static_cast<CDevGroupe*>(catalogue.GetCategories().GetNext(position));
        const auto* original =
            static_cast<const CDevGroupe*>(untouched.GetCategories().GetNext(source));
        category->SetName(original->GetName());
        category->SetPictures(original->GetFirstPicture(), original->GetSecondPicture());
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
    static CDevCatalogue& catalogue = ReadDeviceCatalogue();
    static const CDevCatalogue& untouched = ReadDeviceCatalogue();
    RestoreTexts(catalogue, untouched);
    const std::string path = FuzzWriteFile(
        "J9Txtctl_0.tj9", std::string_view(reinterpret_cast<const char*>(data), size));
    try
    {
        catalogue.LoadTexts(path);
    }
    catch (const CBaseException&)
    {
    }
    catalogue.Close();
    return 0;
}
