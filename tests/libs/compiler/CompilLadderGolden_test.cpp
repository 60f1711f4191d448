// Guards whole ladder programs: small grids with their elements, built as the
// document hands them to the compiler (the dispatcher block with its grid and
// element records, then the elements numbered by letter and index), compile
// with command 8 to the images worked out by hand in tests/data/compiler, and
// compiling again gives the same bytes.
#include "CompilGoldenTest.h"
#include "CompilLadderBuilder.h"

namespace
{
class LadderGoldenTest : public CompilGoldenTest
{
public:
    void SetUp() override
    {
        CompilGoldenTest::SetUp();
        m_indexChars = &TestIndexChars();
    }

protected:
    LadderGoldenTest() : CompilGoldenTest({COMPIL_LD}) {}
};
} // namespace

TEST_F(LadderGoldenTest, SmallLadderProgramsCompileToTheirImagesTwiceAlike)
{
    ExpectGoldenImages(true);
}
