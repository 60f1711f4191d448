/*
 * Gives a numbered text, asking the registered service first and falling back on a small built-in
 * table.
 */
#include "base/BaseTextLookup.h"

namespace
{

// Constant-initialised, so a text asked for during static initialisation finds null and not an
// indeterminate pointer.
constinit BaseTextLookupFunction s_lookup = nullptr;

// The stream error texts and the loader's report texts, as the French language file holds them
// (Windows-1252).
std::string BuiltInText(unsigned id)
{
    switch (id)
    {
    case 37064:
        return "Cette fonction ainsi que toutes ses liaisons va \xEAtre d\xE9truite.";
    case 37199:
        return "M\xE9moire allou\xE9 insuffisante";
    case 37200:
        // The literal is split because a hexadecimal escape takes in all hex digits that follow:
        // the e after \xE9 would become part of the number.
        return "Pas de m\xE9moire allou\xE9"
               "e";
    case 37201:
        return "Donn\xE9"
               "es inattendues";
    case 37202:
        return "L'objet lu ne peut pas \xEAtre construit : la suite des donn\xE9"
               "es ne peut pas \xEAtre lue.";
    case 37206:
        return "Les donn\xE9"
               "es sont incoh\xE9rentes : un objet auquel elles se rapportent est absent ou ne "
               "convient pas.";
    case 38098:
        return "Num\xE9ro de bloc";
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
        // An empty answer means unknown, so a service cannot blank a built-in text.
        if (!text.empty())
        {
            return text;
        }
    }
    return BuiltInText(id);
}
