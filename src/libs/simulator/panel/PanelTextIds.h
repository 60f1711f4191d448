#pragma once

// The menu texts of the front panel, by number, and the field width each must fit.

#include <cstdint>

enum PanelText : uint8_t
{
    kTxtRun,
    kTxtStop,
    kTxtParameters,
    kTxtOther,
    kTxtConfig,
    kTxtStopQuestion,
    kTxtOkEsc,
    kTxtStartRetained,
    kTxtStartInitial,
    kTxtCancel,
    kTxtIdentity,
    kTxtClock,
    kTxtError,
    kTxtBase,
    kTxtExtension1,
    kTxtExtension2,
    kTxtVersion,
    kTxtPassword,
    kTxtAttempt,
    kTxtWrongPassword,
    kTxtLocked,
    kTxtRemaining,
    kTxtClearError,
    kTxtDateTime,
    kTxtSummerTime,
    kTxtWriteCartridge,
    kTxtParamOnly,
    kTxtReadCartridge,
    kTxtWriteQuestion,
    kTxtReadQuestion,
    kTxtParamOnlyQuestion,
    kTxtBusy,
    kTxtDone,
    kTxtCartridgeError,
    kTxtSummer,
    kTxtStart,
    kTxtEnd,
    kTxtNoProgram,
    kTxtBlock,
    kTxtNoParameter,
    kTxtDrift,
    kPanelTextCount
};

/// The width of each text's field on the screen.
inline constexpr uint8_t kPanelTextWidths[kPanelTextCount] = {
    18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 8,  18, 11, 18, 18,
    11, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 7,  5,  5,  18, 6,  18, 6};
