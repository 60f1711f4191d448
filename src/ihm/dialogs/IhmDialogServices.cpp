/*
 * Keeps one help callback and one splash-hiding callback in function-local statics, built on first
 * use; each is tested before the call, because calling an empty std::function throws.
 */
#include "ihm/dialogs/IhmDialogServices.h"

#include <utility>

namespace {

IhmHelpService& HelpService()
{
    static IhmHelpService service;
    return service;
}

IhmSplashHider& SplashHider()
{
    static IhmSplashHider hider;
    return hider;
}

} // namespace

void IhmSetHelpService(IhmHelpService service)
{
    HelpService() = std::move(service);
}

bool IhmShowHelp(u32 topic)
{
    if (!HelpService())
        return false;
    HelpService()(topic);
    return true;
}

void IhmSetSplashHider(IhmSplashHider hider)
{
    SplashHider() = std::move(hider);
}

void IhmHideSplash()
{
    if (SplashHider())
        SplashHider()();
}
