/*
 * Looks a pin's number up in the caller's table and puts the label's index character into the text
 * found.
 */
#include "fct/templates/FctLdSymbols.h"

#include "fct/core/CFctBase.h"

#include <algorithm>

int FctLdPinSymbol(const CFctBase& element, const SDescES& pin,
                   std::initializer_list<SFctLdSymbol> table, std::string& out)
{
    out = "?";
    const int number = element.GetPinNumber(pin);
    for (const SFctLdSymbol& symbol : table)
    {
        if (symbol.pinNumber != number)
        {
            continue;
        }
        const std::string label = element.GetLabel(true);
        out = symbol.text;
        // A shorter label has no index character, so the underscores stay.
        if (label.size() >= 2)
        {
            std::replace(out.begin(), out.end(), '_', label[1]);
        }
        return symbol.code;
    }
    return 0;
}
