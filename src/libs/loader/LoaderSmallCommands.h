#pragma once

class CLoaderCommandTable;

/// The commands that belong to no larger family: state, identity, session identity, probe,
/// boot version, and the holding and release of the link.
void RegisterSmallCommands(CLoaderCommandTable& table);
