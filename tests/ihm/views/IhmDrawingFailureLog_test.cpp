// The log of drawing failures: one line per failure (cut to 255 characters) in the user data
// folder, nothing more once it holds 64 KiB, and the message 37002 on the run's first failure
// only.
#include "ViewFixture.h"

#include "ihm/views/IhmDrawingFailureLog.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using DrawingFailureLogTest = ViewTest;

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(DrawingFailureLogTest, EachFailureIsALineAndOnlyTheRunsFirstIsShown)
{
    const std::string path = IhmDrawingFailureLogPath();
    std::filesystem::remove(path);
    const unsigned before = IhmDrawingFailureCount();
    IhmReportDrawingFailure("first");
    IhmReportDrawingFailure(std::string(300, 'x'));
    IhmReportDrawingFailure("third");
    EXPECT_EQ(IhmDrawingFailureCount(), before + 3);
    EXPECT_EQ(FileText(path), "first\n" + std::string(255, 'x') + "\nthird\n");
    if (before == 0)
    {
        EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37002)}));
    }
    else
    {
        EXPECT_TRUE(Messages().empty());
    }
    IhmReportDrawingFailure("fourth");
    EXPECT_EQ(Messages().size(), before == 0 ? 1u : 0u) << "no second message in the run";
}

TEST_F(DrawingFailureLogTest, AFullLogTakesNoMoreLines)
{
    const std::string path = IhmDrawingFailureLogPath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string full(64 * 1024, 'y');
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << full;
    }
    IhmReportDrawingFailure("one more");
    EXPECT_EQ(FileText(path), full);
}

} // namespace
