#include "app/core/CAppBatchRun.h"

#include "app/CIhmCommandLineInfo.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "app/core/CAppBatchCompiler.h"
#include "app/core/CAppBatchDialogs.h"
#include "app/core/CAppRuntime.h"
#include "gfx/GfxRegistration.h"

bool CAppBatchRun::IsBatchCommandLine(const std::vector<std::string>& arguments)
{
    // The parse sets the switches; they are set for the run by the run's own parse.
    const SCommandLineSwitches switches = g_CommandLineSwitches;
    CIhmCommandLineInfo info;
    bool batch = false;
    for (const std::string& argument : arguments)
    {
        info.ParseCommandLine({argument});
        batch = batch || info.IsExpectingBatchFile();
    }
    g_CommandLineSwitches = switches;
    return batch;
}

int CAppBatchRun::Run(const std::vector<std::string>& arguments,
                      const CAppBatchCompiler::ViewsMaker& makeViews)
{
    // Nobody reads a box: from the first step on, every message is a line of the log.
    IhmSetBatchMode(true);
    CAppRuntime runtime;
    runtime.ReadProfileAndSettings();
    int status = 1;
    if (runtime.LoadAllLibraries())
    {
        GfxRegisterWithModel();
        CAppBatchDialogs dialogs;
        runtime.LoadBlockLibraries(dialogs);
        if (runtime.LoadCatalogue())
        {
            runtime.RegisterBlockTypes();
            CIhmCommandLineInfo commandLine;
            commandLine.ParseCommandLine(arguments);
            CAppBatchCompiler compiler(runtime.GetCatalogue(), g_AppSettings.userFolder, makeViews);
            status = compiler.Run(commandLine.GetBatchFiles());
            runtime.WriteBack();
        }
    }
    runtime.Release();
    runtime.UnloadLibraries();
    // A settings or address-book file that could not be written is a failure as well.
    return status == 0 && !IhmBatchFailureLogged() ? 0 : 1;
}
