#pragma once

// The pictures built into a library's module from its picture file (tools/gen_block_pictures.py),
// by picture number.

#include "shared/SMetierPicture.h"

#include <span>

std::span<const SMetierPicture> MetierBuiltInPictures();
