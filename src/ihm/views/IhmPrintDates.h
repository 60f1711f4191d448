#pragma once

// The print date and time of the page headers and footers, date only and time only, in the
// user's locale. A date is written in digits and separators, as short dates are, so that a
// file date that is not known can show the print date with every digit as "?": the C locale,
// which has no convention of its own and whose short form names the month, gets the C
// library's own form, month/day/year on two digits each.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

QString IhmPrintDateText(const QLocale& locale, const QDate& date);
QString IhmPrintTimeText(const QLocale& locale, const QTime& time);
