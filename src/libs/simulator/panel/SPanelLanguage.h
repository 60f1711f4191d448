#pragma once

// The data of one controller display language: the menu texts by number, the names the value
// formatter shows, the text lists, the input and output name characters and the date order.
// Every text is in the printable part of the controller's character set and fits its field
// (kPanelTextWidths), which the tests check for each language.

#include "libs/simulator/panel/PanelNameIds.h"
#include "libs/simulator/panel/PanelTextIds.h"

#include <cstdint>

struct SPanelLanguage
{
    const char* name;
    const char* texts[kPanelTextCount];
    const char* weekdays[7]; ///< Monday first, at most 10 characters
    const char* months[12];  ///< at most 10 characters
    const char* initials;    ///< 7 weekday initials, Monday first
    const char* yes;         ///< 3 characters each
    const char* no;
    const char* on;
    const char* off;
    /// Text lists of format 0 ({index, list}): list 0 the summer-time rules (none, two
    /// presets, other).
    const char* summerRules[4];
    /// The 32 name characters of the inputs and outputs of the set state; the clear state shows
    /// each + 128.
    const char* ioNames;
    /// The order of day (0), month (1) and year (2) in a date, per text set.
    uint8_t dateOrder[2][3];
    /// The pieces of the block and parameter names, and how each name is made of them.
    const SPanelNames* names;
};

/// The data of language 0 French, 1 English, 2 German, 3 Spanish, 4 Italian; French for any
/// other number.
const SPanelLanguage& PanelLanguage(int language);
inline constexpr int kPanelLanguageCount = 5;

extern const SPanelNames kPanelFrenchNames, kPanelEnglishNames, kPanelGermanNames,
    kPanelSpanishNames, kPanelItalianNames;
