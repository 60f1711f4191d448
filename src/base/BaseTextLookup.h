#pragma once

// Numbered texts as the object model sees them. The text service of the application lives above
// this library and registers itself here; until it does, the object model falls back on the
// French texts of its own few messages.

#include <string>

/// Looks a numbered text up; returns an empty text when the number is unknown.
using BaseTextLookupFunction = std::string (*)(unsigned id);

/// Registers the application's text service (null unregisters it).
void BaseSetTextLookup(BaseTextLookupFunction lookup);

/// The text of that number, Windows-1252 bytes: the registered service's text when it has one,
/// else the built-in French text of the object model's own messages, else an empty text.
std::string BaseLoadString(unsigned id);
