#pragma once

// Catalogue references in the model records: an 8-character field, NUL-padded, not terminated
// when the reference has 8 characters.

#include <string>
#include <string_view>

/// Length of the reference field of the controller and extension records.
inline constexpr std::size_t kDevReferenceLength = 8;

/// The characters of the field up to its first NUL (all 8 when it has none).
std::string DevRefToString(const char (&field)[kDevReferenceLength]);

/// Copies a text of at most 8 characters into the field, zero bytes after it; false, and the
/// field left as it was, for a longer text.
bool DevStringToRef(std::string_view text, char (&field)[kDevReferenceLength]);
