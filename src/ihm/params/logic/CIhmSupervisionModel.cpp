/*
 * Translates a supervision block's stored first address into a range text and a picture index, and
 * the text back into an address. Each direction has its own table, and a row's position in it is
 * also the picture choice. AddressesOfOthers gathers what the other blocks hold, in the form
 * OfferedRanges takes to leave out occupied ranges. Only the address goes into the record; the
 * picture choice does not.
 */
#include "ihm/params/logic/CIhmSupervisionModel.h"

#include "base/BaseTypes.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "ihm/params/logic/IhmParamLookups.h"

#include <algorithm>

namespace
{

constexpr const char* kAddressKey = "P1_ADRESSE";
constexpr u16 kInputType = 95;
constexpr u16 kOutputType = 96;

struct SRange
{
    const char* text;
    int address;
};

constexpr SRange kInputRanges[CIhmSupervisionModel::kChoices] = {
    {CIhmSupervisionModel::kNoRange, 0}, {"1-8", 1}, {"9-16", 9}, {"17-24", 17}};
constexpr SRange kOutputRanges[CIhmSupervisionModel::kChoices] = {
    {CIhmSupervisionModel::kNoRange, 0}, {"25-32", 25}, {"33-40", 33}, {"41-48", 41}};

const SRange* TableOf(int direction)
{
    return direction == CIhmSupervisionModel::kOutput ? kOutputRanges : kInputRanges;
}

} // namespace

int CIhmSupervisionModel::PositionOf(const std::string& text) const
{
    const SRange* table = TableOf(m_direction);
    for (int i = 0; i < kChoices; ++i)
    {
        if (text == table[i].text)
        {
            return i;
        }
    }
    return -1;
}

void CIhmSupervisionModel::Load(const FCTMET_DES_PARAM& record)
{
    // Both fields are reset first, so nothing from an earlier record survives when the key is
    // absent or the address is not in the table.
    range = kNoRange;
    pictureChoice = 0;
    const std::optional<int> value = IhmParamValue(record, kAddressKey);
    if (!value)
    {
        return;
    }
    const int address = static_cast<s16>(*value);
    const SRange* table = TableOf(m_direction);
    // Row 0 is skipped because the reset above already stands for it. For an output, address 33
    // matches row 2 and gives "33-40" and picture 2.
    for (int i = 1; i < kChoices; ++i)
    {
        if (table[i].address == address)
        {
            range = table[i].text;
            pictureChoice = i;
        }
    }
}

void CIhmSupervisionModel::Store(FCTMET_DES_PARAM& record) const
{
    // The text is looked up in this direction's table only: "25-32" stores 25 for an output but is
    // unknown to an input, which writes nothing.
    const int position = PositionOf(range);
    if (position >= 0)
    {
        IhmParamSetValue(record, kAddressKey, TableOf(m_direction)[position].address);
    }
}

u16 CIhmSupervisionModel::BlockType() const
{
    return m_direction == kOutput ? kOutputType : kInputType;
}

std::vector<std::string> CIhmSupervisionModel::RangeTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < kChoices; ++i)
    {
        texts.emplace_back(TableOf(m_direction)[i].text);
    }
    return texts;
}

std::vector<std::string>
CIhmSupervisionModel::OfferedRanges(const std::vector<int>& heldByOthers) const
{
    // The "?" entry is added without a check, so it stays on offer even when other blocks hold
    // address 0.
    std::vector<std::string> offered{kNoRange};
    const SRange* table = TableOf(m_direction);
    for (int i = 1; i < kChoices; ++i)
    {
        if (std::find(heldByOthers.begin(), heldByOthers.end(), table[i].address) ==
            heldByOthers.end())
        {
            offered.emplace_back(table[i].text);
        }
    }
    return offered;
}

std::vector<int> CIhmSupervisionModel::AddressesOfOthers(CFctGestFonction& graph,
                                                         const CFctBase* edited) const
{
    CBaseGestObjet blocks(false);
    graph.CollectByType(&blocks, BlockType());
    std::vector<int> addresses;
    // GetNext returns the current object and moves the position on, so the continue below cannot
    // stall the loop.
    for (POSITION at = blocks.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(blocks.GetNext(at));
        // The edited block is left out so that its own range stays on offer; a null `edited`
        // leaves out no block.
        if (block == nullptr || block == edited)
        {
            continue;
        }
        const int index = block->FindParamIndex(kAddressKey);
        if (index >= 0)
        {
            // The same signed 16-bit reading as in Load, so that the addresses compare equal to
            // the table's.
            addresses.push_back(static_cast<s16>(block->GetParamForMode(index)));
        }
    }
    return addresses;
}

void CIhmSupervisionModel::UpdatePictureChoice()
{
    // Changing the range does not move the picture by itself; this call brings the two together.
    const int position = PositionOf(range);
    if (position >= 0)
    {
        pictureChoice = position;
    }
}
