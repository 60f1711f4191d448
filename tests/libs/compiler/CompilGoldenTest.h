#pragma once

#include "CompilGoldenImage.h"
#include "CompilGoldenPrograms.h"
#include "CompilTestFixture.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// A golden compile test: the small programs of one language, each built into a
/// fresh diagram and compiled by the language's commands, give the images
/// worked out by hand in tests/data/compiler.
class CompilGoldenTest : public CompilTest
{
protected:
    /// The commands that compile a diagram of the language, in order.
    explicit CompilGoldenTest(std::initializer_list<int> commands) : m_commands(commands) {}

    /// Runs every command on a fresh image, each expected to answer COMPIL_OK,
    /// and copies the image out; false when a command failed.
    bool CompileFresh(SProgImage& image)
    {
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        bool compiled = true;
        for (const int command : m_commands)
        {
            const int result = Compile(command);
            EXPECT_EQ(result, COMPIL_OK);
            compiled = compiled && result == COMPIL_OK;
        }
        std::memcpy(static_cast<void*>(&image), m_image.get(), sizeof image);
        return compiled;
    }

    /// Every golden program of the language (ladder or not) compiles to its
    /// image, and compiling it again gives the same bytes.
    void ExpectGoldenImages(bool ladder)
    {
        for (const SCompilGoldenProgram& c : CompilGoldenPrograms())
        {
            if (c.ladder != ladder)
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

private:
    std::vector<int> m_commands;
};
