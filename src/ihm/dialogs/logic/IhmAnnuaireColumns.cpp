/*
 * Builds the titles and widths of an address-book list, and the cell texts of its entries, from
 * one bit mask. A single table of columns drives both, which keeps titles and cells in the same
 * order. For the cells, a shared template walks the table and asks a lambda, one per kind of
 * entry, for the text of each set bit. Titles are counted per table row but cells per bit.
 */
#include "ihm/dialogs/logic/IhmAnnuaireColumns.h"

#include "app/IhmMessages.h"
#include "ihm/commmodule/CBaseDestinataire.h"
#include "ihm/commmodule/CBaseStation.h"

namespace {

/// One column of the table: the bits that show it, titles, widths.
struct SColumnRow
{
    // Two bits may share one title: either of them is enough to show the column.
    std::uint32_t bits;
    unsigned longTitle;
    unsigned shortTitle;
    int longWidth;
    int shortWidth;
};

constexpr std::uint32_t kBitSmsServer = 0x80;
constexpr unsigned kTextName = 41404;
constexpr unsigned kTextAll = 34264; // "Toutes"

// In display order, after the name column.
constexpr SColumnRow kColumns[] = {
    {0x2, 41405, 41405, 90, 90},
    {0x8000, 41531, 41530, 90, 70},
    {0x4000, 41502, 41502, 60, 60},
    {0x4 | 0x400, 41532, 41529, 78, 30},
    {0x8 | 0x200, 41535, 41425, 85, 30},
    {0x10, 41533, 41424, 95, 30},
    {0x20, 41412, 41412, 90, 90},
    {0x800, 41440, 41440, 130, 130},
    {0x1000, 41534, 41409, 93, 40},
    {0x40, 41410, 41410, 90, 90},
    {0x2000, 41449, 41449, 60, 60},
    {0x80, 41411, 41411, 110, 110},
    {0x100, 41420, 41420, 100, 100},
};

std::string Mark(bool set)
{
    return set ? "X" : "";
}

/// The cells of one entry: the name, then each column's cells in order, each answered by the
/// entry's own cell function for its bit.
template <class CellText> std::vector<std::string> Cells(const std::string& name, std::uint32_t mask, CellText cellText)
{
    // The name goes in first to line up with the title that IhmAnnuaireColumns puts first.
    std::vector<std::string> cells{name};
    for (const SColumnRow& column : kColumns) {
        // Tries the bits from lowest to highest; shifting out of bit 31 gives 0 and ends the loop.
        // In a column with two bits the lower one is answered first, so 0x8 comes before 0x200.
        for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
            if ((column.bits & bit) != 0 && (mask & bit) != 0)
                cells.push_back(cellText(bit));
        }
    }
    return cells;
}

} // namespace

std::vector<SIhmAnnuaireColumn> IhmAnnuaireColumns(std::uint32_t mask, int mode)
{
    const bool shortForm = mode == 1;
    std::vector<SIhmAnnuaireColumn> columns{
        {IhmLoadString(kTextName), (mask & kBitSmsServer) != 0 ? 125 : 100}};
    for (const SColumnRow& column : kColumns) {
        // Any common bit keeps the row, and the row adds one title: masks 0x4, 0x400 and 0x404
        // each show the attempts column once.
        if ((mask & column.bits) == 0)
            continue;
        columns.push_back({IhmLoadString(shortForm ? column.shortTitle : column.longTitle),
                           shortForm ? column.shortWidth : column.longWidth});
    }
    return columns;
}

std::vector<std::string> IhmAnnuaireCells(const CBaseDestinataire& entry, std::uint32_t mask)
{
    const bool ack = entry.ackAllowed != 0;
    auto recipient = [&](std::uint32_t bit) -> std::string {
        switch (bit) {
        case 0x2:
            return entry.address;
        case 0x8000:
            // A type outside the three known ones still gives a visible text, so the cell is not
            // mistaken for an empty one.
            switch (entry.recipientType) {
            case CBaseDestinataire::kTypeAlarmUnit: return IhmLoadString(41523);
            case CBaseDestinataire::kTypeMobilePhone: return IhmLoadString(41524);
            case CBaseDestinataire::kTypeEmail: return IhmLoadString(41525);
            default: return "???";
            }
        case 0x400: // the attempts count stored first, then its copy: both hold one value
        case 0x4:
            return std::to_string(entry.attempts);
        case 0x8:
            // The program's acknowledgement flag is the second copy of "allowed", kept equal.
            return ack ? Mark(true) : IhmLoadString(41436);
        case 0x200:
            return Mark(ack);
        case 0x10:
            // The delay shows only when acknowledgement is allowed and the mask also has 0x8 or
            // 0x200. With mask 0x10 alone the cell is blank, even for a delay of 30.
            return ack && (mask & (0x200 | 0x8)) != 0 ? std::to_string(entry.ackDelay) : "";
        case 0x20:
            // Any right other than read or modify falls through to text 38049.
            return entry.accessRight == CBaseDestinataire::kAccessRead     ? IhmLoadString(41447)
                   : entry.accessRight == CBaseDestinataire::kAccessModify ? IhmLoadString(36371)
                                                                           : IhmLoadString(38049);
        case 0x800:
            // 5 is the value IhmAnnuaireControlRightFor returns for this same text; every other
            // value shows text 41442.
            return entry.controlRight == 5 ? IhmLoadString(kTextAll) : IhmLoadString(41442);
        case 0x1000:
            return Mark(entry.variableModify != 0);
        case 0x40:
            return entry.address;
        default:
            // The empty text is still pushed as a cell, which keeps the later cells under their
            // own titles.
            return {}; // the station columns stay empty for a recipient
        }
    };
    return Cells(entry.name, mask, recipient);
}

std::vector<std::string> IhmAnnuaireCells(const CBaseStation& entry, std::uint32_t mask)
{
    auto station = [&](std::uint32_t bit) -> std::string {
        switch (bit) {
        // Both address bits give the same text, as they do for a recipient, so a mask with 0x42
        // shows the address twice.
        case 0x2:
        case 0x40:
            return entry.address;
        case 0x4000:
            return entry.modem.GetDisplayName();
        case 0x2000:
            return entry.pinCode;
        case 0x80:
            return entry.smsServerNumber;
        case 0x100:
            return entry.emailBySmsNumber;
        default:
            return {}; // the recipient columns stay empty for a station
        }
    };
    return Cells(entry.name, mask, station);
}

std::uint32_t IhmAnnuaireControlRightFor(const std::string& chosenText)
{
    // An exact comparison with the loaded string: the chosen text must be the one that kTextAll
    // yields, since any difference in spelling or language gives 4.
    return chosenText == IhmLoadString(kTextAll) ? 5u : 4u;
}
