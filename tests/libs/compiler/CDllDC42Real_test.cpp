// Guards the program's compiler wrapper running the real compiler library from
// the program folder: its identity, and a check then a generation of a small
// diagram on the compile worker, with the image written.
#include "CompilTestDiagram.h"
#include "RealLibraryTest.h"
#include "dll/CDllDC42.h"
#include "shared/SCompilRapport.h"
#include "shared/SProgImage.h"

#include <memory>

namespace
{
class CompilerWrapperTest : public RealLibraryTest
{
protected:
    void SetUp() override
    {
        RealLibraryTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_compiler.Load(kCompilateurFileName));
        m_controller->flashSize = 64;
    }
    void TearDown() override
    {
        m_compiler.Unload();
        RealLibraryTest::TearDown();
    }

    int Run(int command, SDiagramme& diagram)
    {
        CDllDC42::SCompileJob job;
        job.command = command;
        job.diagram = &diagram;
        job.controller = m_controller.get();
        job.image = m_image.get();
        job.report = m_report.get();
        EXPECT_TRUE(m_compiler.StartCompile(job));
        int result = -1;
        EXPECT_TRUE(m_compiler.WaitForCompile(Event::kWaitForever, &result));
        return result;
    }

    CDllDC42 m_compiler;
    std::unique_ptr<SModeleControleur> m_controller = std::make_unique<SModeleControleur>();
    std::unique_ptr<SProgImage> m_image = std::make_unique<SProgImage>();
    std::unique_ptr<SCompilRapport> m_report = std::make_unique<SCompilRapport>();
};
} // namespace

TEST_F(CompilerWrapperTest, TheWrapperRunsTheRealCompiler)
{
    SVersionDll version{};
    ASSERT_TRUE(m_compiler.Init(&version));
    EXPECT_EQ(version.module, 42);
    EXPECT_EQ(version.major, 2);
    EXPECT_EQ(version.minor, 0);

    // Two NOT blocks in a row, checked then generated as the project document
    // does.
    CompilTestDiagram diagram;
    SBlocDiagramme& first = diagram.AddPins(23, 1, {2}, {2});
    SBlocDiagramme& second = diagram.AddPins(23, 2, {2}, {2});
    diagram.Link(first, 0, second, 0);
    EXPECT_EQ(Run(COMPIL_VERIFIE, diagram.Diagram()), COMPIL_OK);
    EXPECT_EQ(Run(COMPIL_FBD_SANS_VERIF, diagram.Diagram()), COMPIL_OK);
    // NOT #1 {23, 1, input: the shared default bit 2, output bit 0}, NOT #2 {23,
    // 2, bit 0, bit 1}.
    const uint32_t expected[] = {23, 1, 2, 0, 23, 2, 0, 1, 0};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(m_image->cyclic[i], expected[i]) << "slot " << i;
    EXPECT_TRUE(m_sink.GetMessages().empty());
}
