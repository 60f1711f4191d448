#pragma once

// The characters a user may type into the controller's LCD texts: a typed character is taken
// to its code in the OEM code page 437 (a fixed table, whatever the host's locale), then looked
// up in the extended table (text pages) or the restricted one (message pages), which give the
// LCD code or 0 for a character the LCD cannot show.

#include <cstdint>

/// The code page 437 code of a Unicode character, 0 when it has none.
std::uint8_t IhmUnicodeToOem(char32_t c);
/// The LCD code of an OEM code, 0 when refused.
std::uint8_t IhmOemToLcd(std::uint8_t oem, bool extended);
/// Both steps.
std::uint8_t IhmUnicodeToLcd(char32_t c, bool extended);

/// The LCD-font edit's filter: control codes 0-30 pass unchanged; other characters become
/// their LCD code in the extended set, 0 when refused (the edit beeps and drops it).
std::uint8_t IhmLcdEditFilter(char32_t c);
