#pragma once

#include "ihm/frame/logic/SPopupRow.h"

#include <span>

/// Codes of the menu-bar sub-menus a pop-up borrows.
enum EPopupBorrowed : uint32_t
{
    kBorrowWiringMode = 1,
    kBorrowWiringKind = 2,
    kBorrowGrid = 4,
    kBorrowZoom = 11,
    kBorrowBackground = 12,
    kBorrowOrder = 13,
    kBorrowAlign = 14,
    kBorrowSpaceOut = 15,
};

/// The rows of a context pop-up kind (3, 5-10, 16-21); empty for an unknown kind.
std::span<const SPopupRow> IhmFindPopup(uint32_t kind);
