#pragma once

// What the print configuration reads from a document's print settings, which controls it
// shows and enables, what it checks on OK and what it writes back; also the page margins in
// hundredths of a millimetre and the start name of the operating-file chooser.

#include "base/BaseTypes.h"

#include <array>
#include <string>

class CIhmPrintInfo;

/// The dialog's controls as values. Areas and ladder choices are radio indexes.
struct SIhmPrintConfigFields
{
    bool program = false;
    bool operatingFile = false;
    std::string operatingFilePath;
    bool cover = false;
    bool editWindow = false;
    bool supervisionWindow = false;
    bool editBackground = false;
    bool supervisionBackground = false;
    bool summary = false;
    bool macros = false;
    int ladderCustom = 0; ///< 0 "Tout", 1 "Personnalisé"
    int ladderIo = 0;     ///< 0 all, 1 used, 2 none
    int ladderText = 0;
    int ladderOther = 0;
    int editArea = 1; ///< 0 "Tout", 1 "Portion visible", 2 "Sélection"
    int supervisionArea = 1;
    int thirdArea = 1;  ///< no control: passes through
    int editSheets = 1; ///< item data: 1, 2, 4 sheets or 0 free
    int supervisionSheets = 1;
};

/// Which controls are shown and enabled for the fields.
struct SIhmPrintConfigEnables
{
    bool programToggleVisible = true;
    bool operatingFileVisible = true; ///< toggle 8629, path, browse button and frame
    bool macrosVisible = true;
    bool cover = false;
    bool editWindow = false;
    bool supervisionWindow = false;
    bool summary = false;
    bool editArea = false;       ///< group 1089 and its radios
    bool editBackground = false; ///< 1086 and label 1094
    bool editSheets = false;
    bool supervision = false; ///< its group, radios, background, label and sheets
    bool operatingFilePath = false;
    bool ladderAllOrCustom = false;
    bool ladderGroups = false;

    bool operator==(const SIhmPrintConfigEnables&) const = default;
};

class CIhmPrintConfigModel
{
public:
    struct SSheetItem
    {
        u32 textId;
        int sheets;
    };
    static constexpr std::array<SSheetItem, 4> kSheetItems = {
        {{36074, 1}, {36075, 2}, {36076, 4}, {36077, 0}}};

    CIhmPrintConfigModel(bool ladder, bool hasCommModule, bool macrosLocked);

    bool IsLadder() const { return m_ladder; }
    /// The settings as the dialog shows them; without settings the fields as constructed.
    SIhmPrintConfigFields Load(const CIhmPrintInfo* info) const;
    SIhmPrintConfigEnables Enables(const SIhmPrintConfigFields& fields) const;
    /// The program rule's forced value: without communication module the program is printed.
    void ApplyProgramRule(SIhmPrintConfigFields& fields) const;

    static int AreaIndex(int stored);
    static int AreaValue(int index);
    /// The list position of a sheet value, -1 when none holds it.
    static int SheetPosition(int sheets);

    /// OK: 0 when the fields can be stored, else shows the error (37558, or 37557 and 37558 for
    /// a file that is not a readable regular file) and returns its text number.
    u32 Validate(const SIhmPrintConfigFields& fields) const;
    void Store(const SIhmPrintConfigFields& fields, CIhmPrintInfo& info) const;

    /// Margins in inches to and from the page setup's hundredths of a millimetre, rounded to the
    /// nearest so that a margin comes back unchanged.
    static int ToHundredthsOfMm(double inches);
    static double FromHundredthsOfMm(int hundredths);

    /// Where the operating-file chooser starts: the folder of the current file, else the user
    /// folder and the document's name up to its last ".nj8", else the user folder; each with
    /// "*.txt". `userFolder` ends with '/'.
    static std::string BrowseStartName(const std::string& currentPath,
                                       const std::string& documentPath,
                                       const std::string& userFolder);

private:
    bool m_ladder;
    bool m_hasCommModule;
    bool m_macrosLocked;
};
