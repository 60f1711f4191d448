#pragma once

// Enters the built-in block classes into the block factory by type number, family by family;
// the block-type registry then finds each type's class through the factory. Called once at
// start-up, before the registry registers the types.

/// The logic gates, the Boolean block, the set/reset memory and the toggle relay.
void FctRegisterLogicBlockClasses();
/// The inputs, outputs, constants, front-panel keys, status, backlight and supervision blocks.
void FctRegisterInputOutputBlockClasses();
/// The FBD timers.
void FctRegisterTimerBlockClasses();
/// The sequential-function-chart steps.
void FctRegisterStepBlockClasses();
/// The comparison, arithmetic, cam, archive and word blocks.
void FctRegisterWordBlockClasses();
/// The FBD counters, totalisers and hour meter.
void FctRegisterCounterBlockClasses();
/// The FBD time switch and the ladder clock.
void FctRegisterTimeProgramBlockClasses();
/// The FBD display and text blocks and the ladder text element.
void FctRegisterDisplayBlockClasses();
/// The FBD and ladder message blocks of the communication module.
void FctRegisterMessageBlockClasses();
/// The ladder grid and the ladder elements.
void FctRegisterLadderBlockClasses();
/// Every family above.
void FctRegisterBuiltInBlockClasses();
