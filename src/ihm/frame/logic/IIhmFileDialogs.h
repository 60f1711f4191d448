#pragma once

#include <string>

/// The file choices of the main frame's file commands; the Qt file dialogs implement it, tests
/// script it.
class IIhmFileDialogs
{
public:
    virtual ~IIhmFileDialogs() = default;
    /// The project file to open; empty when cancelled.
    virtual std::string AskOpenPath() = 0;
    /// The path to save the project under, starting from that name; empty when cancelled.
    virtual std::string AskSavePath(const std::string& suggested) = 0;
    /// Save the changes of that project? 6 yes, 7 no, 2 cancel.
    virtual int AskSaveChanges(const std::string& title) = 0;
};
