// Guards the decompiler wrapper: it hands the decompiler the logic model library's handle and
// the program's own allocator (records the decompiler creates must be freed with the matching
// free), and it names the missing block type of a failed decompile.
#include "dll/CDllDC41.h"
#include "dll/CDllDC45.h"
#include "dll/DllAllocCallback.h"

#include "DllTestFixture.h"
#include "fakes/FakeEntries.h"

namespace
{

class DllDC45Test : public DllWrapperTest
{
protected:
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        ASSERT_TRUE(g_DllModLog.Load(ProgramFolder() + kModLogFileName));
        ASSERT_TRUE(g_DllDecompiler.Load(kDecompilateurFileName));
        m_control =
            FakeControl<FakeDecompilControl>(g_DllDecompiler.GetModule(), kFakeDecompilControl);
        ASSERT_NE(m_control, nullptr);
    }
    // The libraries are released in the reverse of the loading order, and before the base fixture
    // takes down what it set up.
    void TearDown() override
    {
        g_DllDecompiler.Unload();
        g_DllModLog.Unload();
        DllWrapperTest::TearDown();
    }

    FakeDecompilControl* m_control = nullptr;
};

} // namespace

TEST_F(DllDC45Test, EveryCallPassesTheLogicModelHandleAndTheProgramAllocator)
{
    SVersionDll version{};
    m_control->SetRespond(
        [](SFakeDecompilCall& call)
        {
            *call.version = kDecompilateurVersion;
            return 0;
        });
    EXPECT_TRUE(g_DllDecompiler.Init(&version));
    EXPECT_TRUE(g_DllDecompiler.IsVersion(1, 10));

    // The decompiler's records come from the callback; the program frees them with its free.
    void* record = nullptr;
    // The fake asks for its block through the allocator it was handed, so the pointer kept in
    // record comes from the program's side and is the right kind for DllFreeCallback. The lambda
    // refers to a local, which is still there because the call begins and ends within this test.
    m_control->SetRespond(
        [&record](SFakeDecompilCall& call)
        {
            record = call.allocBlock(36856);
            return 0;
        });
    auto* diagram = reinterpret_cast<SDiagramme*>(0x1000);
    const auto* image = reinterpret_cast<const SProgImage*>(0x2000);
    int result = -1;
    EXPECT_TRUE(g_DllDecompiler.Decompile(diagram, image, &result));
    EXPECT_EQ(result, 0);
    ASSERT_NE(record, nullptr);
    DllFreeCallback(record);

    const auto calls = m_control->Calls();
    // Both calls are in one list because the fake is not reset between them. The fixed size also
    // keeps expected[i] inside its two rows.
    ASSERT_EQ(calls.size(), 2u);
    struct Expected
    {
        const char* name;
        int command;
        SVersionDll* version;
        SDiagramme* diagram;
        const SProgImage* image;
    } const expected[] = {
        {"identity", DECOMPIL_VERSION, &version, nullptr, nullptr},
        {"decompile", DECOMPIL_PROGRAMME, nullptr, diagram, image},
    };
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(calls[i].command, expected[i].command);
        EXPECT_EQ(calls[i].version, expected[i].version);
        EXPECT_EQ(calls[i].diagram, expected[i].diagram);
        EXPECT_EQ(calls[i].image, expected[i].image);
        EXPECT_EQ(calls[i].modLogModule, g_DllModLog.GetModule());
        EXPECT_NE(calls[i].detail, nullptr);
        EXPECT_EQ(calls[i].allocBlock, &DllAllocCallback);
        EXPECT_EQ(calls[i].freeBlock, &DllFreeCallback);
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC45Test, FailuresAreReportedWithTheMissingBlockType)
{
    struct Case
    {
        const char* name;
        int result;
        // For result 10 the fake passes the block type back here: 150 puts the number 150 in the
        // text, while 0 stands for no type and leaves the number out.
        u16 detail;
        // A literal is split after \xE9 when the next letter is a hexadecimal digit, as in
        // "donn\xE9" "e", because the escape would otherwise swallow that letter.
        std::string text;
    } const cases[] = {
        {"missing description of type 150", 10, 150,
         "Mod\xE8le fonction n\xB0 150 non charg\xE9\n(erreur n\xB0 DC45_10)"},
        {"missing description without a type", 10, 0,
         "Mod\xE8le fonction non charg\xE9\n(erreur n\xB0 DC45_10)"},
        {"unknown command", 1, 0, "Commande inconnue\n(erreur n\xB0 DC45_1)"},
        {"controller model missing", 11, 0, "Mod\xE8le J9 non charg\xE9\n(erreur n\xB0 DC45_11)"},
        {"symbol", 20, 0, "Symb\xF4le FBD/SFC inconnu\n(erreur n\xB0 DC45_20)"},
        {"data type", 40, 0,
         "Type de donn\xE9"
         "e inconnu\n(erreur n\xB0 DC45_40)"},
        // Whatever the text table does with the blank that ends this text.
        {"graph", 50, 0, IhmLoadString(37084) + "\n(erreur n\xB0 DC45_50)"},
        {"image", 60, 0, "Binaire illisible\n(erreur n\xB0 DC45_60)"},
        {"other", 61, 0, "Erreur inconnue\n(erreur n\xB0 DC45_61)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        m_control->SetRespond(
            [&c](SFakeDecompilCall& call)
            {
                *call.detail = c.detail;
                return c.result;
            });
        int result = 0;
        EXPECT_FALSE(g_DllDecompiler.Decompile(nullptr, nullptr, &result));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
    }
    m_sink.Clear();
    g_DllDecompiler.SetReportErrors(false);
    int result = 0;
    // The fake still answers 61 from the last case, so false with an empty sink shows that
    // switching reports off hides the message but not the failure.
    EXPECT_FALSE(g_DllDecompiler.Decompile(nullptr, nullptr, &result));
    EXPECT_TRUE(m_sink.GetMessages().empty());
    g_DllDecompiler.SetReportErrors(true);
}
