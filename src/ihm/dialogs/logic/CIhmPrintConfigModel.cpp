/*
 * Converts a document's print settings into dialog fields and back, and derives from the fields
 * which controls are usable. Load fills the fields, Enables is computed from their current values,
 * Validate checks the operating file, and Store writes the settings. Three flags fixed at
 * construction (ladder, communication module, locked macros) bend the rules in these steps. The
 * static helpers translate areas, sheet counts, margins and the chooser's start name without using
 * any object state.
 */
#include "ihm/dialogs/logic/CIhmPrintConfigModel.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr u32 kTextSelectFile = 37558;
constexpr u32 kTextFileNotValid = 37557;
constexpr double kHundredthsOfMmPerInch = 2540.0;

/// A regular file that can be read. Opening it for writing, as a check, would refuse a file on
/// a read-only medium or one open elsewhere.
bool IsReadableFile(const std::string& path)
{
    struct stat status
    {
    };
    return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(path.c_str(), R_OK) == 0;
}

} // namespace

CIhmPrintConfigModel::CIhmPrintConfigModel(bool ladder, bool hasCommModule, bool macrosLocked)
    : m_ladder(ladder), m_hasCommModule(hasCommModule), m_macrosLocked(macrosLocked)
{
}

// A stored value that is neither whole nor selection shows as index 1, the visible portion.
// AreaValue is the counterpart, so Store rewrites such a value as kAreaVisible.
int CIhmPrintConfigModel::AreaIndex(int stored)
{
    if (stored == CIhmPrintInfo::kAreaWhole)
        return 0;
    if (stored == CIhmPrintInfo::kAreaSelection)
        return 2;
    return 1;
}

int CIhmPrintConfigModel::AreaValue(int index)
{
    if (index == 0)
        return CIhmPrintInfo::kAreaWhole;
    if (index == 2)
        return CIhmPrintInfo::kAreaSelection;
    return CIhmPrintInfo::kAreaVisible;
}

// Maps a sheet count to its place in kSheetItems: 4 gives position 2, 0 (free) gives 3, and 3
// gives -1.
int CIhmPrintConfigModel::SheetPosition(int sheets)
{
    for (size_t i = 0; i < kSheetItems.size(); ++i)
    {
        if (kSheetItems[i].sheets == sheets)
            return static_cast<int>(i);
    }
    return -1;
}

SIhmPrintConfigFields CIhmPrintConfigModel::Load(const CIhmPrintInfo* info) const
{
    SIhmPrintConfigFields fields;
    if (info != nullptr)
    {
        fields.supervisionSheets = info->SupervisionSheets;
        // A ladder program has no sheets to choose: its list shows "Libre".
        fields.editSheets = m_ladder ? CIhmPrintInfo::kSheetsFree : info->ProgramSheets;
        fields.program = info->PrintProgram;
        fields.operatingFile = info->PrintOperatingFile;
        fields.operatingFilePath = info->OperatingFilePath;
        fields.cover = info->PrintCover;
        fields.editWindow = info->PrintDiagram;
        fields.supervisionWindow = info->PrintSupervision;
        fields.summary = info->PrintTables;
        fields.macros = info->PrintMacros;
        fields.editBackground = info->ProgramBackground;
        fields.supervisionBackground = info->SupervisionBackground;
        fields.editArea = AreaIndex(info->ProgramArea);
        fields.supervisionArea = AreaIndex(info->SupervisionArea);
        fields.thirdArea = AreaIndex(info->MacroArea);
        fields.ladderCustom = info->LadderTablesAll ? 0 : 1;
        fields.ladderIo = info->LadderIoFilter;
        fields.ladderText = info->LadderTextFilter;
        fields.ladderOther = info->LadderOtherFilter;
    }
    // These two rules come after the copy, so they override the stored settings and also apply to
    // the default fields when `info` is null.
    if (m_macrosLocked)
        fields.macros = false;
    ApplyProgramRule(fields);
    return fields;
}

void CIhmPrintConfigModel::ApplyProgramRule(SIhmPrintConfigFields& fields) const
{
    if (!m_hasCommModule)
        fields.program = true;
}

