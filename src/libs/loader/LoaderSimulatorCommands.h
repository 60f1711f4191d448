#pragma once

class CLoaderCommandTable;

/// The simulator targets (FBD and ladder): every command through the shared variables of the
/// simulated controller and the simulator's entry.
void RegisterSimulatorCommands(CLoaderCommandTable& table);
