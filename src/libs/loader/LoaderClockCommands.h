#pragma once

class CLoaderCommandTable;

/// Run and stop, clock, summer-time rule, drift, languages and firmware on the controller.
void RegisterClockCommands(CLoaderCommandTable& table);
