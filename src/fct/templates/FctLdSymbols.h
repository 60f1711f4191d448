#pragma once

// The symbol texts of the word pins of the ladder comparators and counters: a text per pin
// number in which every '_' stands for the element's index character.

#include <initializer_list>
#include <string>

class CFctBase;
struct SDescES;

/// One pin number's symbol and value-kind code.
struct SFctLdSymbol
{
    int pinNumber;
    const char* text;
    int code;
};

/// The symbol of the pin from the table ("?" and 0 for a number it lacks), with every '_'
/// replaced by the second character of the element's label; returns the code.
int FctLdPinSymbol(const CFctBase& element, const SDescES& pin,
                   std::initializer_list<SFctLdSymbol> table, std::string& out);
