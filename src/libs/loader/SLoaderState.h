#pragma once

#include "shared/SDescCible.h"
#include "shared/SFaceAvant.h"
#include "shared/SProgImage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// One entry of the monitoring bit or word list: {data type, reference, value}.
struct SMonitorEntry
{
    uint32_t dataType;
    uint16_t reference;
    uint32_t value;
};

/// One latched forcing: type 1 bit or 2 word, its reference and value byte.
struct SForcing
{
    uint8_t type;
    uint16_t reference;
    uint8_t value;
};

/// The program read last from a target, for the compare without transfer and the monitoring.
struct SLastReadProgram
{
    std::vector<uint32_t> cyclic = std::vector<uint32_t>(kProgBlockSlots, 0);
    std::vector<uint32_t> init = std::vector<uint32_t>(kProgInitSlots, 0);
    std::unique_ptr<SProgParamTable> params = std::make_unique<SProgParamTable>();

    void Clear()
    {
        std::fill(cyclic.begin(), cyclic.end(), 0);
        std::fill(init.begin(), init.end(), 0);
        params->count = 0;
    }
};

/// What the loader keeps between calls, from the library's load to its unload. The command
/// families keep their own state here too (the access flag, the monitoring lists, the last
/// read program, the forcings).
struct SLoaderState
{
    /// The descriptor built on the last controller call that read the identity.
    SDescCible controllerTarget{};
    bool hasControllerTarget = false;
    /// Set by the password commands when access is granted, consumed by the next program
    /// compare, read back or write.
    bool accessGranted = false;
    /// Set while monitoring runs.
    bool monitoring = false;

    SLastReadProgram lastRead;
    /// The communication module's areas 1 and 2 as read last.
    std::vector<uint8_t> lastModuleAreas;

    std::vector<SMonitorEntry> bitList;
    std::vector<SMonitorEntry> wordList;

    /// The latched forcings, in list order.
    std::vector<SForcing> forcings;

    /// The last front-panel screen that was not blank.
    std::array<char, kFaceAvantChars> lastScreen{};
    bool hasLastScreen = false;
    /// The simulated run indicator (front-panel byte 73 of the simulators).
    uint8_t runIndicator = 0;
};
