/*
 * Converts texts between the program's Windows-1252 strings and Qt's QString, with UTF-8 as the
 * step in between.
 */
#include "gfx/IhmQtText.h"

#include "app/IhmMessages.h"
#include "platform/Cp1252.h"

QString IhmToQString(const std::string& text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

std::string IhmFromQString(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

QString IhmLoadQString(unsigned id)
{
    return IhmToQString(IhmLoadString(id));
}
