#pragma once

// The project's print settings, saved in the project file: what the documentation prints, the
// sheet modes and areas of the views, the ladder table filters, the margins and the header and
// footer templates (language-neutral tokens). The pagination state of a running job is
// `CIhmPrintPagination`'s.

#include "base/CBaseObjet.h"

#include <array>
#include <string>

class CIhmPrintInfo : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x2000000a;
    /// One centimetre in inches, the default of every margin.
    static constexpr double kDefaultMargin = 0.39370078740157477;
    /// Sheet modes: free, one, two or four sheets.
    static constexpr int kSheetsFree = 0;
    /// Print areas.
    static constexpr int kAreaVisible = 0;
    static constexpr int kAreaWhole = 1;
    static constexpr int kAreaSelection = 2;
    /// Ladder table filters.
    static constexpr u8 kFilterAll = 0;
    static constexpr u8 kFilterUsed = 1;
    static constexpr u8 kFilterNone = 2;

    CIhmPrintInfo();

    /// Storing: the object header, then the record of today's files. Reading: skips the
    /// object header and reads the record of the stream's version (kind 3 up to version 19
    /// lacks the three macro fields); fields the record lacks or holds out of range take
    /// their defaults, the fields that are not saved keep their values. A record that ends
    /// early throws the stream's error and changes nothing.
    bool Serialize(CBaseBuffer& stream) override;
    /// Reads the record of a version-16 project file: no cover switch, no macro fields, and
    /// templates holding the field names of their language, turned into tokens.
    void ReadVersion16(CBaseBuffer& stream);
    void CopyFrom(const CBaseObjet& other) override;

    /// The opening of a picture tag as the user reads it ("{image:" in English): the picture
    /// field's name without its closing brace.
    static std::string ImageTagOpening();
    /// The file name inside the first picture tag of a template in the user's language, empty
    /// when it holds no complete tag.
    static std::string ExtractImageTag(const std::string& text);

    /// Every field back to its default.
    void SetDefaults();
    /// Out-of-range values of a record read become their defaults: sheet modes outside 0, 1, 2
    /// and 4, areas and filters outside 0-2, and non-finite or negative margins.
    void ApplyValidRanges();
    /// The communication-report options off (the controller has no communication module).
    void ClearCommReportOptions();

    bool operator==(const CIhmPrintInfo& other) const;

    // Saved settings, in the record's order where they are saved.
    int SupervisionSheets = 1;       ///< 1, 2, 4 sheets or 0 free
    int ProgramSheets = 1;           ///< the FBD diagram's sheet mode
    int MacroSheets = 1;             ///< not saved: ProgramSheets at every job
    bool PrintProgram = true;        ///< not saved: the program documentation
    bool PrintOperatingFile = false; ///< not saved
    std::string OperatingFilePath;   ///< not saved
    bool PrintCover = true;
    bool PrintDiagram = true;
    bool PrintSupervision = false;
    bool PrintTables = true;
    bool PrintMacros = true;
    bool ProgramBackground = true;
    bool SupervisionBackground = true;
    bool MacroBackground = true;
    int ProgramArea = kAreaWhole;     ///< saved as a byte
    int SupervisionArea = kAreaWhole; ///< saved as a byte
    int MacroArea = kAreaWhole;       ///< saved as a byte
    bool LadderTablesAll = false;
    u8 LadderIoFilter = kFilterUsed;
    u8 LadderTextFilter = kFilterUsed;
    u8 LadderOtherFilter = kFilterUsed;
    std::array<double, 4> Margins{}; ///< left, top, right, bottom, in inches
    /// Header left, centre, right, then footer left, centre, right.
    std::array<std::string, 6> Templates;

private:
    /// Defaults, with the fields that are not saved taken from the current settings: what a
    /// record is read into.
    static CIhmPrintInfo WithUnsavedFieldsOf(const CIhmPrintInfo& current);
};
