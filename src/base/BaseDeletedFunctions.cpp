/*
 * Gathers distinct texts and hands them over in one report, through a registered callback or,
 * without one, on standard error. The list and the callbacks are function-local statics that the
 * free functions share. A report takes the entries out of the list, so a second one shows nothing
 * unless texts were added in between.
 */
#include "base/BaseDeletedFunctions.h"

#include "base/BaseTextLookup.h"
#include "platform/AsciiText.h"

#include <algorithm>
#include <iostream>

namespace
{

// Text 38098 "Numéro de bloc" and text 37064, the closing line of the single-function box.
constexpr unsigned kTextBlockNumber = 38098;
constexpr unsigned kTextFunctionDestroyed = 37064;

std::vector<std::string>& DeletedFunctions()
{
    // Built on first use, so a call made during another file's static initialisation finds it
    // ready.
    static std::vector<std::string> g_DeletedFunctions;
    return g_DeletedFunctions;
}

SBaseDeletedFunctionsDisplay& Display()
{
    static SBaseDeletedFunctionsDisplay display;
    return display;
}

} // namespace

void BaseSetDeletedFunctionsDisplay(SBaseDeletedFunctionsDisplay display)
{
    Display() = std::move(display);
}

void BaseAddDeletedFunction(const std::string& text)
{
    std::vector<std::string>& list = DeletedFunctions();
    // The whole text is compared: the same message under another label is a separate entry.
    if (std::find(list.begin(), list.end(), text) == list.end())
    {
        list.push_back(text);
    }
}

const std::vector<std::string>& BaseGetDeletedFunctions()
{
    return DeletedFunctions();
}

void BaseClearDeletedFunctions()
{
    DeletedFunctions().clear();
}

std::string BaseDeletedFunctionText(const std::string& entry, bool showNumbers)
{
    const std::size_t lineFeed = entry.find('\n');
    const std::string_view whole(entry);
    // Without a line feed, substr takes the whole entry as the label and the message stays empty.
    const std::string_view label = TrimBlanks(whole.substr(0, lineFeed));
    const std::string_view message =
        lineFeed == std::string::npos ? std::string_view() : TrimBlanks(whole.substr(lineFeed + 1));
    std::string text(message);
    text += '\n';
    if (showNumbers)
    {
        text += BaseLoadString(kTextBlockNumber);
        text += ' ';
        text += label;
        text += '\n';
    }
    text += BaseLoadString(kTextFunctionDestroyed);
    return text;
}

void BaseReportDeletedFunctions(bool showNumbers)
{
    // The list is taken first: a display that loads again starts from an empty list.
    std::vector<std::string> entries;
    entries.swap(DeletedFunctions());
    if (entries.empty())
    {
        return;
    }
    const SBaseDeletedFunctionsDisplay& display = Display();
    if (entries.size() == 1)
    {
        const std::string text = BaseDeletedFunctionText(entries.front(), showNumbers);
        // Calling an empty std::function would throw std::bad_function_call.
        if (display.showError)
        {
            display.showError(text);
        }
        else
        {
            std::cerr << text << '\n';
        }
        return;
    }
    if (display.showList)
    {
        // The callback gets the entries as stored, label and message still joined by the line
        // feed.
        display.showList(entries, showNumbers);
        return;
    }
    for (const std::string& entry : entries)
    {
        std::cerr << BaseDeletedFunctionText(entry, showNumbers) << '\n';
    }
}
