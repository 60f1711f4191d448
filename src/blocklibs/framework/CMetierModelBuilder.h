#pragma once

// Fills a library's data record: its block description pin by pin in operand order, its
// performance record, picture numbers and slot values, so that each library states only what
// its block is.

#include "blocklibs/framework/SMetierLibraryData.h"

#include <initializer_list>
#include <memory>

/// The version of the block-slot interface a library was built for, as written (x.y.z).
struct SMetierInterfaceVersion
{
    uint8_t first;
    uint8_t second;
    uint8_t third;
};

/// What a library is, before its pins: number, version, cost and slots.
struct SMetierIdentity
{
    uint16_t number;  ///< the block number
    uint8_t minor;    ///< the library is version 1.minor
    uint32_t ownPage; ///< 1 page variant, 0 plain
    uint32_t longSummary;
    SMetierInterfaceVersion interfaceVersion;
    uint8_t slots; ///< controller library slots the block takes
    uint32_t cost; ///< execution cost for the cycle-time estimate
};

/// What an entry of the parameter description shows: block parameter `parameter` (1-based), or
/// setpoint output `setpoint` (1-based) when `parameter` is 0.
struct SMetierShown
{
    uint8_t parameter;
    uint8_t setpoint;
};
inline constexpr SMetierShown MetierParameter(uint8_t number)
{
    return {number, 0};
}
inline constexpr SMetierShown MetierSetpoint(uint8_t number)
{
    return {0, number};
}

/// One choice of a choice entry: its value and the key of its text.
struct SMetierChoice
{
    uint8_t value;
    const char* key;
};

class CMetierModelBuilder
{
public:
    /// A record with markers 1, 0, 0, .. (language 0's file is not checked: its marker is not
    /// 0), name key "1", unused pin names "NULL", and the identity's values.
    explicit CMetierModelBuilder(const SMetierIdentity& identity);

    /// Pins in operand order; names are language keys ("101", "201", ...).
    CMetierModelBuilder& Input(const char* key, uint32_t dataType, int32_t unconnectedValue = 0);
    /// `retention` is the number (from 1) of the parameter that chooses whether the output's
    /// value survives a power cut, 0 for none.
    CMetierModelBuilder& Output(const char* key, uint32_t dataType, int32_t initialValue = 0,
                                uint8_t retention = 0);
    CMetierModelBuilder& Setpoint(const char* key, uint32_t dataType, int32_t initialValue = 0);
    CMetierModelBuilder& Variable(const char* name, uint32_t dataType, int32_t initialValue = 0);
    CMetierModelBuilder& Parameter(const char* name, uint32_t dataType, int32_t defaultValue);
    /// Entries of the parameter description, in their table's order. Texts are language keys, a
    /// null key stands for no text ("NULL").
    CMetierModelBuilder& Numeric(SMetierShown shown, const char* label, int32_t minimum,
                                 int32_t maximum, const char* unit, const char* comment);
    /// At most kDescParamMaxChoices choices are kept.
    CMetierModelBuilder& Choice(SMetierShown shown, const char* label,
                                std::initializer_list<SMetierChoice> choices, const char* comment);
    /// Picture number of entry `index` of the table (16 first set, 16 second set, face).
    CMetierModelBuilder& Picture(int index, uint32_t number);
    /// The palette icon at entry 0 of both sets, and the face picture.
    CMetierModelBuilder& Pictures(uint32_t palette, uint32_t face);
    CMetierModelBuilder& Markers(const uint8_t (&markers)[kMetierLanguageMarkers]);

    /// The record, its slot's operand length worked out from the pins (MetierOperandLength).
    std::unique_ptr<SMetierLibraryData> Build();

private:
    std::unique_ptr<SMetierLibraryData> m_data;
};

/// The operand bytes of a block's instruction after its head: 2 for each input, output,
/// setpoint output and internal variable of a bit type (2, 3), 4 for any other, and 4 for the
/// parameter-block operand when the block has parameters. A description whose counts exceed
/// its tables gives 0.
uint32_t MetierOperandLength(const SModeleLogique& model);
