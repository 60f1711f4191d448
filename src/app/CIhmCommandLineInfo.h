#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The switches of the command line, which hold for the whole run.
struct SCommandLineSwitches
{
    /// /R: each compilation redraws the document's views, and every block of a diagram shows
    /// its number in the diagram.
    bool redrawOnCompile = false;
    /// /W: every paste into a program view also writes the clipboard record it received to
    /// "J9Buffer.bin".
    bool keepPastedRecords = false;
};

extern SCommandLineSwitches g_CommandLineSwitches;

/// Reads the program's command line: the switch /C makes the files that follow it files to
/// compile in batch, /R and /W set their switches, and the first other file is the project to
/// open. Switches start with '-', or with '/' when no other '/' follows (a path from the root is a
/// file), and are recognised in either case.
class CIhmCommandLineInfo
{
public:
    /// One parameter, without its leading '/' or '-' when it is a switch.
    void ParseParam(std::string_view param, bool isSwitch);
    /// The parameters after the program's name, in order.
    void ParseCommandLine(const std::vector<std::string>& arguments);

    /// True while the parameters that follow are files to compile (after /C).
    bool IsExpectingBatchFile() const { return m_expectBatchFile; }
    /// The files to compile in batch, in order, each a full path: a relative name is taken in
    /// the current folder.
    const std::vector<std::string>& GetBatchFiles() const { return m_batchFiles; }
    /// The project to open at start-up; empty when none is named.
    const std::string& GetFileName() const { return m_fileName; }

    /// The full path of a file named after /C: a relative name is taken in the current folder.
    static std::string BatchFilePath(std::string_view param);

private:
    bool m_expectBatchFile = false;
    std::vector<std::string> m_batchFiles;
    std::string m_fileName;
};
