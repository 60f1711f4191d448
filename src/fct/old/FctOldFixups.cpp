/*
 * Brings blocks of older files into line with today's types once they are loaded. The entry point
 * at the end picks a conversion by format family and block type, and each conversion changes
 * either programmed values or the pin graphics that show the block. The graphics come from a
 * registered service: with none registered, the value conversions still run and the pin
 * conversions do nothing. No conversion leaves a mark that it ran, so a second pass over a block
 * could divide a value or shift pins again.
 */
#include "fct/old/FctOldFixups.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/old/IFctPinGraphics.h"
#include "shared/SBlocDiagramme.h"

#include <vector>

namespace
{

/// Format minor from which family-3 files hold type-8 blocks in today's form.
constexpr u8 kMinorNewTimer = 20;

// Callers walk a list of their own, so they may delete graphics on the way. It is empty without a
// service, which is why the loops below use the service untested.
std::vector<IFctPinGraphic*> PinGraphics(const CFctBase& block)
{
    IFctPinGraphics* graphics = FctGetPinGraphics();
    return graphics != nullptr ? graphics->FindPinGraphics(block) : std::vector<IFctPinGraphic*>{};
}

/// Removes the graphics of that pin with their links and moves the graphics of the pins after
/// it, up to `last`, one place down.
void RemovePinGraphic(CFctBase& block, u32 kind, u32 removed, u32 last)
{
    for (IFctPinGraphic* pin : PinGraphics(block))
    {
        if (pin->GetPinKind() != kind)
        {
            continue;
        }
        const u32 index = pin->GetPinIndex();
        if (index == removed)
        {
            // The links go first because DeletePinGraphic expects them to be deleted already.
            pin->DeleteLinks();
            FctGetPinGraphics()->DeletePinGraphic(pin);
        }
        else if (index > removed && index <= last)
        {
            // With removed 0 and last 16, index 1 becomes 0 and 16 becomes 15. Each graphic is
            // judged by its own index, so the order of the list does not matter.
            pin->SetPinIndex(index - 1);
        }
    }
}

// Type 83 has no conversion in the switch below and only gets the rebuild.
bool RebuildsPins(u16 type)
{
    return type == 29 || type == 83 || type == 85 || type == 86 || type == 90;
}

} // namespace

void FctFixOldCounter(CFctBase& block)
{
    if (block.GetParamValue(0) != nullptr && block.GetParam(0) == 0)
    {
        block.SetParam(0, 1);
    }
}

void FctFixOldTimer(CFctBase& block)
{
    for (int i = 0; i < 2; ++i)
    {
        SBlocLiensConsigne* links = block.GetSetpointLinks(i);
        if (links != nullptr && links->programmed == 0)
        {
            links->programmed = 1;
        }
    }
}

void FctFixOldTimeSwitchPins(CFctBase& block)
{
    // With 1 as both removed and last index, no other pin is shifted.
    RemovePinGraphic(block, kPinOutput, 1, 1);
}

void FctFixOldInConstPins(CFctBase& block)
{
    for (IFctPinGraphic* pin : PinGraphics(block))
    {
        if (pin->GetPinKind() == kPinOutput && pin->GetPinIndex() == 0)
        {
            pin->SetPinKind(kPinSetpoint);
        }
    }
}

void FctFixOldWordToBitPins(CFctBase& block)
{
    RemovePinGraphic(block, kPinInput, 0, 1);
}

void FctFixOldBitToWordPins(CFctBase& block)
{
    RemovePinGraphic(block, kPinInput, 0, 16);
}

void FctFixOldTotaliserPins(CFctBase& block)
{
    RemovePinGraphic(block, kPinOutput, 1, 2);
}

void FctFixOldParam530(CFctBase& block)
{
    if (block.GetParamValue(1) != nullptr)
    {
        // Integer division drops the last digit: 255 becomes 25, and 9 becomes 0.
        block.SetParam(1, block.GetParam(1) / 10);
    }
}

void FctConvertOldBlockAfterLoad(CFctBase& block, CBaseBuffer& stream)
{
    const u16 type = block.GetType();
    if (stream.GetFormatFamily() != 1)
    {
        if (type == 8 && stream.GetFormatFamily() == 3 && stream.GetFormatMinor() < kMinorNewTimer)
        {
            FctFixOldTimer(block);
        }
        return;
    }
    switch (type)
    {
    case 5:
        FctFixOldCounter(block);
        break;
    case 8:
        FctFixOldTimer(block);
        break;
    case 29:
        FctFixOldTimeSwitchPins(block);
        break;
    case 49:
        FctFixOldInConstPins(block);
        break;
    case 85:
        FctFixOldWordToBitPins(block);
        break;
    case 86:
        FctFixOldBitToWordPins(block);
        break;
    case 90:
        FctFixOldTotaliserPins(block);
        break;
    case 530:
        FctFixOldParam530(block);
        break;
    default:
        break;
    }
    // The rebuild comes after the switch so that it starts from the converted pins.
    if (RebuildsPins(type) && FctGetPinGraphics() != nullptr)
    {
        FctGetPinGraphics()->RebuildPinGraphics(block);
    }
}
