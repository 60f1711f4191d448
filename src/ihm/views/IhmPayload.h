#pragma once

// The "Sorbelian3" payload of the clipboard and of drag and drop: written from a selection (with
// the drag outlines for a drag and, from a ladder program, its program graph), its header opened
// and checked, its acceptance by the view it reaches, and its object set read back. A payload is
// outside input: every count, length and type is bounded while it is read, and any fault
// refuses it whole with nothing inserted.

#include "base/BaseTypes.h"
#include "fct/diagram/FctPayloadHeader.h"

#include <memory>
#include <vector>

class CFctGraphe;
class CGfxGestSelection;
class CIhmDragRect;
class CIhmProjetDoc;
class IIhmViewWindow;

/// The payload's format name on the clipboard and in drags.
inline constexpr const char kIhmPayloadFormat[] = "Sorbelian3";
/// The newest format version this program reads (the header's fifth format byte).
inline constexpr u8 kIhmPayloadNewestVersion = 32;
/// "...produit avec une version plus récente..." for a newer payload.
inline constexpr u32 kIhmTextNewerPayload = 37188;

/// DROPEFFECT values of a drop.
inline constexpr int kIhmDropNone = 0;
inline constexpr int kIhmDropCopy = 1;
inline constexpr int kIhmDropMove = 2;

/// The token of this process's main window in payloads; never 0.
u32 IhmMainWindowToken();
/// A new token for a view window, unique within the process; never 0.
u32 IhmNewWindowToken();

/// Writes a payload: the header (its size worked out first), the drag outlines when given, the
/// selection with its graphics, and the ladder program's graph when given. Empty when the
/// selection cannot be written.
std::vector<u8> IhmWritePayload(const SFctPayloadHeader& header, CIhmDragRect* outlines,
                                CGfxGestSelection& selection, CFctGraphe* ladderGraph);

/// What opening a payload's header found.
enum class EIhmPayloadOpen
{
    kAccepted,
    kRefused,      ///< too short, cut short, or written by another program: silently refused
    kNewerVersion, ///< format version above 32: text 37188, then refused
};

/// Reads the header. A block of 4 bytes or less is refused, and so is a block shorter than its
/// size word (cut short); the size word bounds everything read after it (`payloadSize`).
EIhmPayloadOpen IhmOpenPayload(const std::vector<u8>& block, SFctPayloadHeader& header,
                               u32& payloadSize);

/// The payload a paste takes from the view window's clipboard. Under the diagnostic switch /W
/// the record is also kept as it arrived, before anything is made of it (IhmKeepPastedRecord).
std::vector<u8> IhmTakePastedPayload(const IIhmViewWindow& window);

/// Where a payload arrives, for the acceptance rules.
struct SIhmPayloadTarget
{
    u32 viewType = 0;
    u32 viewWindow = 0;    ///< token of the view itself
    u32 fbdViewWindow = 0; ///< the document's FBD view, its twin pane and its ladder view
    u32 fbdTwinWindow = 0;
    u32 ladderViewWindow = 0;
    u8 programLanguage = 2; ///< 1 ladder, 2 FBD
};

/// The drop effect this view gives the payload: 0 refused, 1 a copy forced, or the asked one.
int IhmAcceptPayload(const SIhmPayloadTarget& target, const SFctPayloadHeader& header,
                     int askedEffect);

/// The body of an accepted payload read into the document for a view of that type: the drag
/// outlines (when the flag is a drag and `outlines` is given) and the selection set with its
/// graphics. Null, with nothing left loaded, when any record is faulty (`error` then holds the
/// stream's text) or when the set frames nothing.
std::unique_ptr<CGfxGestSelection> IhmReadPayloadBody(const std::vector<u8>& block, u32 payloadSize,
                                                      CIhmProjetDoc* document, u32 viewType,
                                                      CIhmDragRect* outlines, std::string& error);

/// Deletes a set read from a payload that joins no sheet: its frames and every graphic and block
/// they hold (none of them in the program yet).
void IhmDeleteLoadedSet(CGfxGestSelection& set);
