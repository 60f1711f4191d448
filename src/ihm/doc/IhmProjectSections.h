#pragma once

// The sections of a project file's body, read one by one; the body readers of each family
// call them in the order their versions hold them.

#include "ihm/doc/IhmProjectBody.h"

void IhmReadCommSection(CBaseBuffer& stream, SIhmProjectContent& content);
void IhmReadHistorySection(CBaseBuffer& stream, SIhmProjectContent& content);
void IhmReadPrintSection(CBaseBuffer& stream, SIhmProjectContent& content);
void IhmReadPrintSection16(CBaseBuffer& stream, SIhmProjectContent& content);
/// A snapshot has no pictures: nothing is read then.
void IhmReadImageStoreSection(CBaseBuffer& stream, SIhmProjectContent& content);
void IhmReadColoursSection(CBaseBuffer& stream, SIhmProjectContent& content);
/// Comment, summer-time rule (a count other than 6 skips that many bytes and keeps the rule),
/// the language index (dropped) and, from version 32, the compile option (0 before).
void IhmReadProgramBlock(CBaseBuffer& stream, SIhmProjectContent& content, u8 version);
void IhmReadControllerSection(CBaseBuffer& stream, SIhmProjectContent& content);
/// u32 size and that many bytes, kept as the program image only at its exact size.
void IhmReadRawImage(CBaseBuffer& stream, SIhmProjectContent& content);
/// The views' records and the program graph, through the object loader, to the end of the
/// stream.
void IhmReadObjects(CBaseBuffer& stream, SIhmProjectContent& content);
/// From the program block to the end: what every family ends with. False when the reading
/// stopped after the controller (a partial load).
bool IhmReadFromProgramBlock(CBaseBuffer& stream, SIhmProjectContent& content,
                             const SIhmBodyReading& how);

/// The summer-time rule's bytes in file order, by their index in the document's rule:
/// enabled, start week, start month, end week, end month, shift.
inline constexpr std::array<int, 6> kIhmRuleFileOrder = {1, 3, 2, 5, 4, 0};
