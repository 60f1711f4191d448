/*
 * Keeps a project's print settings and moves them between memory and the project file. Both
 * readers fill a temporary object, correct its ranges and only then copy it over this one, so an
 * exception thrown while the record is read leaves the settings as they were. A new field has to
 * be added to SetDefaults, CopyFrom and the comparison, and to WithUnsavedFieldsOf if the record
 * does not hold it.
 */
#include "ihm/doc/CIhmPrintInfo.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "fct/drawing/FctTemplateTokens.h"
#include "ihm/doc/IhmPrintInfoRecord.h"

#include <cmath>

namespace
{

/// The first kind-3 version whose record holds the macro fields.
constexpr u8 kFirstVersionWithMacroFields = 20;
constexpr u8 kFormatFamilyCurrent = 3;

bool IsSheetMode(int mode)
{
    // Mode 3 is not valid, so a plain test for 0 to 4 would let it through.
    return mode == 0 || mode == 1 || mode == 2 || mode == 4;
}

// Compares as int so that the u8 filters and the int areas can share it. Both bounds are valid
// values: with bounds 0 to 2 and fallback 1, a filter of 7 becomes 1 and a filter of 2 stays.
template <typename Value> void KeepWithin(Value& value, int low, int high, Value fallback)
{
    if (static_cast<int>(value) < low || static_cast<int>(value) > high)
    {
        value = fallback;
    }
}

} // namespace

std::string CIhmPrintInfo::ImageTagOpening()
{
    std::string text = IhmLoadString(kFctPictureField);
    // pop_back on an empty string is undefined, hence the test for a text that could not be
    // loaded.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string CIhmPrintInfo::ExtractImageTag(const std::string& text)
{
    const std::string opening = ImageTagOpening();
    // An empty opening would be found at position 0 of any text, so it counts as no tag.
    const std::size_t start = opening.empty() ? std::string::npos : text.find(opening);
    if (start == std::string::npos)
        return {};
    const std::size_t nameStart = start + opening.size();
    const std::size_t close = text.find('}', nameStart);
    if (close == std::string::npos)
        return {};
    // With the opening "{image:", the text "a{image:logo.bmp}b" has its tag at 1, its name at 8
    // and its brace at 16, which gives the 8 characters "logo.bmp".
    return text.substr(nameStart, close - nameStart);
}

CIhmPrintInfo CIhmPrintInfo::WithUnsavedFieldsOf(const CIhmPrintInfo& current)
{
    // The constructor has already set the defaults, so a field the reader does not fill keeps its
    // default.
    CIhmPrintInfo result;
    result.MacroSheets = current.MacroSheets;
    result.PrintProgram = current.PrintProgram;
    result.PrintOperatingFile = current.PrintOperatingFile;
    result.OperatingFilePath = current.OperatingFilePath;
    return result;
}

CIhmPrintInfo::CIhmPrintInfo()
{
    SetType(kTypeCode);
    SetDefaults();
}

void CIhmPrintInfo::SetDefaults()
{
    SupervisionSheets = 1;
    ProgramSheets = 1;
    MacroSheets = 1;
    PrintProgram = true;
    PrintOperatingFile = false;
    OperatingFilePath.clear();
    PrintCover = true;
    PrintDiagram = true;
    PrintSupervision = false;
    PrintTables = true;
    PrintMacros = true;
    ProgramBackground = true;
    SupervisionBackground = true;
    MacroBackground = true;
    ProgramArea = kAreaWhole;
    SupervisionArea = kAreaWhole;
    MacroArea = kAreaWhole;
    LadderTablesAll = false;
    LadderIoFilter = kFilterUsed;
    LadderTextFilter = kFilterUsed;
    LadderOtherFilter = kFilterUsed;
    // The member initialiser leaves the margins at 0; this fill is what gives a new object its
    // one-centimetre margins.
    Margins.fill(kDefaultMargin);
    for (std::string& text : Templates)
    {
        text.clear();
    }
}

bool CIhmPrintInfo::Serialize(CBaseBuffer& stream)
{
    // Storing writes the fields as they are, without a range check; values are corrected on
    // reading.
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        IhmWritePrintInfo(stream, *this);
        return true;
    }
    // Only family 3 looks at the minor version: 19 reads without the macro fields, 20 with them.
    // Any other family reads them whatever its minor version.
    const bool withMacroFields = stream.GetFormatFamily() != kFormatFamilyCurrent ||
                                 stream.GetFormatMinor() >= kFirstVersionWithMacroFields;
    CIhmPrintInfo read = WithUnsavedFieldsOf(*this);
    IhmReadPrintInfo(stream, read, withMacroFields);
    read.ApplyValidRanges();
    CopyFrom(read);
    return true;
}