SIhmPrintConfigEnables CIhmPrintConfigModel::Enables(const SIhmPrintConfigFields& fields) const
{
    SIhmPrintConfigEnables enables;
    // The program rule is applied again here, so the result holds even for fields that did not go
    // through ApplyProgramRule.
    const bool program = fields.program || !m_hasCommModule;
    enables.programToggleVisible = m_hasCommModule;
    enables.operatingFileVisible = m_hasCommModule;
    enables.macrosVisible = !m_ladder && !m_macrosLocked;
    enables.cover = program;
    enables.editWindow = program;
    enables.supervisionWindow = program;
    enables.summary = program;
    enables.editArea = program && fields.editWindow;
    // Edit window and macros share the background and sheet controls. With the edit window off and
    // macros on, the background is enabled while the area stays disabled.
    enables.editBackground = program && (fields.editWindow || fields.macros);
    enables.editSheets = enables.editBackground && !m_ladder;
    enables.supervision = program && fields.supervisionWindow;
    enables.operatingFilePath = fields.operatingFile;
    enables.ladderAllOrCustom = fields.summary;
    // The ladder filters matter only for a customised summary in a ladder program, so all four
    // conditions must hold.
    enables.ladderGroups = m_ladder && fields.ladderCustom == 1 && program && fields.summary;
    return enables;
}

u32 CIhmPrintConfigModel::Validate(const SIhmPrintConfigFields& fields) const
{
    // Without communication module the operating file cannot be chosen: it is not checked.
    if (!m_hasCommModule || !fields.operatingFile)
        return 0;
    // Tested before readability, because an empty path also fails IsReadableFile and would then be
    // reported as an invalid file with a blank name.
    if (fields.operatingFilePath.empty())
    {
        IhmMessageBoxId(kTextSelectFile, MB_OK);
        return kTextSelectFile;
    }
    if (!IsReadableFile(fields.operatingFilePath))
    {
        // The message joins both texts, the file complaint and the request to select one, but only
        // the first one's number is returned.
        IhmMessageBox(IhmFormat(kTextFileNotValid, {fields.operatingFilePath.c_str()}) + "\n" +
                          IhmLoadString(kTextSelectFile),
                      MB_OK);
        return kTextFileNotValid;
    }
    return 0;
}

// Writes every field without checking it, so Validate has to come first. The forced values are
// worked out again here: without a communication module the program is always printed and the
// operating file never is.
void CIhmPrintConfigModel::Store(const SIhmPrintConfigFields& fields, CIhmPrintInfo& info) const
{
    info.PrintProgram = fields.program || !m_hasCommModule;
    // A flag whose controls were hidden is never left on to block a later OK.
    info.PrintOperatingFile = m_hasCommModule && fields.operatingFile;
    info.OperatingFilePath = fields.operatingFilePath;
    info.PrintCover = fields.cover;
    info.PrintDiagram = fields.editWindow;
    info.PrintSupervision = fields.supervisionWindow;
    info.PrintTables = fields.summary;
    info.PrintMacros = fields.macros;
    info.ProgramBackground = fields.editBackground;
    info.SupervisionBackground = fields.supervisionBackground;
    info.ProgramArea = AreaValue(fields.editArea);
    info.SupervisionArea = AreaValue(fields.supervisionArea);
    info.MacroArea = AreaValue(fields.thirdArea);
    info.LadderTablesAll = fields.ladderCustom == 0;
    // The ladder filters are radio indexes from 0 to 2, so narrowing them to u8 loses nothing.
    info.LadderIoFilter = static_cast<u8>(fields.ladderIo);
    info.LadderTextFilter = static_cast<u8>(fields.ladderText);
    info.LadderOtherFilter = static_cast<u8>(fields.ladderOther);
    info.SupervisionSheets = fields.supervisionSheets;
    // Matches Load, which shows a ladder program as free whatever was stored.
    info.ProgramSheets = m_ladder ? CIhmPrintInfo::kSheetsFree : fields.editSheets;
}

// 0.39 inch is 990.6 and becomes 991. Converting 991 back and forth gives 991 again, whereas
// truncation could lose a unit when the floating-point product falls just below it.
int CIhmPrintConfigModel::ToHundredthsOfMm(double inches)
{
    return static_cast<int>(std::lround(inches * kHundredthsOfMmPerInch));
}

double CIhmPrintConfigModel::FromHundredthsOfMm(int hundredths)
{
    return hundredths / kHundredthsOfMmPerInch;
}

std::string CIhmPrintConfigModel::BrowseStartName(const std::string& currentPath,
                                                  const std::string& documentPath,
                                                  const std::string& userFolder)
{
    if (IsReadableFile(currentPath))
        return currentPath.substr(0, currentPath.rfind('/') + 1) + "*.txt";
    if (IsReadableFile(documentPath))
    {
        const std::string name = documentPath.substr(documentPath.rfind('/') + 1);
        const size_t extension = name.rfind(".nj8");
        // A document "/work/demo.nj8" with user folder "/home/u/" gives "/home/u/demo*.txt". The
        // extension match is case-sensitive; a name without it falls through to the plain user
        // folder.
        if (extension != std::string::npos)
            return userFolder + name.substr(0, extension) + "*.txt";
    }
    return userFolder + "*.txt";
}
