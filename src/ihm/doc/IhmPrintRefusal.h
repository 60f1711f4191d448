#pragma once

// The checks a print job makes before it starts, each giving the warning that refuses it.

#include <string>

class CIhmOperatingFile;
class CIhmPrintInfo;

/// The warning refusing a job with these settings, empty when it may start: nothing selected
/// (37155), or an operating file to print whose path is empty (41601) or that cannot be read
/// (37557, 37558). A readable operating file is loaded into `operatingFile`, the one read the
/// printout then uses.
std::string IhmPrintJobRefusal(const CIhmPrintInfo& settings, CIhmOperatingFile& operatingFile);

/// The warning of a job whose margins, header and footer leave no room on the page.
std::string IhmNoPrintAreaMessage();

/// The warning of a job that would print only summary tables, all empty (41602).
std::string IhmEmptyTablesMessage();
