/*
 * Checks how a ladder element is used in the active diagram and produces the warnings to show.
 * Each check first gathers the element's cells with FctLdCollectCells, which finds them among the
 * element's subscribers and decodes them through the active grid. It then looks at coils,
 * contacts, the cell to the left or a value, and returns 1 when all is well and 0 when it has
 * something to report. Without a grid or without cells the checks pass. The warnings list may be
 * null, in which case the result alone is given.
 */
#include "fct/templates/FctLdChecks.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/IFctLadderCell.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctLadderProject.h"

#include <algorithm>

namespace
{

constexpr u32 kAnyDepth = 0xFFFF;
constexpr u16 kWireBits = 0x0FFF;
constexpr unsigned kTextResetNotConnected = 41004;
constexpr unsigned kTextInputNotConnected = 41005;
constexpr unsigned kTextContactNotUsed = 41016;
constexpr unsigned kTextCoilUsedTwice = 41022;
constexpr s32 kSetCoil = 'S';
constexpr s32 kResetCoil = 'R';
constexpr char kEdgeCoilChar = 18;
// The cast matches the one in FctLdCellText, so the comparison holds whether char is signed or
// not.
constexpr char kStateCoilChar = static_cast<char>(250);

bool IsCoil(const SFctLdCell& cell)
{
    return cell.column == CFctLdDispatcher::kCoilColumn;
}

/// Whether the cell left of it holds an element, and its word.
bool LeftHoldsElement(const CFctLdDispatcher& grid, const SFctLdCell& cell, u16& word)
{
    // The word is handed back even when the cell holds no element, because callers go on to test
    // its wire and link bits.
    word = grid.GetCell(cell.row, cell.column - 1);
    s32 letter = 0;
    u8 number = 0;
    return grid.DecodeCell(cell.row, cell.column - 1, letter, number) != 0;
}

void WarnEveryCell(const std::vector<SFctLdCell>& cells, std::vector<CWarning>* warnings,
                   unsigned textId, bool formatted, bool coilPrefix)
{
    // Without a list no text needs to be loaded or formatted.
    if (warnings == nullptr)
    {
        return;
    }
    for (const SFctLdCell& cell : cells)
    {
        const std::string text = formatted ? IhmFormat(textId, {FctLdCellText(cell, coilPrefix)})
                                           : IhmLoadString(textId);
        warnings->push_back(FctLdMakeWarning(cell, text));
    }
}

} // namespace

// Null when there is no active project, when its diagram is not a ladder one or when that diagram
// has no dispatcher.
CFctLdDispatcher* FctLdActiveGrid()
{
    IFctActiveProject* project = FctGetActiveProject();
    if (project == nullptr)
    {
        return nullptr;
    }
    auto* graph = dynamic_cast<CFctGestFonctionLd*>(project->GetGraphe());
    if (graph == nullptr)
    {
        return nullptr;
    }
    return dynamic_cast<CFctLdDispatcher*>(graph->FindDispatcher());
}

// False means that there is no grid; an element placed nowhere gives true with no cells added. A
// true result therefore also tells the caller that FctLdActiveGrid is not null.
bool FctLdCollectCells(CFctBase& element, std::vector<SFctLdCell>& cells)
{
    const CFctLdDispatcher* grid = FctLdActiveGrid();
    if (grid == nullptr)
    {
        return false;
    }
    CBaseGestObjet subscribers;
    BaseCollectSubscribers(&element, &subscribers, kAnyDepth, kTypeLadderCell);
    for (POSITION position = subscribers.GetHeadPosition(); position != nullptr;)
    {
        const auto* graphic = dynamic_cast<const IFctLadderCell*>(subscribers.GetNext(position));
        // A cell being dragged is not part of the program's grid, so it must not count as a use of
        // the element.
        if (graphic == nullptr || graphic->IsDragCell())
        {
            continue;
        }
        SFctLdCell cell;
        cell.row = graphic->GetRow();
        cell.column = graphic->GetColumn();
        u8 subIndex = 0;
        SLdElementRecord record;
        if (!grid->DecodeCell(cell.row, cell.column, cell.letter, cell.number, &subIndex, &record))
        {
            continue;
        }
        // The index counts from 1, and 0 means no coil variant: index 2 with three coils reads
        // coilChars[1]. The upper bound keeps the read within the record's declared coils.
        if (subIndex != 0 && subIndex <= record.coilCount)
        {
            cell.coilChar = record.coilChars[subIndex - 1];
        }
        cells.push_back(cell);
    }
    return true;
}

// With the prefix, a coil 'S' of letter 'M' gives "SM" followed by the index character; without
// it, "M" and that character.
std::string FctLdCellText(const SFctLdCell& cell, bool withCoilPrefix)
{
    std::string text;
    if (withCoilPrefix && cell.coilChar != 0)
    {
        text += static_cast<char>(cell.coilChar);
    }
    text += static_cast<char>(cell.letter);
    text += FctLdIndexChar(cell.number);
    return text;
}

CWarning FctLdMakeWarning(const SFctLdCell& cell, const std::string& text)
{
    CWarning warning;
    warning.Reset();
    warning.text = text;
    // The column goes in the high byte and the row in the low one: column 5, row 3 gives 0x0503.
    warning.locator = static_cast<s16>(((cell.column & 0xFF) << 8) | (cell.row & 0xFF));
    warning.code1 = static_cast<u8>(cell.letter);
    warning.code2 = cell.number;
    return warning;
}

