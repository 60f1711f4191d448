#pragma once

// The functions a load had to remove (a block whose type or library is missing, a supervision
// block that is not a function of the program): one text per function, its label, a line feed
// and the message, reported to the user once the load is over. The message box and the list
// dialog belong to the user interface, which registers them here.

#include <functional>
#include <string>
#include <vector>

/// How the report reaches the user.
struct SBaseDeletedFunctionsDisplay
{
    /// One function removed: an error message box with this text.
    std::function<void(const std::string& text)> showError;
    /// Two or more: the removed-functions dialog, given every entry and whether block numbers
    /// are shown.
    std::function<void(const std::vector<std::string>& entries, bool showNumbers)> showList;
};

/// Registers the display; an empty member writes the report to the standard error instead.
void BaseSetDeletedFunctionsDisplay(SBaseDeletedFunctionsDisplay display);

/// Appends the text (label, line feed, message) unless the list holds it already.
void BaseAddDeletedFunction(const std::string& text);
/// The texts gathered since the last report.
const std::vector<std::string>& BaseGetDeletedFunctions();
/// Empties the list without a report.
void BaseClearDeletedFunctions();
/// Nothing when the list is empty. One entry: an error box with the message, a line feed, then
/// when numbers are shown text 38098, a blank, the label and a line feed, and text 37064. Two
/// or more: the list dialog. The list is emptied afterwards.
void BaseReportDeletedFunctions(bool showNumbers);

/// The text of the single-function box, as BaseReportDeletedFunctions shows it.
std::string BaseDeletedFunctionText(const std::string& entry, bool showNumbers);
