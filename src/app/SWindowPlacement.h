#pragma once

#include <cstddef>
#include <cstdint>

/// A window's placement as the settings file (the main window) and the project file (a program
/// frame) store it: 44 bytes, each field a little-endian 32-bit value in this order.
struct SWindowPlacement
{
    static constexpr uint32_t kSize = 44;
    static constexpr uint32_t kShowNormal = 1;
    static constexpr uint32_t kShowMinimized = 2;
    static constexpr uint32_t kShowMaximized = 3;

    uint32_t length = kSize;
    uint32_t flags = 0;
    uint32_t showCommand = kShowNormal;
    int32_t minimizedX = -1;
    int32_t minimizedY = -1;
    int32_t maximizedX = -1;
    int32_t maximizedY = -1;
    int32_t normalLeft = 4;
    int32_t normalTop = 9;
    int32_t normalRight = 594;
    int32_t normalBottom = 594;

    bool operator==(const SWindowPlacement&) const = default;
};

static_assert(sizeof(SWindowPlacement) == SWindowPlacement::kSize);
static_assert(offsetof(SWindowPlacement, showCommand) == 8);
static_assert(offsetof(SWindowPlacement, minimizedX) == 12);
static_assert(offsetof(SWindowPlacement, maximizedX) == 20);
static_assert(offsetof(SWindowPlacement, normalLeft) == 28);
static_assert(offsetof(SWindowPlacement, normalBottom) == 40);