// One reset coil that is fed is enough for the whole element. When requireSetCoil is not 0, an
// element without a set coil passes too, since there is nothing to reset. Otherwise every cell of
// the element gets a warning, its contacts included.
int FctLdCheckResetConnected(CFctBase& element, int requireSetCoil, std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(element, cells) || cells.empty())
    {
        return 1;
    }
    const CFctLdDispatcher& grid = *FctLdActiveGrid();
    bool connected = false;
    for (const SFctLdCell& cell : cells)
    {
        u16 left = 0;
        // LeftHoldsElement must stay first among the alternatives, as it fills the word that the
        // others test. Here a link in either direction counts as a connection.
        if (IsCoil(cell) && cell.coilChar == kResetCoil &&
            (LeftHoldsElement(grid, cell, left) || (left & kWireBits) == 1 ||
             (left & (IFctLadderGrid::kLinkDown | IFctLadderGrid::kLinkUp)) != 0))
        {
            connected = true;
        }
    }
    const bool hasSetCoil = std::any_of(cells.begin(), cells.end(),
                                        [](const SFctLdCell& cell)
                                        { return IsCoil(cell) && cell.coilChar == kSetCoil; });
    if ((requireSetCoil != 0 && !hasSetCoil) || connected)
    {
        return 1;
    }
    WarnEveryCell(cells, warnings, kTextResetNotConnected, true, false);
    return 0;
}

// Judges each coil of the given character by itself, so one that is fed does not excuse another;
// an element without such a coil passes.
int FctLdCheckInputConnected(CFctBase& element, std::vector<CWarning>* warnings, int coilCharacter)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(element, cells) || cells.empty())
    {
        return 1;
    }
    const CFctLdDispatcher& grid = *FctLdActiveGrid();
    int result = 1;
    for (const SFctLdCell& cell : cells)
    {
        if (!IsCoil(cell) || cell.coilChar != coilCharacter)
        {
            continue;
        }
        u16 left = 0;
        // A link going down from the left cell does not feed this rung: only one coming from
        // the rung above does.
        const bool fed = LeftHoldsElement(grid, cell, left) || (left & kWireBits) == 1 ||
                         (left & IFctLadderGrid::kLinkUp) != 0;
        if (!fed)
        {
            result = 0;
            if (warnings != nullptr)
            {
                warnings->push_back(FctLdMakeWarning(
                    cell, IhmFormat(kTextInputNotConnected, {FctLdCellText(cell, true)})));
            }
        }
    }
    return result;
}

// An element that appears in the coil column but nowhere else is reported, once per coil. Any cell
// outside that column counts as a contact.
int FctLdCheckContactUsed(CFctBase& element, std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(element, cells) || cells.empty())
    {
        return 1;
    }
    std::vector<SFctLdCell> coils;
    bool hasContact = false;
    for (const SFctLdCell& cell : cells)
    {
        if (IsCoil(cell))
        {
            coils.push_back(cell);
        }
        else
        {
            hasContact = true;
        }
    }
    if (hasContact || coils.empty())
    {
        return 1;
    }
    WarnEveryCell(coils, warnings, kTextContactNotUsed, true, false);
    return 0;
}

int FctLdCheckCoilUnique(CFctBase& element, std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(element, cells))
    {
        return 1;
    }
    std::vector<SFctLdCell> work;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(work), IsCoil);
    int result = 1;
    // Each round takes the character of the first coil and splits off all coils that share it. The
    // first coil always joins the group, so the work shrinks and the loop ends. For coils S, R, S
    // the first round warns on both S cells, and the second finds R alone and accepts it.
    while (!work.empty())
    {
        const s32 character = work.front().coilChar;
        std::vector<SFctLdCell> group;
        std::vector<SFctLdCell> rest;
        for (const SFctLdCell& cell : work)
        {
            (cell.coilChar == character ? group : rest).push_back(cell);
        }
        if (group.size() >= 2)
        {
            result = 0;
            for (const SFctLdCell& cell : group)
            {
                if (warnings == nullptr)
                {
                    break;
                }
                // A state or edge coil shows the bare label; a set or reset coil its letter.
                std::string text = FctLdCellText(cell, true);
                // Only leading characters are removed, so a text that starts with 'S' or 'R' keeps
                // its letter.
                text.erase(0, text.find_first_not_of(kEdgeCoilChar));
                text.erase(0, text.find_first_not_of(kStateCoilChar));
                warnings->push_back(FctLdMakeWarning(cell, IhmFormat(kTextCoilUsedTwice, {text})));
            }
        }
        work = std::move(rest);
    }
    return result;
}

// Reads the named value from the parameters or from the setpoints, as isParameter tells, and
// reports 0. An element with no cells passes before its value is read.
int FctLdCheckValueNotZero(CFctBase& element, const char* name, int isParameter,
                           unsigned textNumber, std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(element, cells) || cells.empty())
    {
        return 1;
    }
    s32 value = 0;
    if (isParameter != 0)
    {
        value = element.GetParamForMode(element.FindParamIndex(name));
    }
    else
    {
        value = element.GetSetpointForMode(element.FindSetpointIndex(name));
    }
    if (value != 0)
    {
        return 1;
    }
    // The text is shown as it is loaded, without the element's label; each warning still carries
    // its own cell's position.
    WarnEveryCell(cells, warnings, textNumber, false, false);
    return 0;
}
