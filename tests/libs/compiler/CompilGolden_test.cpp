// Guards whole programs: small FBD diagrams built from the logic model library's descriptions,
// checked (command 4) then generated from the ranks left in the diagram (command 7) as the
// program does, give the images worked out by hand in tests/data/compiler, and compiling again
// gives the same bytes.
#include "CompilGoldenImage.h"
#include "CompilGoldenPrograms.h"
#include "CompilTestFixture.h"

#include <cstring>

namespace
{
class GoldenTest : public CompilTest
{
protected:
    /// Checks then generates into a fresh image; false when a command failed.
    bool CompileFresh(SProgImage& image)
    {
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        const int checked = Compile(COMPIL_VERIFIE);
        const int generated = Compile(COMPIL_FBD_SANS_VERIF);
        EXPECT_EQ(checked, COMPIL_OK);
        EXPECT_EQ(generated, COMPIL_OK);
        std::memcpy(static_cast<void*>(&image), m_image.get(), sizeof image);
        return checked == COMPIL_OK && generated == COMPIL_OK;
    }
};
} // namespace

TEST_F(GoldenTest, SmallProgramsCompileToTheirImagesTwiceAlike)
{
    for (const SCompilGoldenProgram& c : CompilGoldenPrograms())
    {
        if (c.ladder)
            continue;
        SCOPED_TRACE(c.file);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        c.build(*m_diagram);

        auto expected = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + c.file,
                                    *expected, error))
            << error;
        auto first = std::make_unique<SProgImage>();
        auto second = std::make_unique<SProgImage>();
        ASSERT_TRUE(CompileFresh(*first));
        ASSERT_TRUE(CompileFresh(*second));
        EXPECT_EQ(FirstDifference(*expected, *first), "");
        EXPECT_EQ(std::memcmp(first.get(), second.get(), sizeof(SProgImage)), 0);
    }
}

TEST_F(GoldenTest, TheOneCallCommandsGiveTheSameImageAsCheckThenGenerate)
{
    const SCompilGoldenProgram& onDelay = CompilGoldenPrograms()[0];
    ASSERT_STREQ(onDelay.file, "on_delay.hex");
    onDelay.build(*m_diagram);
    auto checked = std::make_unique<SProgImage>();
    ASSERT_TRUE(CompileFresh(*checked));
    for (const int command : {COMPIL_FBD_SIMPLE, COMPIL_FBD, COMPIL_FBD_ETENDU})
    {
        SCOPED_TRACE(command);
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        ASSERT_EQ(Compile(command), COMPIL_OK);
        EXPECT_EQ(FirstDifference(*checked, *m_image), "");
    }
}
