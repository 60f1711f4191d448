// Fuzz target of a block library's language file: the file read, its texts unescaped and put
// into every text field of a block description and a parameter description whose fields hold
// keys. Every field must stay terminated within its width, and a key the file lacks must leave
// its field as it was.
#include "blocklibs/framework/CMetierTexts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{
// Writes the number as decimal text, cut to N - 1 characters if need be and always terminated.
template <std::size_t N> void Key(char (&field)[N], int number)
{
    std::snprintf(field, N, "%d", number);
}

// Looks for the terminator within the smaller of the width and the array, so it never reads past
// the field. strnlen returns that limit when it finds none: with a limit of 48, a text of 47
// characters passes and 48 without a terminator abort.
template <std::size_t N> void CheckTerminated(const char (&field)[N], std::size_t width)
{
    if (strnlen(field, width < N ? width : N) >= (width < N ? width : N))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const IniFile file =
        IniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    auto model = std::make_unique<SModeleLogique>();
    auto description = std::make_unique<SDescParamMetier>();
    Key(model->name, 1);
    for (int i = 0; i < kModelMaxInputs; ++i)
        Key(model->inputs[i].name, 101 + i);
    for (int i = 0; i < kModelMaxOutputs; ++i)
        Key(model->outputs[i].name, 201 + i);
    for (int i = 0; i < kModelMaxSetpoints; ++i)
        Key(model->setpoints[i].name, 221 + i);
    // The keys of neighbouring entries overlap on purpose or not, but with effect: 1002 is both
    // the comment of choice 0 and the label of choice 1, so one file text can go into fields of
    // different widths.
    for (int i = 0; i < kDescParamEntries; ++i)
    {
        SDescParamChoix& choice = description->choices[i];
        Key(choice.label, 1001 + i);
        Key(choice.comment, 1002 + i);
        // The count is set to the full table, matching the loop below that gives each value a key.
        choice.choiceCount = kDescParamMaxChoices;
        for (SDescParamChoixValeur& value : choice.choices)
            Key(value.text, 1003 + i);
        Key(description->lists[i].label, 1004 + i);
        Key(description->lists[i].comment, 1005 + i);
        Key(description->numerics[i].label, 1006 + i);
        Key(description->numerics[i].unit, 1007 + i);
        Key(description->numerics[i].comment, 1008 + i);
        Key(description->texts[i].shortText, 1009 + i);
    }
    // LoadTexts replaces keys in place, so this copy is the only record of which key each model
    // field held.
    const auto before = std::make_unique<SModeleLogique>(*model);
    CMetierTexts::LoadTexts(file, *model, description.get());

    CheckTerminated(model->name, 25);
    for (int i = 0; i < kModelMaxInputs; ++i)
    {
        // This check must come before the strcmp below, which relies on a terminated field.
        CheckTerminated(model->inputs[i].name, 48);
        // If the file has no text for the key, the field must still hold it: input 2 starts as
        // "103" and must stay "103". When the key is found, the text itself is not compared.
        if (!CMetierTexts::ReadText(file, before->inputs[i].name) &&
            std::strcmp(model->inputs[i].name, before->inputs[i].name) != 0)
            std::abort();
    }
    for (int i = 0; i < kModelMaxOutputs; ++i)
        CheckTerminated(model->outputs[i].name, 48);
    for (int i = 0; i < kModelMaxSetpoints; ++i)
        CheckTerminated(model->setpoints[i].name, 48);
    // The description has no earlier copy, so its fields are checked for termination only.
    for (int i = 0; i < kDescParamEntries; ++i)
    {
        const SDescParamChoix& choice = description->choices[i];
        CheckTerminated(choice.label, 32);
        CheckTerminated(choice.comment, 64);
        for (const SDescParamChoixValeur& value : choice.choices)
            CheckTerminated(value.text, 32);
        CheckTerminated(description->lists[i].label, 32);
        CheckTerminated(description->lists[i].comment, 64);
        CheckTerminated(description->numerics[i].label, 32);
        CheckTerminated(description->numerics[i].unit, 16);
        CheckTerminated(description->numerics[i].comment, 64);
        CheckTerminated(description->texts[i].shortText, 16);
    }
    return 0;
}
