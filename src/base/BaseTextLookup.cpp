#include "base/BaseTextLookup.h"

namespace
{

constinit BaseTextLookupFunction s_lookup = nullptr;

// The stream error texts, as the French language file holds them (Windows-1252).
std::string BuiltInText(unsigned id)
{
    switch (id)
    {
    case 37199:
        return "M\xE9moire allou\xE9 insuffisante";
    case 37200:
        return "Pas de m\xE9moire allou\xE9"
               "e";
    case 37201:
        return "Donn\xE9"
               "es inattendues";
    default:
        return {};
    }
}

} // namespace

void BaseSetTextLookup(BaseTextLookupFunction lookup)
{
    s_lookup = lookup;
}

std::string BaseLoadString(unsigned id)
{
    if (s_lookup != nullptr)
    {
        std::string text = s_lookup(id);
        if (!text.empty())
        {
            return text;
        }
    }
    return BuiltInText(id);
}
