/*
 * Counts each reported drawing failure, warns the user once, and appends the text to a log that
 * stops growing at its limit. The count goes on when the log is full.
 */
#include "ihm/views/IhmDrawingFailureLog.h"

#include "app/IhmMessages.h"
#include "platform/ProgramFolders.h"

#include <filesystem>
#include <fstream>

namespace
{

constexpr unsigned kTextDisplayProblem = 37002;
constexpr std::uintmax_t kLogLimit = 64 * 1024;
unsigned s_failures = 0;

} // namespace

std::string IhmDrawingFailureLogPath()
{
    return ProgramFolders::UserDataFolder() + "drawing-failures.log";
}

void IhmReportDrawingFailure(const std::string& text)
{
    if (s_failures++ == 0)
    {
        IhmMessageBoxId(kTextDisplayProblem, MB_ICONERROR);
    }
    const std::string path = IhmDrawingFailureLogPath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // A missing file sets the error, so the first write goes ahead and creates it. The size is
    // tested before writing: the last line may pass the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size >= kLogLimit)
    {
        return;
    }
    std::ofstream log(path, std::ios::app);
    log << text.substr(0, 255) << '\n';
}

unsigned IhmDrawingFailureCount()
{
    return s_failures;
}
