// Guards the logic model wrapper against the real J9DC41_ModLog.so: the macro pin pseudo-blocks
// registered at load, the add/get/remove round trips of every registry, and the DC41 messages
// (a refused registration must be reported with its code and return FALSE, silently with
// reports off or for a call that asks to be quiet, without switching reports off).
#include "dll/CDllDC41.h"

#include "DllTestFixture.h"

#include <cstring>
#include <memory>

namespace
{

/// The real library loaded in a fresh wrapper for each test.
class DllDC41Test : public DllWrapperTest
{
protected:
    // The base fixture goes first and the library loads after it, so the load already runs under
    // the fixture's message sink. A failed ASSERT here makes the framework skip the test body, so
    // no test runs on an unloaded wrapper.
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        ASSERT_TRUE(m_wrapper.Load(ProgramFolder() + kModLogFileName));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. The wrapper is a member and outlives TearDown, so without
        // this call the library would still be loaded while the base fixture is taken down.
        m_wrapper.Unload();
        DllWrapperTest::TearDown();
    }

    CDllDC41 m_wrapper;
};

// Builds a two-input model for the registry tests. The name must fit the fixed array in the
// structure, because strcpy checks no length.
std::unique_ptr<SModeleLogique> BlockModel(u16 type, const char* name)
{
    auto model = std::make_unique<SModeleLogique>();
    std::strcpy(model->name, name);
    model->type = type;
    model->inputCount = 2;
    std::strcpy(model->inputs[0].name, "I1L");
    std::strcpy(model->inputs[1].name, "I2L");
    model->lockState = 1;
    return model;
}

} // namespace

// Init fills the caller's structure and the wrapper keeps the same identity: major 1 and minor 7
// come back as "1.7". IsVersion(1, 6) is false on a 1.7 library, so it is an exact match and not a
// minimum.
TEST_F(DllDC41Test, InitKeepsTheIdentityTheLibraryReports)
{
    SVersionDll version{};
    EXPECT_TRUE(m_wrapper.Init(&version));
    EXPECT_EQ(version.module, 41);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 7);
    std::string text;
    m_wrapper.GetVersionText(text);
    EXPECT_EQ(text, "1.7");
    EXPECT_TRUE(m_wrapper.IsVersion(1, 7));
    EXPECT_FALSE(m_wrapper.IsVersion(1, 6));
}

// Nothing is added here: the lookups succeed only because Load registers both pin types itself.
// The two models differ in the data type of their single input, 2 for 0xFB41 and 0 for 0xFB42.
TEST_F(DllDC41Test, MacroPinPseudoBlocksAreRegisteredAtLoad)
{
    struct Case
    {
        const char* name;
        u16 type;
        u32 inputDataType;
    } const cases[] = {
        {"macro input pin 0xFB41", 0xFB41, 2},
        {"macro output pin 0xFB42", 0xFB42, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(m_wrapper.GetLogicModel(c.type, model.get()));
        EXPECT_EQ(model->type, c.type);
        EXPECT_EQ(model->name[0], '\0');
        EXPECT_EQ(model->inputCount, 1);
        EXPECT_EQ(model->outputCount, 0);
        EXPECT_EQ(model->paramCount, 0);
        EXPECT_STREQ(model->inputs[0].name, "I1L");
        EXPECT_EQ(model->inputs[0].dataType, c.inputDataType);
        EXPECT_EQ(model->outputFlag, 1);
        EXPECT_EQ(model->lockState, 1u);
        EXPECT_EQ(model->interfaceName[0], '\0');
        EXPECT_EQ(model->connection[0], '\0');
        EXPECT_EQ(model->versionMajor, 0);
    }
    // Covers the load done in SetUp as well as the lookups, because nothing clears the sink in
    // between.
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC41Test, LogicModelAddGetRemoveRoundTrip)
{
    const auto added = BlockModel(0xFB01, "MACRO1");
    ASSERT_TRUE(m_wrapper.AddLogicModel(0xFB01, added.get()));
    auto read = std::make_unique<SModeleLogique>();
    ASSERT_TRUE(m_wrapper.GetLogicModel(0xFB01, read.get()));
    // Comparing the whole structures catches a change in any field, including those that
    // BlockModel leaves alone.
    EXPECT_EQ(std::memcmp(read.get(), added.get(), sizeof(SModeleLogique)), 0);

    EXPECT_TRUE(m_wrapper.RemoveLogicModel(0xFB01));
    // Checked before the failing lookup, so the one message found below can only come from that
    // lookup and not from the add or the removal.
    EXPECT_TRUE(m_sink.GetMessages().empty());
    EXPECT_FALSE(m_wrapper.GetLogicModel(0xFB01, read.get()));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Mod\xE8le logique inconnu\n(erreur n\xB0 DC41_1)"});
    EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONERROR);
}

