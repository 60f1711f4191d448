#pragma once

// What the rebuild choice asks after a program was read back from a controller: rebuild the
// diagram automatically, or from a project file the user names, which must exist.

#include "ihm/doc/SIhmDialogCheck.h"

#include <cstddef>
#include <string>

class CIhmRebuildChoiceLogic
{
public:
    static constexpr int kChoiceAutomatic = 0;
    static constexpr int kChoiceFromFile = 1;
    /// The longest path the question shows whole.
    static constexpr std::size_t kShownPathLength = 64;

    /// `path`: the project file the workbench expected, empty when none was found.
    explicit CIhmRebuildChoiceLogic(std::string path) : m_path(std::move(path)) {}

    /// 36113 with 36118 (no file found) or 36117 with the path shortened to 64 characters.
    std::string GetQuestion() const;
    /// OK: with the file choice the path must name an existing file (37556 otherwise).
    SIhmDialogCheck Check(int choice, const std::string& path) const;

private:
    std::string m_path;
};

/// The path shortened to at most `maximum` characters as recent-file lists do: the root kept,
/// the leading folders replaced by "...", the file name always kept whole.
std::string IhmAbbreviatePath(const std::string& path, std::size_t maximum);
