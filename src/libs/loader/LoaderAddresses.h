#pragma once

// Addresses in the controller (slave 1) and in its communication module (slave 2) that the
// loader's own commands and transfer primitives reach, and the words written to the command
// words. The command families add theirs beside these.

#include <cstdint>

// Controller (target 0).
inline constexpr uint32_t kCtrlHeader = 0x2800;
inline constexpr uint32_t kCtrlParameters = 0x2A00; ///< setpoints and parameters
inline constexpr uint32_t kCtrlPagedFirst = 0x2A00; ///< first byte of the paged area
inline constexpr uint32_t kCtrlPagedLast = 0x65FF;  ///< last byte of the paged area
inline constexpr uint32_t kCtrlIdentity = 0x6600;
inline constexpr int kCtrlIdentitySize = 196;
inline constexpr int kCtrlIdentitySessionByte = 57;
inline constexpr uint32_t kCtrlStateWord = 0x6B00;
inline constexpr uint32_t kCtrlCommandWord = 0x6C00;
inline constexpr uint32_t kCtrlStatus = 0x6D00;
inline constexpr uint32_t kCtrlFrontPanel = 0x6F00;
inline constexpr uint32_t kCtrlLiveValues = 0x7000;
inline constexpr uint32_t kCtrlLibraryTable = 0x8000;
inline constexpr uint32_t kCtrlBootVersion = 0x8001F08C;

// Communication module (target 1).
inline constexpr uint32_t kModuleIdentity = 0xF000;
inline constexpr int kModuleIdentitySize = 59;
inline constexpr int kModuleIdentitySessionByte = 54;
inline constexpr uint32_t kModuleStateWord = 0xFD00;
inline constexpr uint32_t kModuleStatus = 0xFE00;
inline constexpr uint32_t kModuleBootVersion = 0x8000F88C;
inline constexpr int kBootVersionSize = 3;

// Status byte of both.
inline constexpr uint8_t kStatusNoCode = 0xB2;
inline constexpr uint8_t kStatusInError = 0x73;

// Controller command words (2 bytes at 0x6C00).
inline constexpr uint8_t kWordStop = 1;
inline constexpr uint8_t kWordProgramArea = 5; ///< first byte; the second says the step
inline constexpr uint8_t kWordMultiPageStart = 8;
inline constexpr uint8_t kWordMultiPageEnd = 9;
inline constexpr uint8_t kWordSessionOpen = 14;
inline constexpr uint8_t kWordSessionClose = 15;
