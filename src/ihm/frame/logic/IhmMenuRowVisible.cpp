#include "ihm/frame/logic/IhmMenuRowVisible.h"

namespace
{

constexpr uint32_t kKindGroup = 0xFF00;
constexpr uint32_t kModeGroup = 0xF0000;
constexpr uint32_t kLanguageGroup = 0xF000000;
constexpr uint32_t kCommExtensionBit = 0x10000000;

uint32_t DocumentBit(SMenuState::EDocument document)
{
    switch (document)
    {
    case SMenuState::EDocument::None:
        return 0x1;
    case SMenuState::EDocument::Project:
        return 0x2;
    case SMenuState::EDocument::FrontPanel:
        return 0x4;
    case SMenuState::EDocument::Import:
        return 0x8;
    }
    return 0;
}

/// The bits of the object-kind group that stand for a view type; any kind without a bit of its
/// own (no view at all among them) matches any bit of the group.
uint32_t KindBits(uint32_t objectKind)
{
    switch (objectKind)
    {
    case 0x10000001: // FBD program view
    case 0x10000040:
        return 0x100; // ladder program view
    case 0x10000004:
        return 0x200; // front panel
    case 0x10000002:
        return 0x400; // supervision view
    case 0x10000100:
        return 0x800; // ladder parameters view
    case 0x10000200:
        return 0x1000; // ladder texts view
    case 0x10000080:
        return 0x2000; // ladder front panel
    case 0x10004000:
        return 0x4000; // macro view
    default:
        return kKindGroup;
    }
}

/// An unknown mode or language has no bit, so rows that test the group are dropped for it.
uint32_t ModeBits(uint32_t mode)
{
    switch (mode)
    {
    case 0:
        return kModeGroup;
    case 1:
        return 0x20000;
    case 2:
        return 0x40000;
    case 3:
        return 0x10000;
    default:
        return 0;
    }
}

uint32_t LanguageBits(const SMenuState& state)
{
    if (state.document == SMenuState::EDocument::None)
        return kLanguageGroup;
    switch (state.language)
    {
    case 1:
        return 0x1000000;
    case 2:
        return 0x2000000;
    default:
        return 0;
    }
}

} // namespace

bool IhmMenuRowVisible(uint32_t mask, const SMenuState& state)
{
    if ((mask & DocumentBit(state.document)) == 0)
        return false;
    if ((mask & KindBits(state.objectKind)) == 0)
        return false;
    if ((mask & ModeBits(state.mode)) == 0)
        return false;
    if ((mask & LanguageBits(state)) == 0)
        return false;
    if ((mask & kCommExtensionBit) != 0)
        return state.document != SMenuState::EDocument::None && state.commExtension;
    return true;
}

bool IhmPopupRowVisible(uint32_t rowCondition, uint32_t callerCondition)
{
    if (rowCondition == 0)
        return true;
    const uint32_t callerTop = callerCondition & 0xF0000000;
    const bool topHeld = (rowCondition & callerTop) == callerTop;
    const bool lowShared = (rowCondition & callerCondition & 0x0FFFFFFF) != 0;
    return topHeld && lowShared;
}