void CIhmPrintInfo::ReadVersion16(CBaseBuffer& stream)
{
    // Takes the same path through a temporary object as Serialize, so both readers give the same
    // guarantees.
    CIhmPrintInfo read = WithUnsavedFieldsOf(*this);
    IhmReadPrintInfoVersion16(stream, read);
    read.ApplyValidRanges();
    CopyFrom(read);
}

void CIhmPrintInfo::CopyFrom(const CBaseObjet& other)
{
    // An object of another type is ignored without an error and changes nothing.
    if (const auto* info = dynamic_cast<const CIhmPrintInfo*>(&other))
    {
        SupervisionSheets = info->SupervisionSheets;
        ProgramSheets = info->ProgramSheets;
        MacroSheets = info->MacroSheets;
        PrintProgram = info->PrintProgram;
        PrintOperatingFile = info->PrintOperatingFile;
        OperatingFilePath = info->OperatingFilePath;
        PrintCover = info->PrintCover;
        PrintDiagram = info->PrintDiagram;
        PrintSupervision = info->PrintSupervision;
        PrintTables = info->PrintTables;
        PrintMacros = info->PrintMacros;
        ProgramBackground = info->ProgramBackground;
        SupervisionBackground = info->SupervisionBackground;
        MacroBackground = info->MacroBackground;
        ProgramArea = info->ProgramArea;
        SupervisionArea = info->SupervisionArea;
        MacroArea = info->MacroArea;
        LadderTablesAll = info->LadderTablesAll;
        LadderIoFilter = info->LadderIoFilter;
        LadderTextFilter = info->LadderTextFilter;
        LadderOtherFilter = info->LadderOtherFilter;
        Margins = info->Margins;
        Templates = info->Templates;
    }
}

void CIhmPrintInfo::ApplyValidRanges()
{
    // MacroSheets is not checked here because it does not come from the record.
    if (!IsSheetMode(SupervisionSheets))
    {
        SupervisionSheets = 1;
    }
    if (!IsSheetMode(ProgramSheets))
    {
        ProgramSheets = 1;
    }
    KeepWithin(ProgramArea, kAreaVisible, kAreaSelection, kAreaWhole);
    KeepWithin(SupervisionArea, kAreaVisible, kAreaSelection, kAreaWhole);
    KeepWithin(MacroArea, kAreaVisible, kAreaSelection, kAreaWhole);
    KeepWithin(LadderIoFilter, kFilterAll, kFilterNone, kFilterUsed);
    KeepWithin(LadderTextFilter, kFilterAll, kFilterNone, kFilterUsed);
    KeepWithin(LadderOtherFilter, kFilterAll, kFilterNone, kFilterUsed);
    for (double& margin : Margins)
    {
        // NaN compares false with every number, so the sign test alone would let it pass. There is
        // no upper limit on a margin.
        if (!std::isfinite(margin) || margin < 0.0)
        {
            margin = kDefaultMargin;
        }
    }
}

void CIhmPrintInfo::ClearCommReportOptions()
{
    // Neither field is saved, so a later read carries the cleared values over instead of bringing
    // old ones back.
    PrintOperatingFile = false;
    OperatingFilePath.clear();
}

bool CIhmPrintInfo::operator==(const CIhmPrintInfo& other) const
{
    // The unsaved fields count too, and margins are compared exactly, so two objects can differ
    // although their records would be the same.
    return SupervisionSheets == other.SupervisionSheets && ProgramSheets == other.ProgramSheets &&
           MacroSheets == other.MacroSheets && PrintProgram == other.PrintProgram &&
           PrintOperatingFile == other.PrintOperatingFile &&
           OperatingFilePath == other.OperatingFilePath && PrintCover == other.PrintCover &&
           PrintDiagram == other.PrintDiagram && PrintSupervision == other.PrintSupervision &&
           PrintTables == other.PrintTables && PrintMacros == other.PrintMacros &&
           ProgramBackground == other.ProgramBackground &&
           SupervisionBackground == other.SupervisionBackground &&
           MacroBackground == other.MacroBackground && ProgramArea == other.ProgramArea &&
           SupervisionArea == other.SupervisionArea && MacroArea == other.MacroArea &&
           LadderTablesAll == other.LadderTablesAll && LadderIoFilter == other.LadderIoFilter &&
           LadderTextFilter == other.LadderTextFilter &&
           LadderOtherFilter == other.LadderOtherFilter && Margins == other.Margins &&
           Templates == other.Templates;
}
