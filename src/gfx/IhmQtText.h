#pragma once

// The one crossing between the model's Windows-1252 texts and the widgets' QString.

#include <QString>

#include <string>

QString IhmToQString(const std::string& text);
