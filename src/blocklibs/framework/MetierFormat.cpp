/*
 * Fills the numbered places of a text in one pass from left to right; inserted values are not
 * scanned again.
 */
#include "blocklibs/framework/MetierFormat.h"

#include <vector>

std::string MetierInsert(std::string_view text, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> places(values);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%3" gives index 2; with only two values it stays in the text.
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && place < places.size())
        {
            out += places[place];
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}
