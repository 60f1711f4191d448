#pragma once

// The one crossing between the model's Windows-1252 texts and the widgets' QString.

#include <QString>

#include <string>

QString IhmToQString(const std::string& text);
/// The Windows-1252 bytes of a widget's text; a character without one becomes '?'.
std::string IhmFromQString(const QString& text);
/// The program's text of that number, for a widget.
QString IhmLoadQString(unsigned id);
