#pragma once

// What the timer wizard offers and does: five kinds of timer, each with its pictures, the FBD
// block it places (with or without an external setpoint) and the kind it answers in a ladder
// project. In an FBD project the chosen block is made with its frame for the caller.

#include "base/BaseTypes.h"

#include <array>

class CBaseGestObjet;

class CIhmTimerWizardLogic
{
public:
    /// One choice of the radio group.
    struct SChoice
    {
        u32 symbolPicture = 0;
        u32 diagramPicture = 0;
        u16 block = 0;             ///< FBD block without external setpoint
        u16 blockWithSetpoint = 0; ///< FBD block with external setpoint
        u32 ladderKind = 0;        ///< 1 to 5
    };
    static constexpr int kChoices = 5;
    /// The choice of BW, whose block takes no external setpoint.
    static constexpr int kChoiceBw = 1;
    /// The ladder kind answered when the wizard is cancelled.
    static constexpr u32 kLadderKindCancelled = 1;
    /// The text told when the timer block cannot be made.
    static constexpr unsigned kTextBlockNotMade = 41386;

    static const std::array<SChoice, kChoices>& Choices();
    /// The FBD block type of a choice (0 to 4) with or without external setpoint; 0 out of
    /// range.
    static u16 BlockType(int choice, bool externalSetpoint);
    static u32 LadderKind(int choice);
    /// The external-setpoint box is offered for the choice.
    static bool OffersSetpoint(int choice) { return choice != kChoiceBw; }

    /// OK in an FBD project: the timer block of the choice with its compile record and its
    /// frame, the frame added to `result`. False, nothing added, when the block or its frame
    /// cannot be made.
    static bool PlaceFbdTimer(int choice, bool externalSetpoint, CBaseGestObjet& result);
};
