#pragma once

// What the page of the supervision input and output blocks keeps: the range of eight addresses
// the block stands for ("P1_ADRESSE"), chosen among the ranges no other block of the same type
// holds, and the standard picture that goes with each range.

#include "base/BaseTypes.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <string>
#include <vector>

class CFctBase;
class CFctGestFonction;

class CIhmSupervisionModel
{
public:
    static constexpr int kInput = 0;
    static constexpr int kOutput = 1;
    /// "?", then three ranges, in list and picture order.
    static constexpr int kChoices = 4;
    static constexpr const char* kNoRange = "?";

    /// `direction`: kInput for the supervision input block, kOutput for the output block.
    explicit CIhmSupervisionModel(int direction) : m_direction(direction) {}

    /// "P1_ADRESSE" as a signed 16-bit number gives the range and the picture choice; any value
    /// but the direction's four gives "?" and 0.
    void Load(const FCTMET_DES_PARAM& record);
    /// "P1_ADRESSE" = the range's first address ("?" 0); nothing when the record lacks the name
    /// or the range is none of the four.
    void Store(FCTMET_DES_PARAM& record) const;

    /// The block type of the direction: 95 inputs, 96 outputs.
    u16 BlockType() const;
    /// The range texts of the direction, in order, "?" first.
    std::vector<std::string> RangeTexts() const;
    /// "?" and the ranges whose first address no other block holds (`heldByOthers`), in order.
    std::vector<std::string> OfferedRanges(const std::vector<int>& heldByOthers) const;
    /// The addresses that the other blocks of the direction's type in the program (inside macros
    /// too) hold, in the document's mode (live values outside edition).
    std::vector<int> AddressesOfOthers(CFctGestFonction& graph, const CFctBase* edited) const;
    /// OK: the picture choice follows the range ("?" 0, then 1, 2, 3); another text keeps it.
    void UpdatePictureChoice();

    std::string range = kNoRange;
    int pictureChoice = 0;

private:
    /// The range's position in the direction's table, -1 for none.
    int PositionOf(const std::string& text) const;

    int m_direction;
};
