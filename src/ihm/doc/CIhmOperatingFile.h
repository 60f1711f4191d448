#pragma once

// The text of the operating file a print job prints after the program documentation: its lines
// as the file holds them, control characters other than the tab shown as a middle dot. The
// job's check and the printout read the file through the same load, so that a file the check
// accepts is the file printed.

#include <string>
#include <vector>

class CIhmOperatingFile
{
public:
    /// Middle dot (Windows-1252) standing for a control character.
    static constexpr char kControlMark = '\xB7';

    /// Reads the file; false, with no line, when it cannot be read (missing, not a regular
    /// file, access denied).
    bool LoadFile(const std::string& path);
    /// The lines of the text: split at line feeds, trailing carriage returns cut; a final line
    /// feed adds no line.
    void SetText(const std::string& text);
    const std::vector<std::string>& GetLines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
