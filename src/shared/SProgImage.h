#pragma once

// The compiled form of one program (786932 bytes): header, initialisation program, cyclic
// program and parameter table. The compiler writes it, the project keeps it whole, the loader
// converts it for a controller or a simulator and the decompiler reads it back. It crosses the
// libraries in memory, little-endian, laid out byte for byte as below with no implicit padding.
// Every operand in it is a small reference into one of five operand areas, never an address.

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the program image is exchanged in memory in little-endian order");

/// Slot counts and limits of the image. A program ends at the first opcode slot whose low 16
/// bits are 0, so a writer leaves at least one zero slot after its last instruction.
inline constexpr int kProgInitSlots = 65535;
inline constexpr int kProgBlockSlots = 32767;
inline constexpr int kProgParamEntries = 32767;
inline constexpr int kProgInitUsedMax = 65534;    ///< init slots a writer may fill
inline constexpr int kProgBlockUsedMax = 32766;   ///< cyclic slots a writer may fill
inline constexpr int kProgParamUsedMax = 32766;   ///< parameter entries a writer may fill
inline constexpr int kProgInstructionsMax = 1024; ///< cyclic instructions: one per diagram block

/// Bit 15 of a cyclic block-number slot: the block belongs to a macro.
inline constexpr uint16_t kProgMacroBlockFlag = 0x8000;
/// Bit 15 of an input reference: the input reads a setpoint output (setpoint area).
inline constexpr uint16_t kProgSetpointRefFlag = 0x8000;

/// Byte 256 of the header holds this value when the header is valid.
inline constexpr uint8_t kProgHeaderValidMark = 0x55;

// Data type codes of pins, parameters and parameter-table entries (u32), shared by the
// compiler, the loader, the simulators and the monitoring library:
//   1 bit, 2 discrete bit, 3 sequence token bit        -> bit operand
//   4, 7 byte                                            -> 1 byte in the word areas
//   5 signed 16-bit word, 8 unsigned 16-bit, 10 16-bit  -> 2 bytes
//   6, 9 (unsigned), 11 32-bit word                      -> 4 bytes
//   12, 13, 14 reserved: refused by the compiler
inline constexpr uint32_t kProgTypeFirst = 1;
inline constexpr uint32_t kProgTypeLastBit = 3;
inline constexpr uint32_t kProgTypeLastValid = 11;
inline constexpr uint32_t kProgTypeLast = 14;

/// True for the bit kinds (codes 1 to 3), which take a bit operand.
constexpr bool ProgTypeIsBit(uint32_t type)
{
    return type >= kProgTypeFirst && type <= kProgTypeLastBit;
}

/// Bytes a value of this type takes in a word area (also the width of its initial value);
/// 0 for the bit kinds, the reserved codes and anything outside 1 to 14.
constexpr uint32_t ProgTypeWordSize(uint32_t type)
{
    switch (type)
    {
    case 4:
    case 7:
        return 1;
    case 5:
    case 8:
    case 10:
        return 2;
    case 6:
    case 9:
    case 11:
        return 4;
    default:
        return 0;
    }
}

/// True for the codes the compiler accepts (1 to 11).
constexpr bool ProgTypeIsValid(uint32_t type)
{
    return type >= kProgTypeFirst && type <= kProgTypeLastValid;
}

/// Header of the image (516 bytes). Its first 357 bytes have the layout of the diagram header;
/// the compiler copies the fields it lists from there and writes the seven sizes at 216..229.
struct SProgImageHeader
{
    char text[128];  ///< zero-terminated
    char author[32]; ///< zero-terminated
    char title[24];  ///< zero-terminated
    uint8_t versionMajor;
    uint8_t versionMinor;
    uint8_t copied186[8];  ///< copied unchanged
    uint8_t copied194[11]; ///< copied unchanged (194..204)
    uint8_t notCopied205;
    uint16_t password;          ///< 0 = none
    uint8_t usesCommModule;     ///< 1 when the program uses the communication module
    uint8_t copied209;          ///< copied unchanged
    uint16_t cycleFactor;       ///< cycle time = the controller's base cycle times this factor
    uint8_t overrunAction;      ///< action on cycle overrun
    uint8_t copied213;          ///< copied unchanged
    uint8_t copied214;          ///< copied unchanged
    uint8_t dateFormat;         ///< date format code
    uint16_t cyclicSize;        ///< cyclic program size in controller bytes
    uint16_t initSize;          ///< initialisation program size in controller bytes
    uint16_t setpointBytes;     ///< setpoint and parameter area size in bytes
    uint16_t outputBits;        ///< output bits used
    uint16_t outputWordBytes;   ///< output word area bytes used
    uint16_t internalBits;      ///< internal bits used
    uint16_t internalWordBytes; ///< internal word area bytes used
    uint16_t copied230;         ///< copied unchanged
    uint8_t notCopied232[20];
    uint8_t copied252[6];         ///< copied unchanged; byte 256 is kProgHeaderValidMark when valid
    uint8_t ext1Id[8];            ///< first extension: identification
    uint8_t ext1SettingsBytes[4]; ///< first extension: settings bytes
    uint8_t ext1Settings[37];     ///< first extension: settings (270..306)
    uint8_t copied307;            ///< copied unchanged
    uint8_t ext2Id[8];            ///< second extension: identification
    uint8_t ext2SettingsBytes[4]; ///< second extension: settings bytes
    uint8_t ext2Settings[37];     ///< second extension: settings (320..356)
    uint8_t notCopied357[159];
};

