/*
 * Turns the identity read from the link into the matching catalogue controller, with a message
 * only when the lookup fails.
 */
#include "dev/DevFindConnectedController.h"

#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/IDevIdentity.h"

namespace
{

constexpr unsigned kTextUnknownController = 37105;
constexpr int kControllerPart = 0;

} // namespace

CDevJ9* DevFindConnectedController(const CDevCatalogue& catalogue, IDevIdentityReader& reader)
{
    const std::unique_ptr<IDevIdentity> identity = reader.ReadIdentity();
    if (identity == nullptr)
    {
        return nullptr;
    }
    // Part 0 is the controller's, so the result is taken as a CDevJ9 without a run-time check.
    auto* controller =
        static_cast<CDevJ9*>(catalogue.FindByReference(*identity, kControllerPart));
    if (controller == nullptr)
    {
        IhmMessageBoxId(kTextUnknownController, MB_OK | MB_ICONERROR);
    }
    return controller;
}
