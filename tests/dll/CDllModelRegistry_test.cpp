// Guards the registration of the installed catalogue in the real logic model library: every
// controller model must be there byte for byte and found under its key as a mode change looks
// it up, a mode change must reach the library, and the lookups and removals that registration
// makes of absent models must not show any message.
#include "dll/CDllModelRegistry.h"

#include "DevTestSupport.h"
#include "DllTestFixture.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{

class DllModelRegistryTest : public DllWrapperTest
{
protected:
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        ASSERT_TRUE(m_library.Load(ProgramFolder() + kModLogFileName));
        m_catalogue.SetModelRegistry(&m_registry);
        m_catalogue.SetPerformanceSource(&m_libraries);
        m_catalogue.SetLanguage(0);
    }

    void TearDown() override
    {
        CDevExtensionKinds::Installed().Clear();
        m_library.Unload();
        DllWrapperTest::TearDown();
    }

    bool LoadInstalledCatalogue()
    {
        return m_catalogue.Load(DevInstalledCatalogueFolder() + CDevCatalogue::kCatalogueFileName,
                                true);
    }

    std::vector<CDevJ9*> Controllers() const
    {
        std::vector<CDevJ9*> controllers;
        POSITION position = m_catalogue.GetHeadPosition();
        while (position != nullptr)
        {
            if (auto* controller = dynamic_cast<CDevJ9*>(m_catalogue.GetNext(position)))
                controllers.push_back(controller);
        }
        return controllers;
    }

    /// The controller record the library holds under the key, or null.
    std::unique_ptr<SModeleControleur> Registered(u16 key)
    {
        auto model = std::make_unique<SModeleControleur>();
        if (!m_registry.GetControllerModel(static_cast<u8>(key), *model))
            return nullptr;
        return model;
    }

    CDllDC41 m_library;
    CDllModelRegistry m_registry{m_library};
    CFakePerformanceSource m_libraries;
    CDevCatalogue m_catalogue;
};

} // namespace

TEST_F(DllModelRegistryTest, TheInstalledCatalogueRegistersEveryControllerAsItHoldsIt)
{
    ASSERT_TRUE(LoadInstalledCatalogue());
    EXPECT_TRUE(Texts().empty());

    const std::vector<CDevJ9*> controllers = Controllers();
    ASSERT_FALSE(controllers.empty());
    for (const CDevJ9* controller : controllers)
    {
        SCOPED_TRACE(controller->GetReference());
        const auto registered = Registered(controller->GetKey());
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(std::memcmp(registered.get(), &controller->GetModel(), sizeof *registered), 0);
    }
}

TEST_F(DllModelRegistryTest, AModeChosenOnAControllerReachesTheLibrary)
{
    ASSERT_TRUE(LoadInstalledCatalogue());
    for (CDevJ9* controller : Controllers())
    {
        SCOPED_TRACE(controller->GetReference());
        POSITION position = controller->GetModes().GetHeadPosition();
        while (position != nullptr)
        {
            const auto* mode = static_cast<CDevModeFonc*>(controller->GetModes().GetNext(position));
            SCOPED_TRACE(mode->GetId());
            controller->SelectMode(static_cast<u16>(mode->GetId()));
            const auto registered = Registered(controller->GetKey());
            ASSERT_NE(registered, nullptr);
            EXPECT_EQ(std::memcmp(registered.get(), &controller->GetModel(), sizeof *registered),
                      0);
        }
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DllModelRegistryTest, LookingUpOrRemovingAnAbsentModelIsSilentAndRestoresReports)
{
    SModeleControleur model{};
    EXPECT_FALSE(m_registry.GetControllerModel(0xEE, model));
    EXPECT_FALSE(m_registry.RemoveControllerModel(0xEE));
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(m_library.GetReportErrors());

    // A refused addition is still the user's business: the same model twice is reported.
    model.modelKey = 0xEE;
    ASSERT_TRUE(m_registry.AddControllerModel(0xEE, model));
    EXPECT_FALSE(m_registry.AddControllerModel(0xEE, model));
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(m_registry.RemoveControllerModel(0xEE));
}

TEST_F(DllModelRegistryTest, EveryControllerOfACatalogueIsFoundUnderItsKey)
{
    // A key above 255 loaded, but the library looks models up by the key's byte: the model was
    // never found, and every mode change failed. The fake registry filed it by the byte too.
    ASSERT_TRUE(m_catalogue.Load(DevFixture("small/J9dc15_ctlg.tj9"), true));
    const std::vector<CDevJ9*> controllers = Controllers();
    ASSERT_EQ(controllers.size(), 2u);
    for (CDevJ9* controller : controllers)
    {
        SCOPED_TRACE(controller->GetReference());
        const std::unique_ptr<SModeleControleur> registered = Registered(controller->GetKey());
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(std::memcmp(registered.get(), &controller->GetModel(), sizeof(SModeleControleur)),
                  0);
        controller->SelectMode(1);
    }
    EXPECT_TRUE(Texts().empty()) << "a mode change reached no registered model";

    CDevCatalogue above;
    above.SetModelRegistry(&m_registry);
    EXPECT_FALSE(above.Load(DevFixture("catalogue_key_above_a_byte.tj9"), true));
    EXPECT_EQ(above.GetParser().GetLastErrorKind(), 0);
}
