/*
 * Joins a fixed label and the text of the connection; a value other than 0 or 1 leaves the line
 * ending after the colon, with no error.
 */
#include "fct/blocks/io/FctAnalogueInputText.h"

#include "fct/blocks/FctBlockText.h"

namespace
{

constexpr unsigned kTextConnection = 34154;
constexpr unsigned kTextZeroTenVolts = 34155;
constexpr unsigned kTextPotentiometer = 34156;

} // namespace

std::string FctAnalogueConnectionLine(int connection)
{
    std::string line = FctText(kTextConnection) + " : ";
    if (connection == 0)
    {
        line += FctText(kTextZeroTenVolts);
    }
    else if (connection == 1)
    {
        line += FctText(kTextPotentiometer);
    }
    return line;
}
