/*
 * Keeps the process's one handler in a function-local static, made on first use, so a report can
 * come even during static initialisation. ReportRunnerFailure returns only when a handler is
 * installed.
 */
#include "RunnerFailure.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{

RunnerFailureHandler& Handler()
{
    static RunnerFailureHandler handler;
    return handler;
}

} // namespace

void SetRunnerFailureHandler(RunnerFailureHandler handler)
{
    Handler() = std::move(handler);
}

void ReportRunnerFailure(const std::string& message)
{
    if (Handler())
    {
        Handler()(message);
        return;
    }
    std::fprintf(stderr, "headless runner: %s\n", message.c_str());
    std::abort();
}