// Logic models differ here from controller models, where removing an unknown key fails with code
// 6.
TEST_F(DllDC41Test, RemovingATypeThatIsNotRegisteredIsSilentAndTrue)
{
    EXPECT_TRUE(m_wrapper.RemoveLogicModel(0xFB07));
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC41Test, ControllerModelRegistrationAndItsRefusals)
{
    auto model = std::make_unique<SModeleControleur>();
    std::strcpy(model->name, "SR3B261BD");
    // The key is given twice, in the structure and as the argument of the call; the tests keep the
    // two equal.
    model->modelKey = 7;
    ASSERT_TRUE(m_wrapper.AddControllerModel(7, model.get()));
    auto read = std::make_unique<SModeleControleur>();
    ASSERT_TRUE(m_wrapper.GetControllerModel(7, read.get()));
    EXPECT_EQ(std::memcmp(read.get(), model.get(), sizeof(SModeleControleur)), 0);

    // Key 7 is already registered, so the add is refused with code 4, the first of the two
    // messages expected below.
    EXPECT_FALSE(m_wrapper.AddControllerModel(7, model.get()));
    // A second model keeps the registry from being empty, where every read is refused with 4.
    model->modelKey = 8;
    ASSERT_TRUE(m_wrapper.AddControllerModel(8, model.get()));
    EXPECT_TRUE(m_wrapper.RemoveControllerModel(7));
    EXPECT_FALSE(m_wrapper.GetControllerModel(7, read.get()));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Erreur inconnue\n(erreur n\xB0 DC41_4)",
                           "Mod\xE8le de contr\xF4leur inconnu\n(erreur n\xB0 DC41_6)"}));
}

TEST_F(DllDC41Test, AQuietLookupOrRemovalOnlyAnswersWhileReportsStayOn)
{
    auto model = std::make_unique<SModeleControleur>();
    model->modelKey = 8;
    // With one model registered, the lookup of key 9 fails because the key is unknown and not
    // because the registry is empty.
    ASSERT_TRUE(m_wrapper.AddControllerModel(8, model.get()));
    EXPECT_FALSE(m_wrapper.GetControllerModel(9, model.get(), CDllDC41::OnFailure::Quiet));
    EXPECT_FALSE(m_wrapper.RemoveControllerModel(9, CDllDC41::OnFailure::Quiet));
    EXPECT_TRUE(m_sink.GetMessages().empty());
    // Quiet holds for the one call that asks for it; a version that switched the flag off and
    // forgot to restore it would fail here.
    EXPECT_TRUE(m_wrapper.GetReportErrors());

    // The same failure of a call that does not ask for quiet is still shown.
    EXPECT_FALSE(m_wrapper.RemoveControllerModel(9));
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Mod\xE8le de contr\xF4leur inconnu\n(erreur n\xB0 DC41_6)"});
}

TEST_F(DllDC41Test, ExtensionAndPerformanceModelsRegisterOnceUnderTheirKeys)
{
    auto extension = std::make_unique<SModeleExtension>();
    extension->positionCode = 1;
    // Copies exactly the eight characters of the reference, without a terminating zero, so the
    // field is not to be read as a C string on the strength of this line.
    std::memcpy(extension->reference, "SR3XT141", 8);
    EXPECT_TRUE(m_wrapper.AddExtensionModel(1, extension.get()));
    // Each registry accepts a key once. The second add of the same extension, like that of the
    // same table below, is refused with code 4, which gives two identical messages.
    EXPECT_FALSE(m_wrapper.AddExtensionModel(1, extension.get()));

    auto table = std::make_unique<SModelePerf>();
    table->tableNumber = 3;
    EXPECT_TRUE(m_wrapper.AddPerformanceTable(3, table.get()));
    EXPECT_FALSE(m_wrapper.AddPerformanceTable(3, table.get()));

    EXPECT_EQ(Texts(), (std::vector<std::string>{"Erreur inconnue\n(erreur n\xB0 DC41_4)",
                                                 "Erreur inconnue\n(erreur n\xB0 DC41_4)"}));
}

TEST_F(DllDC41Test, WithReportsOffEveryFailureIsSilent)
{
    m_wrapper.SetReportErrors(false);
    auto model = std::make_unique<SModeleLogique>();
    auto controller = std::make_unique<SModeleControleur>();
    EXPECT_FALSE(m_wrapper.GetLogicModel(0xFB09, model.get()));
    // Type 0xFB41 is taken from the moment the library is loaded, so this add is a duplicate.
    EXPECT_FALSE(m_wrapper.AddLogicModel(0xFB41, model.get()));
    EXPECT_FALSE(m_wrapper.GetControllerModel(9, controller.get()));
    EXPECT_FALSE(m_wrapper.RemoveControllerModel(9));
    // With reports off, ReportError shows nothing and returns 0, so a caller cannot take the
    // result for a user's answer.
    EXPECT_EQ(m_wrapper.ReportError(1, 0), 0);
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

// Codes 4 and 5 share one text, so only the number in the last line tells them apart. Codes
// without a text, such as 9, still produce a message: an empty first line, then the DC41_9 line.
TEST_F(DllDC41Test, EveryResultHasItsTextUnderTheDC41Format)
{
    struct Case
    {
        int result;
        const char* text;
    } const cases[] = {
        {1, "Mod\xE8le logique inconnu"},
        {2, "DLL inconnue"},
        {3, "Fonction inconnue"},
        {4, "Erreur inconnue"},
        {5, "Erreur inconnue"},
        {6, "Mod\xE8le de contr\xF4leur inconnu"},
        {7, "Mod\xE8le d'extension inconnu"},
        {8, "Mod\xE8le de performance inconnu"},
        {9, ""},
        {0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        // Each case must start from an empty sink, since Texts is compared with a list of exactly
        // one message.
        m_sink.Clear();
        m_wrapper.ReportError(c.result, 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{std::string(c.text) + "\n(erreur n\xB0 DC41_" +
                                                    std::to_string(c.result) + ")"});
    }
    m_sink.Clear();
    // A non-zero second argument puts the question between the text and the code line; with 0, as
    // in the loop, the two follow each other directly.
    m_wrapper.ReportError(6, 38021);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Mod\xE8le de contr\xF4leur inconnu\n\nVoulez-vous "
                                                "continuer ?\n(erreur n\xB0 DC41_6)"});
}