/// One entry of the parameter table (12 bytes).
struct SProgParamEntry
{
    uint32_t dataType;
    uint16_t reference; ///< byte offset in the setpoint and parameter area
    uint16_t zero6;
    uint32_t value; ///< the programmed value, 1, 2 or 4 bytes zero-extended
};

/// The parameter table (393208 bytes): the programmed values of every setpoint output and
/// parameter, in the cyclic program's instruction order.
struct SProgParamTable
{
    uint16_t count;
    uint16_t zero2;
    SProgParamEntry entries[kProgParamEntries];
};

/// The whole image (786932 bytes). Each slot holds a 16-bit value in its low half with the
/// high half zero, except the constant slot of an initialisation instruction (32 bits).
struct SProgImage
{
    SProgImageHeader header;
    uint32_t init[kProgInitSlots];    ///< initialisation program
    uint32_t cyclic[kProgBlockSlots]; ///< cyclic program
    SProgParamTable params;
};

static_assert(sizeof(SProgImageHeader) == 516);
static_assert(offsetof(SProgImageHeader, text) == 0);
static_assert(offsetof(SProgImageHeader, author) == 128);
static_assert(offsetof(SProgImageHeader, title) == 160);
static_assert(offsetof(SProgImageHeader, versionMajor) == 184);
static_assert(offsetof(SProgImageHeader, versionMinor) == 185);
static_assert(offsetof(SProgImageHeader, copied186) == 186);
static_assert(offsetof(SProgImageHeader, copied194) == 194);
static_assert(offsetof(SProgImageHeader, notCopied205) == 205);
static_assert(offsetof(SProgImageHeader, password) == 206);
static_assert(offsetof(SProgImageHeader, usesCommModule) == 208);
static_assert(offsetof(SProgImageHeader, copied209) == 209);
static_assert(offsetof(SProgImageHeader, cycleFactor) == 210);
static_assert(offsetof(SProgImageHeader, overrunAction) == 212);
static_assert(offsetof(SProgImageHeader, copied213) == 213);
static_assert(offsetof(SProgImageHeader, copied214) == 214);
static_assert(offsetof(SProgImageHeader, dateFormat) == 215);
static_assert(offsetof(SProgImageHeader, cyclicSize) == 216);
static_assert(offsetof(SProgImageHeader, initSize) == 218);
static_assert(offsetof(SProgImageHeader, setpointBytes) == 220);
static_assert(offsetof(SProgImageHeader, outputBits) == 222);
static_assert(offsetof(SProgImageHeader, outputWordBytes) == 224);
static_assert(offsetof(SProgImageHeader, internalBits) == 226);
static_assert(offsetof(SProgImageHeader, internalWordBytes) == 228);
static_assert(offsetof(SProgImageHeader, copied230) == 230);
static_assert(offsetof(SProgImageHeader, notCopied232) == 232);
static_assert(offsetof(SProgImageHeader, copied252) == 252);
static_assert(offsetof(SProgImageHeader, ext1Id) == 258);
static_assert(offsetof(SProgImageHeader, ext1SettingsBytes) == 266);
static_assert(offsetof(SProgImageHeader, ext1Settings) == 270);
static_assert(offsetof(SProgImageHeader, copied307) == 307);
static_assert(offsetof(SProgImageHeader, ext2Id) == 308);
static_assert(offsetof(SProgImageHeader, ext2SettingsBytes) == 316);
static_assert(offsetof(SProgImageHeader, ext2Settings) == 320);
static_assert(offsetof(SProgImageHeader, notCopied357) == 357);

static_assert(sizeof(SProgParamEntry) == 12);
static_assert(offsetof(SProgParamEntry, dataType) == 0);
static_assert(offsetof(SProgParamEntry, reference) == 4);
static_assert(offsetof(SProgParamEntry, zero6) == 6);
static_assert(offsetof(SProgParamEntry, value) == 8);

static_assert(sizeof(SProgParamTable) == 393208);
static_assert(offsetof(SProgParamTable, count) == 0);
static_assert(offsetof(SProgParamTable, entries) == 4);

static_assert(sizeof(SProgImage) == 786932);
static_assert(offsetof(SProgImage, header) == 0);
static_assert(offsetof(SProgImage, init) == 516);
static_assert(offsetof(SProgImage, cyclic) == 262656);
static_assert(offsetof(SProgImage, params) == 393724);
