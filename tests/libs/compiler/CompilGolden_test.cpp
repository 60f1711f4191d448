// Guards whole programs: small FBD diagrams built from the logic model
// library's descriptions, checked (command 4) then generated from the ranks
// left in the diagram (command 7) as the program does, give the images worked
// out by hand in tests/data/compiler, and compiling again gives the same bytes.
#include "CompilGoldenTest.h"

namespace
{
class GoldenTest : public CompilGoldenTest
{
protected:
    GoldenTest() : CompilGoldenTest({COMPIL_VERIFIE, COMPIL_FBD_SANS_VERIF}) {}
};
} // namespace

TEST_F(GoldenTest, SmallProgramsCompileToTheirImagesTwiceAlike)
{
    ExpectGoldenImages(false);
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
