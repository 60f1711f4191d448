#pragma once

#include "app/core/CAppBatchCompiler.h"

#include <string>
#include <vector>

/// The program run with /C: the start-up steps a compile needs, in the workbench's order and
/// without any window (settings and language, run-time libraries with the simulators, block
/// libraries, catalogue, block-type registry), the batch compile of the files, and the
/// shut-down in its order. Every message goes to the batch log from the first step on.
class CAppBatchRun
{
public:
    /// True when the parameters (after the program's name) hold the switch /C in either case.
    static bool IsBatchCommandLine(const std::vector<std::string>& arguments);

    /// The whole run; the process exit status (non-zero when start-up or any file failed).
    /// `makeViews` gives each project views that keep its sheets (see CAppBatchCompiler).
    static int Run(const std::vector<std::string>& arguments,
                   const CAppBatchCompiler::ViewsMaker& makeViews);
};
