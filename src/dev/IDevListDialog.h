#pragma once

// The modal list dialog that the checks and the installers show: a title, an explanatory text,
// the listed items and, when asked, a question answered by OK or Cancel. The program's dialog,
// or a fake in tests. Texts are Windows-1252 bytes.

#include <string>
#include <vector>

class IDevListDialog
{
public:
    virtual ~IDevListDialog() = default;

    /// Shows the list until the user closes it. With a question (not empty), answers true for
    /// OK and false for Cancel; without one, answers true.
    virtual bool ShowList(const std::string& title, const std::string& text,
                          const std::vector<std::string>& items, const std::string& question) = 0;
};
