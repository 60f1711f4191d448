#pragma once

// The texts that the display and text blocks put on the 4 x 18 LCD, from their parameter
// record: the display block's text or the pattern of its value format, the text blocks' screen.

#include <string>

struct FCTMET_DES_PARAM;

/// The pattern a value format shows on the preview ("HH:MM", "*****", ...); empty for a key
/// that is no format.
std::string FctDisplayFormatPattern(int key);

/// The display block's text: in text display its stored characters (at most the 72 cells,
/// whatever count it stores); otherwise the pattern of the format or text kind it stores.
void IhmDisplayScreenText(std::string& out, const FCTMET_DES_PARAM& record);

/// The 72 cells of a text block's screen: blanks, with its fixed text from its start cell when
/// it has one (cut at the last cell).
void FctTextBlockScreen(std::string& out, const FCTMET_DES_PARAM& record);
