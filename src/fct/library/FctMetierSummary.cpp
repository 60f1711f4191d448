/*
 * Turns a library's parameter description into summary text, and decides when the reference text
 * replaces it. The description gives labels and parameter or setpoint numbers; the values come
 * from the caller's lookup, so nothing here touches a block.
 */
#include "fct/library/FctMetierSummary.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

/// A count from the plug-in, clamped to the table's capacity.
int Clamped(u8 count, int capacity) { return std::min<int>(count, capacity); }

/// The value an item shows through its one-based parameter or setpoint number, offset by `j`.
std::optional<s32> ItemValue(u8 parameter, u8 setpoint, int j, const FctMetierValueLookup& valueOf)
{
    // Numbers are one-based and 0 means none, so a parameter wins over a setpoint. Parameter 3
    // with offset 1 asks for parameter index 3, with -1 for the setpoint.
    if (parameter != 0)
        return valueOf(parameter - 1 + j, -1);
    if (setpoint != 0)
        return valueOf(-1, setpoint - 1 + j);
    return std::nullopt;
}

} // namespace

std::string FctMetierItemName(const char* label, size_t capacity)
{
    // The label may fill its whole field without a terminating NUL, so the length is bounded by
    // the capacity.
    std::string name(label, strnlen(label, capacity));
    size_t start = 0;
    if (name.compare(0, 2, "PA") == 0)
        start = 2;
    while (start < name.size() &&
           (std::isdigit(static_cast<unsigned char>(name[start])) || name[start] == '_'))
        ++start;
    return name.substr(start);
}

std::string FctMetierDescriptionSummary(const SDescParamMetier& description,
                                        const FctMetierValueLookup& valueOf)
{
    std::string text;
    for (int i = 0; i < Clamped(description.listCount, kDescParamEntries); ++i)
    {
        const SDescParamListe& item = description.lists[i];
        text += FctMetierItemName(item.label, sizeof(item.label));
        // A list puts its values on one line; a value the lookup cannot give is left out with its
        // separator.
        for (int j = 0; j < item.valueCount; ++j)
            if (const auto value = ItemValue(item.parameter, item.setpoint, j, valueOf))
                text += " : " + std::to_string(*value);
        text += "\n";
    }
    for (int i = 0; i < Clamped(description.numericCount, kDescParamEntries); ++i)
    {
        const SDescParamNum& item = description.numerics[i];
        text += FctMetierItemName(item.label, sizeof(item.label)) + " : ";
        if (const auto value = ItemValue(item.parameter, item.setpoint, 0, valueOf))
            text += std::to_string(*value);
        text += "\n";
    }
    for (int i = 0; i < Clamped(description.choiceCount, kDescParamEntries); ++i)
    {
        const SDescParamChoix& item = description.choices[i];
        text += FctMetierItemName(item.label, sizeof(item.label)) + " : ";
        const auto value = ItemValue(item.parameter, item.setpoint, 0, valueOf);
        // The value is shown as the text of the matching choice. Without a value or a match the
        // line ends after the separator.
        for (const SDescParamChoixValeur& choice : item.choices)
            if (value && choice.value == *value)
                text += std::string(choice.text, strnlen(choice.text, sizeof(choice.text)));
        text += "\n";
    }
    return text;
}

bool FctMetierReferenceInText(const SInitMetier& init, bool shortForm)
{
    return init.hasOwnPage == 1 && shortForm && init.longSummary != 0;
}

bool FctMetierReferenceBeside(const SInitMetier& init, bool shortForm, bool hasManyParameters)
{
    // For a library with its own page the number of parameters plays no part.
    if (init.hasOwnPage == 1)
        return FctMetierReferenceInText(init, shortForm);
    return shortForm && hasManyParameters;
}

bool FctMetierFaceIsPlausible(const RECT& face)
{
    // These are the limits of a signed 16-bit number; equal edges pass, so an empty face is
    // accepted.
    const auto inRange = [](s32 value) { return value >= -32768 && value <= 32767; };
    return face.left <= face.right && face.top <= face.bottom && inRange(face.left) &&
           inRange(face.top) && inRange(face.right) && inRange(face.bottom);
}

u8 FctMetierSlotCount(const SFonctionMetier& record)
{
    // Byte 39 of the record, named for the performance tables that leave it 0.
    return record.zero39;
}
