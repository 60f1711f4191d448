/*
 * Maps a timer choice to the block type or ladder kind it stands for, and builds the FBD block
 * when asked. One constant table drives the lookups, indexed by the choice, so its row order must
 * match the order of the choices.
 */
#include "ihm/views/wizards/CIhmTimerWizardLogic.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxFonction.h"

const std::array<CIhmTimerWizardLogic::SChoice, CIhmTimerWizardLogic::kChoices>&
CIhmTimerWizardLogic::Choices()
{
    static const std::array<SChoice, kChoices> choices{{
        {180, 4122, 6, 91, 1},   // A-C
        {183, 4125, 26, 26, 2},  // BW
        {168, 4123, 8, 92, 3},   // Li/L
        {4037, 4124, 24, 93, 4}, // B/H
        {4089, 4126, 90, 94, 5}, // totaliser
    }};
    return choices;
}

u16 CIhmTimerWizardLogic::BlockType(int choice, bool externalSetpoint)
{
    if (choice < 0 || choice >= kChoices)
    {
        return 0;
    }
    const SChoice& row = Choices()[choice];
    return externalSetpoint ? row.blockWithSetpoint : row.block;
}

u32 CIhmTimerWizardLogic::LadderKind(int choice)
{
    // An index out of range answers the cancelled kind, which has the same value 1 as the first
    // choice.
    return choice >= 0 && choice < kChoices ? Choices()[choice].ladderKind : kLadderKindCancelled;
}

bool CIhmTimerWizardLogic::PlaceFbdTimer(int choice, bool externalSetpoint, CBaseGestObjet& result)
{
    const u16 type = BlockType(choice, externalSetpoint);
    // Type 0 marks a choice out of range, and no block is requested for it.
    CFctBase* block = type != 0 ? FctNewBlock(type) : nullptr;
    if (block == nullptr)
    {
        return false;
    }
    block->AllocBlocDiagramme();
    CGfxFonction* frame = block->CreateGraphics();
    if (frame == nullptr)
    {
        // Without a frame the block could not be handed to the caller, so it is deleted here.
        block->DeleteWithGraphics();
        return false;
    }
    result.Add(frame);
    return true;
}
