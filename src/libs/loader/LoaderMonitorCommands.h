#pragma once

class CLoaderCommandTable;

/// Monitoring on the controller: start and stop, parameter and value reads, changed values,
/// forcing, keys and the front panel.
void RegisterMonitorCommands(CLoaderCommandTable& table);
