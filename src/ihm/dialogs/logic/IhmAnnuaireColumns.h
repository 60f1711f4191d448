#pragma once

// The columns of an address-book list and the texts of its cells, chosen by the book's column
// mask: the name column always first, then one column per set bit (or pair of bits) in a fixed
// order. Mode 1 gives the short titles and narrow widths, other modes the long, two-line titles.

#include <cstdint>
#include <string>
#include <vector>

class CBaseDestinataire;
class CBaseStation;

struct SIhmAnnuaireColumn
{
    std::string title;
    int width = 0; ///< pixels
};

std::vector<SIhmAnnuaireColumn> IhmAnnuaireColumns(std::uint32_t mask, int mode);
/// One text per cell, in column order; a pair of bits of one column both set give two cells.
std::vector<std::string> IhmAnnuaireCells(const CBaseDestinataire& entry, std::uint32_t mask);
std::vector<std::string> IhmAnnuaireCells(const CBaseStation& entry, std::uint32_t mask);

/// The control right the list writes into the entry when an edit of that column ends: 5 for
/// "Toutes", 4 for any other choice.
std::uint32_t IhmAnnuaireControlRightFor(const std::string& chosenText);
