// Guards whole ladder programs: small grids with their elements, built as the document hands
// them to the compiler (the dispatcher block with its grid and element records, then the
// elements numbered by letter and index), compile with command 8 to the images worked out by
// hand in tests/data/compiler, and compiling again gives the same bytes.
#include "CompilGoldenImage.h"
#include "CompilGoldenPrograms.h"
#include "CompilLadderBuilder.h"
#include "CompilTestFixture.h"

#include <cstring>

namespace
{
class LadderGoldenTest : public CompilTest
{
public:
    void SetUp() override
    {
        CompilTest::SetUp();
        m_indexChars = &TestIndexChars();
    }

protected:
    /// Compiles into a fresh image; false when the command failed.
    bool CompileFresh(SProgImage& image)
    {
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        const int result = Compile(COMPIL_LD);
        EXPECT_EQ(result, COMPIL_OK);
        std::memcpy(static_cast<void*>(&image), m_image.get(), sizeof image);
        return result == COMPIL_OK;
    }
};
} // namespace

TEST_F(LadderGoldenTest, SmallLadderProgramsCompileToTheirImagesTwiceAlike)
{
    for (const SCompilGoldenProgram& c : CompilGoldenPrograms())
    {
        if (!c.ladder)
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
