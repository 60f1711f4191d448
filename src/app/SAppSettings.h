#pragma once

#include "app/SWindowPlacement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The user's settings that the settings file "Infos.env" keeps from one run to the next, with
/// the values they have when there is no file.
struct SAppSettings
{
    /// The wiring colours, in file order.
    enum Colour
    {
        kColourLinkOn,
        kColourLinkOff,
        kColourLinkEdition,
        kColourNumberPin,
        kColourStatePin,
        kColourForced,
        kColourEditionBackground,
        kColourSupervisionBackground,
        kColourCount
    };
    static constexpr int kPrintTemplateCount = 6;

    /// A colour as stored: red in the low byte, then green, then blue, high byte 0.
    static constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue)
    {
        return red | (green << 8) | (blue << 16);
    }

    std::string userFolder; ///< absolute, with its trailing '/'
    bool connectThroughModem = false;
    std::string modemName;   ///< the modem's line in modem mode
    std::string stationName; ///< remote station of the station book dialled in modem mode
    std::string portName = "/dev/ttyS0";       ///< device path of the serial port
    std::vector<uint8_t> portConfiguration;    ///< opaque; empty when there is none
    std::optional<SWindowPlacement> placement; ///< none until the main window saves one
    bool showSimulationBar = true;
    std::array<uint32_t, kColourCount> colours = {
        Rgb(255, 0, 0),   Rgb(0, 0, 255),     Rgb(0, 0, 0),       Rgb(0, 255, 0),
        Rgb(0, 192, 255), Rgb(255, 192, 192), Rgb(255, 255, 192), Rgb(255, 255, 192)};
    bool showCompileResults = false;
    uint32_t controllerLanguage = 0;    ///< chooses the simulator builds
    bool controllerLanguageFlag = true; ///< kept as read
    uint32_t simulationLanguage = 0;
    bool simulationLanguageFlag = true; ///< kept as read
    bool showBeginnerDialog = true;
    bool startPaused = false;
    uint16_t simulationPeriodLadder = 100; ///< ms
    uint16_t simulationPeriodFbd = 100;    ///< ms; also the period of every other case
    uint16_t monitoringPeriodLadder = 500; ///< ms
    uint16_t monitoringPeriodFbd = 300;    ///< ms
    uint16_t simulationStepLadder = 10;    ///< cycles per step
    uint16_t simulationStepFbd = 10;       ///< cycles per step
    uint32_t acceleration = 1;             ///< simulator ticks per polling tick when accelerated
    bool showRefreshPeriod = false;
    uint32_t ladderCursorStyle = 0;                              ///< 0, 1 or 2
    std::array<std::string, kPrintTemplateCount> printTemplates; ///< neutral token form

    bool operator==(const SAppSettings&) const = default;
};

/// The settings of this run.
extern SAppSettings g_AppSettings;

/// Keeps a copy of the port configuration block in the settings, replacing the previous one;
/// a null block changes nothing.
void IhmSetComConfigBlob(const uint8_t* data, size_t length);
