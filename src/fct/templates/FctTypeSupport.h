#pragma once

// The per-type operations of the block type template layers that do not depend on the type
// number: description loading, the kind's part of a stream, picture and catalogue lookups, the
// icon mode of a block graphic, the values dialog and the pins of picture-shaped blocks.

#include "base/BaseTypes.h"
#include "fct/templates/FctPicturePins.h"
#include "fct/templates/FctTypeTable.h"

#include <memory>
#include <string>

class CBaseBuffer;
class CFctBase;
class CGfxFonction;
class IFctBitmap;
struct SModeleLogique;

/// Icon mode of the block's own picture.
inline constexpr int kFctOwnPictureMode = 255;

/// Allocates the type's description and asks the logic model library for it (which reports a
/// failure itself); false and no description on failure.
bool FctLoadTypeModel(u16 type, std::unique_ptr<SModeleLogique>& model);

/// The kind's part of a block's stream, after the block part. Storing: the kind as u32, then in
/// a clipboard or drag payload the block's subscription lists to depth 1. Loading (not in a
/// stream of format family 1, which has no kind): reads the u32; an FBD type keeps its constant
/// kind, a ladder type takes the value read when the program could have set it (0 or 0xFFFF);
/// the nine timer types are 0x1010 again afterwards.
void FctSerializeTypeKind(CBaseBuffer& stream, CFctBase& block, const SFctTypeRow& row, u32& kind);

/// The table entry of an icon mode: modes 0 to 15 as they are, any other value (a byte read from
/// a file) as mode 0.
int FctPictureEntry(int mode);
/// The picture variants offered: for the input and output kinds the leading non-zero entries of
/// the table, else 0.
int FctCountPictures(u32 kind, const FctPictureTable& pictures);
/// A type's picture from the drawing layer; null without one or for number 0.
const IFctBitmap* FctAcquireTypeBitmap(u32 pictureNumber);

/// Field 0 of the catalogue text at ";": the type's catalogue name.
std::string FctCatalogueName(const std::string& catalogueText);
/// The key (field 0 at ";") of the catalogue line of the low byte of line.
std::string FctCatalogueKey(const std::string& catalogueText, int line);
/// The text (field 1 at ";") of that catalogue line, 255 counting as 0.
std::string FctCatalogueField(const std::string& catalogueText, int line);

/// The icon mode of the block's first block graphic (the graphic of the definition's block for
/// a block inside a macro); 0 without document, graph, macro or graphic.
int FctReadIconMode(CFctBase& block);
/// Takes the block out of the manager that holds it, without deleting it.
void FctLeaveOwner(CFctBase& block);
/// The values dialog of a block with a word output, under the caption of that catalogue line.
void FctOpenValues(CFctBase& block, int line);
/// Creates the pin graphics of a picture-shaped block on its graphic.
void FctCreatePicturePins(CFctBase& block, CGfxFonction* graphic,
                          const FctPinPositionFunction& position);
