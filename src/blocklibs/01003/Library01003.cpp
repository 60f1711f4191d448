/*
 * Presents the sun position with elevation and azimuth as a library; its routine checks the
 * controller model, then hands over to the shared RunSunPosition.
 */
#include "blocklibs/01003/Library01003.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "blocklibs/sunposition/SunPosition.h"

namespace
{
// One bit of 2 bytes and five words of 4: 2 + 5 x 4 = 22.
constexpr uint32_t kOperandLength = 22;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1003, 0, 0, 1, {1, 2, 7}, 57, 2700});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeWord)
        .Input("103", kTypeWord)
        .Input("104", kTypeWord)
        .Output("201", kTypeWord)
        .Output("202", kTypeWord)
        .Pictures(7000, 7005);
    return builder.Build();
}

/// On another model the block only steps over its operands.
void Routine()
{
    if (!MetierModelSupported(kMetierFbdControllers))
    {
        g_MetierFunctions.IncIndex(kOperandLength);
        return;
    }
    // Block 1000, with its single output, passes false and makes no model check of its own.
    RunSunPosition(true);
}
} // namespace

CMetierLibrary& Library01003()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
