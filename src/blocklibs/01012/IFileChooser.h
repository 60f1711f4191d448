#pragma once

// How block 1012's page asks for its table file: the open-file dialog of the user interface,
// or a test's scripted answers.

#include <string>

class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    /// The path chosen; false when the user cancelled.
    virtual bool ChooseFile(std::string& path) = 0;
};
