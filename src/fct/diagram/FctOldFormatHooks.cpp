/*
 * Keeps two replaceable reader functions and forwards old-format link records and graphs to them.
 * Each sits in a function-local static, so a setter can run at any point of start-up. While a
 * reader is empty, the matching call returns false and leaves its arguments untouched.
 */
#include "fct/diagram/FctOldFormatHooks.h"

#include <utility>

namespace
{

FctOldLadderTextLinkReader& LinkReader()
{
    static FctOldLadderTextLinkReader reader;
    return reader;
}

FctOldGraphReader& GraphReader()
{
    static FctOldGraphReader reader;
    return reader;
}

} // namespace

void FctSetOldLadderTextLinkReader(FctOldLadderTextLinkReader reader)
{
    LinkReader() = std::move(reader);
}

void FctSetOldGraphReader(FctOldGraphReader reader)
{
    GraphReader() = std::move(reader);
}

bool FctApplyOldLadderTextLink(CFctGestFonction& manager, const CFctLien& record)
{
    if (!LinkReader())
    {
        return false;
    }
    LinkReader()(manager, record);
    return true;
}

bool FctReadOldGraph(CFctGraphe& graph, CBaseBuffer& stream)
{
    if (!GraphReader())
    {
        return false;
    }
    // True says that a reader was called; the reader returns nothing, so its own outcome is not
    // reported here.
    GraphReader()(graph, stream);
    return true;
}
