/*
 * Supplies a table and a data record to the shared averaging routine, RunAveragingBlock.
 */
#include "blocklibs/01010/Library01010.h"

#include "blocklibs/01010/Tables01010.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"

namespace
{
void Routine()
{
    RunAveragingBlock(Table01010(), false);
}
} // namespace

SLinearisationTable Table01010()
{
    // Entry 0 answers average 37, so the last, 971, answers 1008.
    return {37, k1010Table};
}

CMetierLibrary& Library01010()
{
    static CMetierPlainLibrary library(LinearisationData({1010, 0, 0, 1, {1, 2, 7}, 10, 156}, true),
                                       MetierBuiltInPictures(), &Routine);
    return library;
}
