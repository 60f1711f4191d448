/*
 * Merges the workbench's libraries with a controller's entries by library number, then keeps the
 * ticks and the order of the resulting rows. The constructor makes the rows once; ticking a row
 * that has a library changes the chosen container straight away. Opening and header clicks both
 * end in Sort and share one process-wide state, so a list opens in the order the last one was
 * left. Row numbers are positions in the current order, so a caller must not keep one across a
 * sort.
 */
#include "ihm/doc/CIhmLibraryChoiceLogic.h"

#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "dll/CDllMetier.h"
#include "shared/SListeMetiers.h"

#include <algorithm>
#include <cctype>

namespace
{

constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;
constexpr unsigned kTextUnknown = 36224;

/// The sort of every library list of the process: the column last sorted, the direction shown,
/// and each column's header flag.
struct SSortState
{
    // -1 until a list has been sorted, which SortAtOpening takes as the first opening.
    int column = -1;
    bool descending = false;
    // Each column keeps its own flag while another is sorted, so coming back to a column reverses
    // the direction it last had.
    std::array<bool, CIhmLibraryChoiceLogic::kColumnCount> flags{};
};

SSortState& SortState()
{
    static SSortState state;
    return state;
}

// The entry's version, then the controller software's in brackets: 3 and 1 with software {2, 5}
// give "3.1 (2.5)".
std::string ControllerVersion(const SMetierCible& entry, std::array<u8, 2> software)
{
    return std::to_string(entry.versionA) + "." + std::to_string(entry.versionB) + " (" +
           std::to_string(software[0]) + "." + std::to_string(software[1]) + ")";
}

u16 EntryNumber(const SMetierCible& entry)
{
    // Low byte first: the bytes 44, 1 give 44 + 256 = 300.
    return static_cast<u16>(entry.number[0] | (entry.number[1] << 8));
}

/// Text order, except that runs of digits compare as the numbers they write (9 before 10).
int CompareNatural(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    // The cast matters: isdigit is undefined for a negative char, which an accented letter can be.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    while (i < a.size() && j < b.size())
    {
        if (digit(a[i]) && digit(b[j]))
        {
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && digit(a[endA]))
                ++endA;
            while (endB < b.size() && digit(b[endB]))
                ++endB;
            // Leading zeros write nothing: compare the significant digits, shorter first.
            std::size_t startA = i;
            std::size_t startB = j;
            // Stops one digit short of the end, so that a run of zeros keeps one digit and "000"
            // equals "0".
            while (startA + 1 < endA && a[startA] == '0')
                ++startA;
            while (startB + 1 < endB && b[startB] == '0')
                ++startB;
            // Without leading zeros the longer run is the greater number. Nothing is converted, so
            // a run of any length compares without overflow.
            if (endA - startA != endB - startB)
                return endA - startA < endB - startB ? -1 : 1;
            if (const int c = a.compare(startA, endA - startA, b, startB, endB - startB); c != 0)
                return c < 0 ? -1 : 1;
            // Equal numbers are skipped whole even when written with different lengths, so "1.02"
            // and "1.2" compare equal.
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i == a.size() && j == b.size())
        return 0;
    // The text that ends first comes first: "1.2" before "1.2.1".
    return i == a.size() ? -1 : 1;
}

// Numbers and versions put "1.9" before "1.10"; the other columns compare byte by byte, so
// capitals come before small letters.
int CompareColumn(int column, const std::string& a, const std::string& b)
{
    if (column == CIhmLibraryChoiceLogic::kColumnNumber ||
        column == CIhmLibraryChoiceLogic::kColumnVersion)
        return CompareNatural(a, b);
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

std::vector<SIhmLibraryEntry>
CIhmLibraryChoiceLogic::Entries(const std::vector<CDllMetier*>& libraries)
{
    std::vector<SIhmLibraryEntry> entries;
    for (CDllMetier* library : libraries)
    {
        SIhmLibraryEntry entry;
        entry.library = library;
        entry.name = library->GetName();
        entry.number = library->GetNumber();
        library->GetVersionText(entry.version);
        entry.binaries = library->ListBinaryTargets(nullptr);
        entries.push_back(std::move(entry));
    }
    return entries;
}

CIhmLibraryChoiceLogic::CIhmLibraryChoiceLogic(std::vector<SIhmLibraryEntry> entries,
                                               CBaseGestObjet* chosen,
                                               const SListeMetiersCible* controller,
                                               std::array<u8, 2> controllerSoftware,
                                               bool binariesColumn, bool checkBoxes)
    : m_chosen(chosen), m_binariesColumn(binariesColumn), m_checkBoxes(checkBoxes)
{
    // The controller's entries are worked on in a copy: each one matched is crossed out there.
    std::vector<SMetierCible> remaining;
    // The count must not exceed the entries the list really has; it is not checked here.
    if (controller != nullptr)
        remaining.assign(controller->entries, controller->entries + controller->count);
    for (const SIhmLibraryEntry& entry : entries)
    {
        SRow row;
        row.library = entry.library;
        row.texts[kColumnName] = entry.name;
        row.texts[kColumnNumber] = std::to_string(entry.number);
        row.texts[kColumnVersion] = entry.version;
        // Takes the first entry left with this number. Since matches are crossed out, a second
        // library of the same number keeps its own version text unless the controller lists that
        // number twice.
        const auto held = std::find_if(remaining.begin(), remaining.end(),
                                       [&](const SMetierCible& target)
                                       { return EntryNumber(target) == entry.number; });
        if (held != remaining.end())
        {
            row.texts[kColumnVersion] = ControllerVersion(*held, controllerSoftware);
            // Must come after the version text is made, because erasing invalidates the iterator.
            remaining.erase(held);
        }
        row.texts[kColumnBinaries] = IhmLoadString(entry.binaries ? kTextYes : kTextNo);
        // The ticks start from what the container already holds; without check boxes it is not
        // consulted and no row is ticked.
        row.ticked = checkBoxes && chosen != nullptr && chosen->Find(entry.library) != nullptr;
        m_rows.push_back(std::move(row));
    }
    for (const SMetierCible& target : remaining)
    {
        // Number 0 is no library.
        if (EntryNumber(target) == 0)
            continue;
        // The binaries text stays empty and the library null, so a tick on this row never reaches
        // the container.
        SRow row;
        row.texts[kColumnName] = IhmLoadString(kTextUnknown);
        row.texts[kColumnNumber] = std::to_string(EntryNumber(target));
        row.texts[kColumnVersion] = ControllerVersion(target, controllerSoftware);
        m_rows.push_back(std::move(row));
    }
}

void CIhmLibraryChoiceLogic::SetTicked(int row, bool ticked)
{
    if (!m_checkBoxes || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    SRow& target = m_rows[static_cast<std::size_t>(row)];
    // The tick is kept even when there is no library or container to change.
    target.ticked = ticked;
    if (target.library == nullptr || m_chosen == nullptr)
        return;
    if (ticked)
        m_chosen->Add(target.library);
    else
        m_chosen->Remove(target.library);
}

void CIhmLibraryChoiceLogic::Toggle(int row)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        SetTicked(row, !m_rows[static_cast<std::size_t>(row)].ticked);
}

// The column must be a valid index into the texts; both callers check it first. Rows equal in the
// column keep their previous order in either direction, because the comparison stays strict and
// the sort is stable: sorting by name, then by version, leaves equal versions in name order.
void CIhmLibraryChoiceLogic::Sort(int column, bool descending)
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const SRow& a, const SRow& b)
                     {
                         const int c =
                             CompareColumn(column, a.texts[static_cast<std::size_t>(column)],
                                           b.texts[static_cast<std::size_t>(column)]);
                         return descending ? c > 0 : c < 0;
                     });
}

void CIhmLibraryChoiceLogic::SortAtOpening()
{
    SSortState& state = SortState();
    // The saved column may come from a list that showed the binaries column; a list without it
    // then starts again by name.
    if (state.column < 0 || state.column >= GetDataColumnCount())
    {
        // The first time: by name, ascending; the name's next header click keeps that order.
        state.column = kColumnName;
        state.descending = false;
        state.flags[kColumnName] = true;
    }
    Sort(state.column, state.descending);
}

void CIhmLibraryChoiceLogic::SortByHeader(int column)
{
    if (column < 0 || column >= GetDataColumnCount())
        return;
    SSortState& state = SortState();
    bool& flag = state.flags[static_cast<std::size_t>(column)];
    // The flag is turned before it is used: the first click on a column not sorted before gives
    // descending, the second ascending.
    flag = !flag;
    state.column = column;
    state.descending = flag;
    Sort(column, flag);
}

int CIhmLibraryChoiceLogic::GetSortColumn() const
{
    return SortState().column;
}

bool CIhmLibraryChoiceLogic::IsSortDescending() const
{
    return SortState().descending;
}

void CIhmLibraryChoiceLogic::ResetSortState()
{
    SortState() = SSortState{};
}
