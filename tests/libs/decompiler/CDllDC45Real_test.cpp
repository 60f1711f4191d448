// Guards the program's decompiler wrapper running the real decompiler library
// from the program folder: its identity, a golden image rebuilt through the
// program's allocator, and a corrupted image refused with the library's code in
// the wrapper's message frame.
#include "CompilGoldenImage.h"
#include "RealLibraryTest.h"
#include "dll/CDllDC45.h"
#include "dll/DllAllocCallback.h"
#include "shared/SDiagramme.h"
#include "shared/SProgImage.h"

#include <memory>
#include <string>

namespace
{
class DecompilerWrapperTest : public RealLibraryTest
{
protected:
    void SetUp() override
    {
        RealLibraryTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_decompiler.Load(kDecompilateurFileName));
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex",
                                    *m_image, error))
            << error;
    }
    void TearDown() override
    {
        for (SBlocDiagramme* block : m_diagram->blocks)
            FreeRecord(block);
        m_decompiler.Unload();
        RealLibraryTest::TearDown();
    }

    /// Frees a rebuilt record and what it points to, as the program's allocator
    /// gave them.
    static void FreeRecord(SBlocDiagramme* block)
    {
        if (block == nullptr)
            return;
        for (int i = 0; i < block->inputCount; ++i)
        {
            DllFreeCallback(block->inputs[i].name);
            DllFreeCallback(block->inputs[i].source);
        }
        for (int i = 0; i < block->outputCount; ++i)
        {
            DllFreeCallback(block->outputs[i].name);
            DllFreeCallback(block->outputs[i].links);
        }
        for (int i = 0; i < block->setpointCount; ++i)
        {
            DllFreeCallback(block->setpoints[i].name);
            DllFreeCallback(block->setpoints[i].setpoint);
        }
        for (int i = 0; i < block->paramCount; ++i)
        {
            DllFreeCallback(block->params[i].name);
            DllFreeCallback(block->params[i].value);
        }
        DllFreeCallback(block);
    }

    CDllDC45 m_decompiler;
    std::unique_ptr<SProgImage> m_image = std::make_unique<SProgImage>();
    std::unique_ptr<SDiagramme> m_diagram = std::make_unique<SDiagramme>();
};
} // namespace

TEST_F(DecompilerWrapperTest, IdentifiesTheLibraryAndRebuildsAGoldenImage)
{
    SVersionDll version{};
    ASSERT_TRUE(m_decompiler.Init(&version));
    EXPECT_EQ(version.module, 45);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 10);

    int result = -1;
    ASSERT_TRUE(m_decompiler.Decompile(m_diagram.get(), m_image.get(), &result));
    EXPECT_EQ(result, 0);
    ASSERT_NE(m_diagram->blocks[2], nullptr);
    EXPECT_EQ(m_diagram->blocks[2]->type, 38);
    EXPECT_STREQ(m_diagram->title, "Titre");
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DecompilerWrapperTest, ACorruptedImageIsReportedWithTheLibrarysCode)
{
    m_image->params.count = 0xFFFF;
    int result = -1;
    EXPECT_FALSE(m_decompiler.Decompile(m_diagram.get(), m_image.get(), &result));
    EXPECT_EQ(result, 50);
    EXPECT_EQ(m_diagram->blocks[0], nullptr);
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    // 37084 in the 37091 frame, in the texts' own Windows-1252, with the blank
    // that ends 37084.
    EXPECT_EQ(m_sink.GetMessages()[0].text, "Graphe non conforme \n(erreur n\xB0 DC45_50)");
}
