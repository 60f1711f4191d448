#pragma once

// The print settings record of the project file in its three forms: today's (written and
// read), kind 3 up to version 19 (read, without the three macro fields), and version 16
// (read, without the cover switch either, templates in the language of the file). Each reads
// and writes the body after the object header, field by field, little-endian.

class CBaseBuffer;
class CIhmPrintInfo;

/// Today's record.
void IhmWritePrintInfo(CBaseBuffer& stream, const CIhmPrintInfo& info);
/// Today's record, or without the macro fields when `withMacroFields` is false.
void IhmReadPrintInfo(CBaseBuffer& stream, CIhmPrintInfo& info, bool withMacroFields);
/// The version-16 record; the templates' field names become tokens.
void IhmReadPrintInfoVersion16(CBaseBuffer& stream, CIhmPrintInfo& info);
