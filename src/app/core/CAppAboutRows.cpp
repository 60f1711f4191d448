/*
 * Builds the About box's list of name and version pairs. Collect appends to one vector: the
 * libraries through the getters they share as CDllBase, the catalogue and the program from plain
 * numbers, then the firmware from the files that were listed. The two firmware helpers keep the
 * newest file by the version bytes each file object reports; they pass over files that report
 * none, so they may add no row. AsShown then turns the finished list round for display.
 */
#include "app/core/CAppAboutRows.h"

#include "app/IhmMessages.h"
#include "dev/CDevBinaire.h"
#include "dev/CDevBinaireCible.h"
#include "dev/CDevBinaireN7Com.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC45.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/CDllDC4C.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "platform/ProgramFolders.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace
{

/// "Catalogue (%s)"
constexpr unsigned kTextCatalogue = 34312;
constexpr unsigned kTextLd = 38147;
constexpr unsigned kTextFbd = 38148;
constexpr unsigned kTextCommModule = 38222;
constexpr const char* kCatalogueFile = "J9dc15_ctlg.tj9";
constexpr const char* kProgramName = "FabriumWorkbenchJ9";
/// The digit of a controller firmware file's name that tells its program language.
constexpr int kDigitFbd = 2;
constexpr int kDigitLd = 1;

// Formats two to four numbers; a format with fewer conversions ignores the trailing zeros. The
// buffer fits the longest dotted result exactly: four ints of 11 characters, three dots and the
// NUL make 48.
std::string Printed(const char* format, int a, int b, int c = 0, int d = 0)
{
    char text[48];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

std::string NameOf(const CDllBase& library)
{
    std::string name;
    library.GetFileName(name);
    return name;
}

std::string VersionOf(const CDllBase& library)
{
    std::string version;
    library.GetVersionText(version);
    return version;
}

/// The program's file name as it was started; the installed name when it cannot be read.
std::string ProgramName()
{
    const std::string path = ProgramFolders::ProgramFilePath();
    // A path without a slash is taken whole; "/opt/j9/bench" gives "bench".
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? kProgramName : name;
}

} // namespace

// The pointers go to global wrapper objects, so the caller must not delete them.
std::vector<const CDllBase*> CAppAboutRows::RuntimeLibraries()
{
    return {&g_DllModLog, &g_DllCompiler,   &g_DllMonitor, &g_DllInterf, &g_DllSimuFbd,
            &g_DllSimuLd, &g_DllDecompiler, &g_DllLoader,  &g_DllComm};
}

std::vector<SAppAboutRow>
CAppAboutRows::Collect(const CDllGestMetier& blockLibraries,
                       const std::vector<const CDllBase*>& runtimeLibraries, u16 catalogueMajor,
                       u16 catalogueMinor)
{
    std::vector<SAppAboutRow> rows;
    // GetNext returns the element and also moves the position on, which is why the loop has no
    // step of its own. Elements that are not a CDllMetier give no row.
    for (POSITION at = blockLibraries.GetHeadPosition(); at != nullptr;)
    {
        if (const auto* library = dynamic_cast<const CDllMetier*>(blockLibraries.GetNext(at)))
            rows.push_back({NameOf(*library), VersionOf(*library)});
    }
    for (const CDllBase* library : runtimeLibraries)
        rows.push_back({NameOf(*library), VersionOf(*library)});
    rows.push_back({IhmFormat(kTextCatalogue, {kCatalogueFile}),
                    Printed("%d.%d", catalogueMajor, catalogueMinor)});
    rows.push_back({ProgramName(), Printed("%d.%d.%d.%d", kProgramVersion[0], kProgramVersion[1],
                                           kProgramVersion[2], kProgramVersion[3])});
    AddControllerFirmware(rows, kDigitFbd, kTextFbd);
    AddControllerFirmware(rows, kDigitLd, kTextLd);
    AddCommModuleFirmware(rows);
    return rows;
}

std::vector<SAppAboutRow> CAppAboutRows::AsShown(std::vector<SAppAboutRow> inserted)
{
    std::reverse(inserted.begin(), inserted.end());
    return inserted;
}

// Adds one row per hardware family for the program language that the digit stands for in the file
// name.
void CAppAboutRows::AddControllerFirmware(std::vector<SAppAboutRow>& rows, int languageDigit,
                                          unsigned kindTextId)
{
    char pattern[64];
    std::snprintf(pattern, sizeof pattern, "J9DC??_?_??_?_%d_??????????.bj9", languageDigit);
    // Owns the file objects that the entries of `newest` point to, so it must live until the rows
    // are written.
    std::vector<std::unique_ptr<CDevBinaireCible>> files;
    CDevBinaire::ListSortedByName(files, CDevBinaire::FirmwareFolder(), pattern);

    // Per family in the order the names first show it: the greatest second version byte, the
    // later name on a tie. A file whose family or version cannot be read gives nothing.
    struct SNewest
    {
        u8 family;
        const CDevBinaireCible* file;
        u8 a;
        u8 b;
    };
    std::vector<SNewest> newest;
    for (const auto& file : files)
    {
        u8 family = 0;
        u8 a = 0;
        u8 b = 0;
        if (!file->GetFamilyFromName(family) || !file->ReadVersionBytes(a, b))
            continue;
        // A known family is overwritten in its own slot, so the row order stays that of first
        // appearance. The list is sorted by name, so accepting an equal byte lets the later name
        // win: with 3.04, 3.07 and 3.07 the third file is kept.
        auto known =
            std::find_if(newest.begin(), newest.end(),
                         [family](const SNewest& entry) { return entry.family == family; });
        if (known == newest.end())
            newest.push_back({family, file.get(), a, b});
        else if (b >= known->b)
            *known = {family, file.get(), a, b};
    }
    const std::string kind = IhmLoadString(kindTextId);
    // The second byte is padded to two digits, so bytes 2 and 5 are shown as "2.05".
    for (const SNewest& entry : newest)
        rows.push_back(
            {entry.file->GetFileName() + " (" + kind + ")", Printed("%d.%02d", entry.a, entry.b)});
}

void CAppAboutRows::AddCommModuleFirmware(std::vector<SAppAboutRow>& rows)
{
    std::vector<std::unique_ptr<CDevBinaireN7Com>> files;
    DevListCommModuleFirmware(files);
    const CDevBinaireN7Com* newest = nullptr;
    std::array<u8, 3> greatest{};
    for (const auto& file : files)
    {
        std::array<u8, 3> version{};
        if (!file->ReadVersionBytes(version[0], version[1], version[2]))
            continue;
        // Arrays compare byte by byte from the first, so 2.00.00 beats 1.09.30. On equal versions
        // the file listed later replaces the earlier one.
        if (newest == nullptr || version >= greatest)
        {
            newest = file.get();
            greatest = version;
        }
    }
    // Without a single readable version there is no row at all, rather than one with an empty
    // version.
    if (newest != nullptr)
        rows.push_back({newest->GetFileName() + " (" + IhmLoadString(kTextCommModule) + ")",
                        Printed("%d.%02d.%02d", greatest[0], greatest[1], greatest[2])});
}
