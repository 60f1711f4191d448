#pragma once

#include <string>

/// Number of header and footer zones of a printout.
constexpr int kPrintTemplateZones = 6;

/// The default template of a zone of the printouts, in neutral token form: zone 0 document name
/// and version, 1 the picture program folder + "Logo.bmp" (only when that file exists; the text
/// is left as it was otherwise), 2 title, 3 author, 4 file date, 5 page number and number of
/// pages; "???" for any other zone.
void IhmDefaultPrintTemplates(std::string& text, int zone);
