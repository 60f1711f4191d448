#include "ihm/views/IhmPrintDates.h"

namespace
{

/// The C library's date of the C locale ("%x").
constexpr const char* kCDateFormat = "MM/dd/yy";

} // namespace

QString IhmPrintDateText(const QLocale& locale, const QDate& date)
{
    if (locale.language() == QLocale::C)
        return locale.toString(date, kCDateFormat);
    return locale.toString(date, QLocale::ShortFormat);
}

QString IhmPrintTimeText(const QLocale& locale, const QTime& time)
{
    return locale.toString(time, QLocale::ShortFormat);
}
