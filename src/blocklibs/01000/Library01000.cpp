/*
 * Presents the sun position with azimuth alone as a library: a data record with four inputs and
 * one output, and a routine that leaves the calculation to the shared RunSunPosition.
 */
#include "blocklibs/01000/Library01000.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/sunposition/SunPosition.h"

namespace
{
std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1000, 1, 0, 1, {1, 2, 7}, 56, 2700});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeWord)
        .Input("103", kTypeWord)
        .Input("104", kTypeWord)
        .Output("201", kTypeWord)
        .Pictures(7000, 7005);
    return builder.Build();
}

void Routine()
{
    // Block 1003, which has two outputs, passes true.
    RunSunPosition(false);
}
} // namespace

CMetierLibrary& Library01000()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
