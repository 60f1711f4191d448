#pragma once

// The body of a project file, section by section: communication-module settings, history,
// print settings, pictures, colours, program block, controller, [raw program image], objects
// (views and program graph). One writer, today's (version 32), and one reader per family of
// older bodies, each starting at the first section its versions have. Sections a version lacks
// keep the document's values. Every size and count is checked against the data left; a short
// read throws the stream's error at the position of the read.

#include "base/BaseTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CBaseBuffer;
class CBaseGestHisto;
class CDevJ9;
class CFctGraphe;
class CGfxGestBitmap;
class CIhmPrintInfo;
class CIhmProjetDoc;
class CIhmViewObject;
struct SIhmCommSettings;
struct SProgImage;

/// The parts of a document that its body holds.
struct SIhmProjectContent
{
    CIhmProjetDoc* document = nullptr; ///< the target of the object loader
    SIhmCommSettings* comm = nullptr;
    CBaseGestHisto* history = nullptr;
    CIhmPrintInfo* printInfo = nullptr;
    CGfxGestBitmap* imageStore = nullptr;
    std::array<u32, 6>* colours = nullptr;
    std::string* comment = nullptr;
    std::array<u8, 6>* summerTimeRule = nullptr;
    int* compileOption = nullptr;
    u32 uiLanguageIndex = 0;
    CDevJ9* controller = nullptr;
    SProgImage* programImage = nullptr;
    /// The views whose records the file holds, in document order.
    std::vector<CIhmViewObject*> views;
    CFctGraphe* graph = nullptr;
    /// A snapshot: no pictures section.
    bool snapshot = false;
    /// Reading stops after the controller.
    bool partial = false;
};

/// How a body family reads: where it starts, and whether a raw image sits before the objects.
struct SIhmBodyReading
{
    u8 version = 32;
    bool rawImage = false;
};

/// Today's body.
void IhmWriteBody32(CBaseBuffer& stream, const SIhmProjectContent& content);

/// Versions 18, 19 and 30 to 32: every section.
void IhmReadBody18(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how);
/// Version 17: from the history on.
void IhmReadBody17(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how);
/// Version 16: from the print settings on, in their version-16 form.
void IhmReadBody16(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how);
/// Versions 9 to 15: from the pictures on.
void IhmReadBody9(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how);
/// Versions 7 and 8: from the program block on.
void IhmReadBody7(CBaseBuffer& stream, SIhmProjectContent& content, const SIhmBodyReading& how);
