// Guards the choice of the models on which a block computes: the reference in bytes 12-19 of
// the simulated controller's identification is matched whole (a shorter reference only with
// NULs after it), and the list of the FBD controllers holds exactly the catalogue's.
#include "blocklibs/framework/MetierSupportedModels.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "libs/interf/SInterfVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace
{
constexpr int kFbdMode = 2;

// Clears the whole identification before writing the reference at byte 12, so a shorter reference
// is followed by NULs and nothing remains from the case before. The size is passed apart because
// the bytes are copied without a terminator; it must fit in the space after byte 12.
void SetReference(const char* bytes, std::size_t size)
{
    std::memset(J9DC4c_Variables.IS131_Eeprom, 0, kEepromSize);
    std::memcpy(J9DC4c_Variables.IS131_Eeprom + 12, bytes, size);
}
} // namespace

TEST(MetierSupportedModelsTest, TheReferenceIsMatchedWhole)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        std::size_t size;
        bool supported;
    };
    constexpr std::string_view kShort[] = {"FJ92"};
    const Case cases[] = {
        {"a listed controller", "FJ920D24", 8, true},
        {"an unlisted one", "FJ9XXXXX", 8, false},
        {"one byte off", "FJ920D25", 8, false},
        {"no identification", "", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetReference(c.bytes, c.size);
        EXPECT_EQ(MetierModelSupported(kMetierFbdControllers), c.supported);
    }
    // "FJ92" followed by NULs matches the short entry. "FJ920D24" starts with the same four bytes
    // but has '0' where a NUL is needed, so a match on the prefix alone would fail this test.
    SetReference("FJ92", 4);
    EXPECT_TRUE(MetierModelSupported(kShort));
    SetReference("FJ920D24", 8);
    EXPECT_FALSE(MetierModelSupported(kShort));
    // The identification is a global shared by the tests of this process, so it is left empty for
    // the next one.
    std::memset(J9DC4c_Variables.IS131_Eeprom, 0, kEepromSize);
}

TEST(MetierSupportedModelsTest, TheFbdControllersAreThoseOfTheCatalogue)
{
    CRecordingMessageSink sink;
    IhmSetMessageSink(&sink);
    CDevCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadCatalogue(std::string(J9_SOURCE_DIR) + "/data/J9Ctlg/" +
                                        CDevCatalogue::kCatalogueFileName));
    std::set<std::string> fbd;
    POSITION position = catalogue.GetHeadPosition();
    // GetNext returns the current device and moves the position on; a null position ends the walk.
    // A device that is not a CDevJ9 gives a null cast and is passed over.
    while (position != nullptr)
    {
        const auto* controller = dynamic_cast<CDevJ9*>(catalogue.GetNext(position));
        if (controller != nullptr && controller->GetModeById(kFbdMode, false) != nullptr)
            fbd.insert(controller->GetReference());
    }
    IhmSetMessageSink(nullptr);
    const std::set<std::string> listed(std::begin(kMetierFbdControllers),
                                       std::end(kMetierFbdControllers));
    // Two empty sets would be equal, so this makes sure that the catalogue did yield controllers.
    // The comparison of sets ignores order and repeated references.
    EXPECT_FALSE(fbd.empty());
    EXPECT_EQ(listed, fbd);
}
