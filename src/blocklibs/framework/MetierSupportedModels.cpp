/*
 * Compares eight identification bytes of the simulated controller with each given reference until
 * one matches.
 */
#include "blocklibs/framework/MetierSupportedModels.h"

#include "libs/interf/SInterfVariables.h"

namespace
{
constexpr std::size_t kReferenceOffset = 12;
constexpr std::size_t kReferenceSize = 8;

bool Matches(const uint8_t* identification, std::string_view reference)
{
    // A longer reference is refused, not cut to fit.
    if (reference.size() > kReferenceSize)
        return false;
    for (std::size_t i = 0; i < kReferenceSize; ++i)
    {
        // Positions past the reference's end must hold 0, so "FJ910" does not match "FJ910D12".
        const uint8_t expected = i < reference.size() ? static_cast<uint8_t>(reference[i]) : 0;
        if (identification[i] != expected)
            return false;
    }
    return true;
}
} // namespace

bool MetierModelSupported(std::span<const std::string_view> references)
{
    const uint8_t* identification = J9DC4c_Variables.IS131_Eeprom + kReferenceOffset;
    for (std::string_view reference : references)
    {
        if (Matches(identification, reference))
            return true;
    }
    return false;
}
