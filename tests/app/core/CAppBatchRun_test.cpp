// Guards the choice that main makes before any widget exists: /C in either case, anywhere on
// the line, starts a batch run; a path from the root that begins with "/c" is a file, and the
// check leaves the switches as they were.
#include "app/CIhmCommandLineInfo.h"
#include "app/core/CAppBatchRun.h"

#include <gtest/gtest.h>

namespace
{

TEST(BatchRun, OnlyTheSwitchCStartsABatchRun)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        bool batch;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"a project to open", {"Plant.pj9"}, false},
        {"/C with files", {"/C", "a.pj9", "b.pj9"}, true},
        {"-c after other switches", {"/R", "/W", "-c", "a.pj9"}, true},
        {"/C alone", {"/C"}, true},
        {"/C then another switch", {"/C", "a.pj9", "/R"}, true},
        {"a folder named c", {"/c/projects/a.pj9"}, false},
        {"other switches", {"/R", "/W", "a.pj9"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_CommandLineSwitches = {};
        EXPECT_EQ(CAppBatchRun::IsBatchCommandLine(c.arguments), c.batch);
        EXPECT_FALSE(g_CommandLineSwitches.redrawOnCompile);
        EXPECT_FALSE(g_CommandLineSwitches.keepPastedRecords);
    }
}

} // namespace
