#include "app/CIhmCommandLineInfo.h"

#include "app/IhmFolders.h"

#include <filesystem>
#include <system_error>

SCommandLineSwitches g_CommandLineSwitches;

void CIhmCommandLineInfo::ParseParam(std::string_view param, bool isSwitch)
{
    if (isSwitch)
    {
        // Any switch ends the list of files to compile; /C starts a new one.
        m_expectBatchFile = false;
        switch (param.empty() ? '\0' : param.front())
        {
        case 'C':
        case 'c':
            m_expectBatchFile = true;
            break;
        case 'W':
        case 'w':
            g_CommandLineSwitches.keepPastedRecords = true;
            break;
        case 'R':
        case 'r':
            g_CommandLineSwitches.redrawOnCompile = true;
            break;
        default:
            break;
        }
        return;
    }
    if (m_expectBatchFile)
    {
        m_batchFiles.push_back(BatchFilePath(param));
        return;
    }
    if (m_fileName.empty())
        m_fileName = param;
}

std::string CIhmCommandLineInfo::BatchFilePath(std::string_view param)
{
    if (IhmIsAbsolutePath(param))
        return std::string(param);
    // The program folder is a read-only install: a name typed in a shell means the file of
    // the folder the shell is in.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        return std::string(param);
    return (current / std::string(param)).string();
}

void CIhmCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
    {
        // A path from the root also starts with '/': a parameter is a switch of that form only
        // when no other '/' follows.
        const bool isSwitch = !argument.empty() &&
                              (argument[0] == '-' ||
                               (argument[0] == '/' && argument.find('/', 1) == std::string::npos));
        ParseParam(isSwitch ? std::string_view(argument).substr(1) : std::string_view(argument),
                   isSwitch);
    }
}
