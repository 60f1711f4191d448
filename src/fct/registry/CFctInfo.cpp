/*
 * Counts a type's blocks before testing the limit, so a maximum of 2 refuses the third.
 */
#include "fct/registry/CFctInfo.h"

CFctInfo::CFctInfo(u16 type) : m_blockType(type) {}

bool CFctInfo::TakeInstance()
{
    ++instances;
    return rule == kFree || (rule == kLimited && instances <= maximum);
}

void CFctInfo::ReleaseInstance()
{
    if (instances > 0)
    {
        --instances;
    }
}
