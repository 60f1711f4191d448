/*
 * Sets up a plain library on the shared averaging and linearisation code: the routine passes it
 * this block's table, and the library object is built on the first call and kept.
 */
#include "blocklibs/00419/Library00419.h"

#include "blocklibs/00419/Tables00419.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"

namespace
{
void Routine()
{
    RunAveragingBlock(Table00419(), true);
}
} // namespace

SLinearisationTable Table00419()
{
    return {48, k419Table};
}

CMetierLibrary& Library00419()
{
    static CMetierPlainLibrary library(LinearisationData({419, 0, 0, 1, {1, 2, 7}, 10, 158}, true),
                                       MetierBuiltInPictures(), &Routine);
    return library;
}
