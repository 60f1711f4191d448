#pragma once

// What the block-library list shows and edits: one row per library (name, number, version,
// whether it has controller binaries), merged with the list of a connected controller (its
// version on the library's row, a row of its own for a library the workbench lacks), ticks that
// add to and remove from the chosen container at once, and a sort by column that the lists of
// the whole process keep from one opening to the next. Numbers and versions sort as numbers.

#include "base/BaseTypes.h"

#include <array>
#include <string>
#include <vector>

class CBaseGestObjet;
class CBaseObjet;
class CDllMetier;
struct SListeMetiersCible;

/// A library as the list shows it.
struct SIhmLibraryEntry
{
    CBaseObjet* library = nullptr; ///< what the chosen container holds
    std::string name;
    u16 number = 0;
    std::string version; ///< the library's own version text
    bool binaries = false;
};

class CIhmLibraryChoiceLogic
{
public:
    /// The data columns, in their order on screen.
    enum EColumn
    {
        kColumnName,
        kColumnNumber,
        kColumnVersion,
        kColumnBinaries,
        kColumnCount
    };

    struct SRow
    {
        std::array<std::string, kColumnCount> texts;
        CBaseObjet* library = nullptr; ///< null on the row of a library the workbench lacks
        bool ticked = false;
    };

    /// The entries of block libraries.
    static std::vector<SIhmLibraryEntry> Entries(const std::vector<CDllMetier*>& libraries);

    /// `chosen` may be null without check boxes; `controller` (null: none) is the controller's
    /// list with `controllerSoftware`, the controller software version (identity bytes 59, 60).
    CIhmLibraryChoiceLogic(std::vector<SIhmLibraryEntry> entries, CBaseGestObjet* chosen,
                           const SListeMetiersCible* controller,
                           std::array<u8, 2> controllerSoftware, bool binariesColumn,
                           bool checkBoxes);

    bool HasCheckBoxes() const { return m_checkBoxes; }
    /// The data columns shown: the binaries column only when asked.
    int GetDataColumnCount() const { return m_binariesColumn ? kColumnCount : kColumnBinaries; }
    /// The rows in their order on screen.
    const std::vector<SRow>& GetRows() const { return m_rows; }

    /// A row ticked or not: a row with a library adds it to the chosen container or removes it.
    void SetTicked(int row, bool ticked);
    /// A double-click, or a click on the check column: toggles the tick (with check boxes).
    void Toggle(int row);

    /// The sort as the list opens: the first time ever by name ascending, later as last shown.
    void SortAtOpening();
    /// A header click on a data column: toggles its flag and sorts, descending when it is set.
    void SortByHeader(int column);
    int GetSortColumn() const;
    bool IsSortDescending() const;
    /// Forgets the sort state of the process (tests).
    static void ResetSortState();

private:
    void Sort(int column, bool descending);

    std::vector<SRow> m_rows;
    CBaseGestObjet* m_chosen;
    bool m_binariesColumn;
    bool m_checkBoxes;
};
