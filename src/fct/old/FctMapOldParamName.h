#pragma once

// The parameters that receive the values a block of the previous controller generation stored
// under its old parameter names.

#include <string>

class CFctBase;

/// The index of the block's parameter that receives the value stored under that name; -1 when
/// none does.
int FctMapOldParamName(const std::string& storedName, const CFctBase& block);
