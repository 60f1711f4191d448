/*
 * Maps a parameter name stored by an old block to an index in today's block. A name the block
 * still knows wins; otherwise the block type picks a fixed index or the parameter that matches the
 * retention pattern.
 */
#include "fct/old/FctMapOldParamName.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctParamLookup.h"

namespace
{

constexpr const char* kRetentionPattern = "RECUP_COUPURE_SECT";

/// Type 82 gained a parameter in front: every old parameter moved on by one, the last
/// (index 51) onto the new first place.
constexpr u16 kTypeRotated = 82;
constexpr int kRotatedLast = 51;

bool Contains(const std::string& name, const char* part)
{
    return name.find(part) != std::string::npos;
}

int ByType(const std::string& name, const CFctBase& block)
{
    // A lambda, so the pattern search runs only for the types and names that need it.
    const auto retention = [&block] { return FctFindParamByPattern(kRetentionPattern, block); };
    switch (block.GetType())
    {
    case 33:
    case 34:
    case 36:
    case 60:
        return name == "P1" ? 0 : -1;
    case 35:
    case 37:
    case 38:
    case 61:
        // For these types an unknown name, whatever it is, goes to the first parameter.
        return 0;
    case kTypeRotated:
        // Substring tests, P1 first, so "P10" also gives 1. The indexes already allow for the
        // parameter added in front.
        return Contains(name, "P1") ? 1 : Contains(name, "P2") ? 2 : -1;
    case 340:
    case 580:
        return name == "P2_RESET" ? retention() : -1;
    case 530:
        return name == "P8_INIT" ? retention() : -1;
    case 590:
        return name == "P2" || name == "P2_RESET" ? retention() : -1;
    case 5:
    case 6:
    case 8:
    case 10:
    case 24:
    case 30:
    case 83:
    case 550:
        return retention();
    case 64030:
        return name == "P1" ? retention() : -1;
    case 64040:
        return name == "P1_PERIODE" ? 0 : name == "P2_REPRISE" ? retention() : -1;
    default:
        return -1;
    }
}

} // namespace

int FctMapOldParamName(const std::string& storedName, const CFctBase& block)
{
    const int exact = block.FindParamIndex(storedName);
    if (exact >= 0)
    {
        if (block.GetType() == kTypeRotated)
        {
            // Index 0 becomes 1 and 50 becomes 51, while 51 wraps to 0.
            return exact == kRotatedLast ? 0 : exact + 1;
        }
        return exact;
    }
    return ByType(storedName, block);
}
