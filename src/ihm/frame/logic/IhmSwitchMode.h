#pragma once

#include <cstdint>

class IIhmFrameProject;
class IIhmModeFrame;

/// The working mode a mode command asks: 32811 edition (3), 32812 simulation (2), 32813
/// monitoring (1); any other command edition.
int IhmModeOfCommand(uint32_t commandId);

/// The main frame's mode command: the project (null: none) switches, then the mode buttons
/// and the simulation bar show the mode it is in. 1 when the command was carried out, 0 when
/// it was refused (an import document asked for a live mode, or the current live mode could
/// not be left); a run that fails to start leaves the project in edition and counts as done.
int IhmSwitchMode(uint32_t commandId, IIhmFrameProject* project, IIhmModeFrame& frame);
