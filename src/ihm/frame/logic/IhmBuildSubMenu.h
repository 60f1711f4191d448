#pragma once

#include "ihm/frame/logic/SMenuNode.h"
#include "ihm/frame/logic/SMenuState.h"

/// Builds a sub-menu and the sub-menus it holds from their tables, keeping the rows whose
/// condition passes in that situation.
SMenuNode IhmBuildSubMenu(uint32_t number, uint32_t textId, const SMenuState& state);

/// Grays the remote front-panel and business-function list entries of the built controller
/// menu in monitoring and simulation.
void IhmGrayControllerMenu(SMenuNode& controller, uint32_t mode);
