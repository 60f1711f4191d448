#pragma once

// Texts of a wizard's text file.

#include <string>

/// The value of the key in the section of an ini file, its backslash escapes rewritten ("\n" a
/// line break, "\t" a tab, a backslash before any other character drops that character, so "\\"
/// gives one backslash). False and an empty text when the key is absent or its value is "NULL".
bool FctReadWizardText(const std::string& file, const std::string& section, const std::string& key,
                       std::string& out);
