#pragma once

#include <cstdint>

// The fixed head of the settings file "Infos.env" and of the address-book file "PhoneBook.aj9":
// the header text with its NUL, the format version and two words kept at 0; the variable part
// follows at kBodyOffset. Values are little-endian.

namespace SettingsFileLayout
{

inline constexpr char kHeaderText[] = "ORVANEL_J9";
inline constexpr uint32_t kHeaderTextLength = sizeof kHeaderText - 1; ///< without the NUL
inline constexpr uint32_t kVersionOffset = 11;
inline constexpr uint32_t kReserved1Offset = 15;
inline constexpr uint32_t kReserved2Offset = 19;
inline constexpr uint32_t kBodyOffset = 23;

inline constexpr uint32_t kSettingsVersion = 7;
inline constexpr uint32_t kPhoneBookVersion = 2;

static_assert(kVersionOffset == kHeaderTextLength + 1);
static_assert(kReserved1Offset == kVersionOffset + 4);
static_assert(kReserved2Offset == kReserved1Offset + 4);
static_assert(kBodyOffset == kReserved2Offset + 4);

} // namespace SettingsFileLayout
