#pragma once

// What the diagnostics sheet reads from a connected controller and its communication module:
// the controller's identity and state, the program read back with its header, the ladder
// resources counted from it, and the module's state, identity, identification block and device
// block. Each part says whether it was read; the pages show "?" for what was not.

#include "base/BaseTypes.h"

#include <array>
#include <optional>
#include <vector>

class CDevJ9;

/// Result code a read starts from, before any loader call answered.
inline constexpr int kIhmDiagnosticNotRead = 10;

/// The controller read: probe, identity, catalogue controller, state and program header.
struct SIhmControllerDiagnostics
{
    static constexpr std::size_t kIdentitySize = 196;
    static constexpr std::size_t kStatusSize = 32;

    bool identityRead = false;
    std::array<u8, kIdentitySize> identity{};
    /// The catalogue controller whose reference the controller reports (not owned).
    CDevJ9* device = nullptr;
    bool stateRead = false;
    int state = 0;                        ///< 21 running, 22 stopped, 23 in error
    std::array<u8, kStatusSize> status{}; ///< byte 0: the controller's error code
    /// The program header says the program uses the communication module.
    bool usesModule = false;
    int code = kIhmDiagnosticNotRead; ///< the last loader code of the read
};

/// One ladder component letter's resources.
struct SIhmLadderComponent
{
    char letter = 0;
    int used = 0;
    int available = 0;
};

/// The ladder resources of a program.
struct SIhmLadderStatistics
{
    int rungsUsed = 0;
    int rungsAvailable = 0;
    std::vector<SIhmLadderComponent> components;
};

/// The program read back for the application page.
struct SIhmProgramDiagnostics
{
    /// The first bytes of the image header that the page shows (up to the used sizes).
    static constexpr std::size_t kHeaderSize = 357;

    bool read = false;
    std::array<u8, kHeaderSize> header{};
    /// Library slots that the libraries in the controller take (the fifth memory row).
    int librarySlotsUsed = 0;
    /// Counted from the decompiled ladder program; none for an FBD program or when the count
    /// could not be made.
    std::optional<SIhmLadderStatistics> ladder;
};

/// The communication module: its state from the sheet's opening, the rest from its page.
struct SIhmModuleDiagnostics
{
    static constexpr std::size_t kStatusSize = 32;
    static constexpr std::size_t kIdentitySize = 59;
    static constexpr std::size_t kIdentificationSize = 256;
    static constexpr std::size_t kDeviceBlockSize = 256;

    bool read = false;
    std::array<u8, kStatusSize> status{}; ///< byte 0: the module's error code
    int code = kIhmDiagnosticNotRead;     ///< the last loader code of the module read

    bool versionsRead = false; ///< identity and header both read
    std::array<u8, kIdentitySize> identity{};
    /// The identification block of the module's header: the access keys at 203 and 211.
    std::array<u8, kIdentificationSize> identification{};
    bool deviceBlockRead = false;
    std::array<u8, kDeviceBlockSize> deviceBlock{};
};
