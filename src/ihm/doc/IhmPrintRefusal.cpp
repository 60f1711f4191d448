/*
 * Decides whether a print job may start and builds the warning when it may not. The checks on the
 * settings come before the one that loads a file, and the first that fails gives the answer.
 */
#include "ihm/doc/IhmPrintRefusal.h"

#include "app/IhmMessages.h"
#include "ihm/doc/CIhmOperatingFile.h"
#include "ihm/doc/CIhmPrintInfo.h"

namespace
{

constexpr unsigned kTextNothingSelected = 37155;
constexpr unsigned kTextPrintSetupMenu = 36061;
constexpr unsigned kTextNoOperatingFile = 41601;
constexpr unsigned kTextUseMenu = 37559;
constexpr unsigned kTextInvalidFile = 37557;
constexpr unsigned kTextChooseOperatingFile = 37558;
constexpr unsigned kTextNoPrintArea = 35861;
constexpr unsigned kTextEmptyTables = 41602;

std::string UseMenu(unsigned text)
{
    // The menu's name is the message's only argument, so the warnings that point to that menu name
    // it alike.
    return IhmFormat(text, {IhmLoadString(kTextPrintSetupMenu)});
}

} // namespace

std::string IhmPrintJobRefusal(const CIhmPrintInfo& settings, CIhmOperatingFile& operatingFile)
{
    // The section switches count only together with PrintProgram: PrintCover alone still leaves
    // nothing selected.
    const bool documentation =
        settings.PrintProgram &&
        (settings.PrintCover || settings.PrintDiagram || settings.PrintMacros ||
         settings.PrintSupervision || settings.PrintTables);
    if (!settings.PrintOperatingFile && !documentation)
        return UseMenu(kTextNothingSelected);
    // A job of documentation alone ends here, with the path untested and operatingFile untouched.
    if (!settings.PrintOperatingFile)
        return {};
    if (settings.OperatingFilePath.empty())
        return IhmLoadString(kTextNoOperatingFile) + "\n" + UseMenu(kTextUseMenu);
    if (!operatingFile.LoadFile(settings.OperatingFilePath))
    {
        return IhmFormat(kTextInvalidFile, {settings.OperatingFilePath}) + "\n" +
               IhmLoadString(kTextChooseOperatingFile) + "\n" + UseMenu(kTextUseMenu);
    }
    return {};
}

std::string IhmNoPrintAreaMessage()
{
    return UseMenu(kTextNoPrintArea);
}

std::string IhmEmptyTablesMessage()
{
    return UseMenu(kTextEmptyTables);
}
