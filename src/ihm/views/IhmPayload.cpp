/*
 * Turns a selection into a self-contained byte block and back, and decides what a view does with a
 * block that reaches it. Writing runs the same serialization twice, first to count and then to
 * fill. Reading goes in stages: the header is opened and yields the usable size, the acceptance
 * rules look at the header only, and the body is then loaded into the document. A load ends either
 * with a set the caller owns or with the loaded objects deleted again. Window tokens let the
 * acceptance rules tell this program's own views from others.
 */
#include "ihm/views/IhmPayload.h"

#include "app/IhmPastedRecord.h"

#include "base/BaseLoader.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmDragRect.h"
#include "ihm/views/IIhmViewWindow.h"

#include <atomic>
#include <random>

namespace
{

/// A random non-zero base per process: tokens of another running program differ from ours.
u32 ProcessBase()
{
    // Drawn once, at the first call, and kept for the process: every token made later derives from
    // it.
    static const u32 base = []
    {
        std::random_device device;
        u32 value = device();
        return value == 0 ? 1u : value;
    }();
    return base;
}

// The order is the format: the reader expects header, outlines, selection. It looks for outlines
// only when the header's flag is a drag, so the caller must give outlines with that flag and with
// no other.
void WriteBody(CBaseBuffer& stream, const SFctPayloadHeader& header, CIhmDragRect* outlines,
               CGfxGestSelection& selection, CFctGraphe* ladderGraph)
{
    FctWritePayloadHeader(stream, header);
    if (outlines != nullptr)
    {
        outlines->Serialize(stream);
    }
    if (!selection.SerializeWithGraphics(stream))
    {
        // The exception ends either pass, and IhmWritePayload turns it into an empty block.
        throw CBaseException(CBaseException::kUnexpectedData);
    }
    if (ladderGraph != nullptr)
    {
        ladderGraph->Serialize(stream);
    }
}

/// A set of frames each framing a graphic, at least one.
bool FramesSomething(const CGfxGestSelection& set)
{
    if (set.GetCount() == 0)
    {
        return false;
    }
    for (POSITION position = set.GetHeadPosition(); position != nullptr;)
    {
        // One frame without a graphic is enough to reject the whole set.
        if (BaseGetFirstSubscriber(set.GetNext(position)) == nullptr)
        {
            return false;
        }
    }
    return true;
}

/// A block's pin, number or comment label: held only by its frame's subscription.
bool IsLabel(const CBaseObjet& object)
{
    return object.GetType() == GfxClass::kNumBlock || object.GetType() == GfxClass::kComment ||
           object.GetType() == GfxClass::kConnexion;
}

struct SLoadedLabel
{
    CBaseObjet* object = nullptr;
    u32 id = 0;
};

/// The pins and labels the running load created, with their identifiers (to tell later whether
/// each is still alive).
std::vector<SLoadedLabel> LoadedLabels()
{
    std::vector<SLoadedLabel> labels;
    for (CBaseObjet* object : BaseCreatedObjects())
    {
        if (IsLabel(*object))
        {
            labels.push_back(SLoadedLabel{object, object->GetId()});
        }
    }
    return labels;
}

/// Deletes the pins and labels read that no graphic of the set holds: one whose frame record
/// named another publisher would otherwise outlive the set and the project.
void DeleteStrayLabels(const CGfxGestSelection& set, const std::vector<SLoadedLabel>& labels)
{
    CBaseGestObjet held(false);
    for (POSITION position = set.GetHeadPosition(); position != nullptr;)
    {
        BaseCollectSubscribers(set.GetNext(position), &held, 2, 0);
    }
    // The graphics are copied out first because the next loop adds their own subscribers to the
    // same collection, which must not grow while it is walked.
    std::vector<CBaseObjet*> graphics;
    for (POSITION position = held.GetHeadPosition(); position != nullptr;)
    {
        graphics.push_back(held.GetNext(position));
    }
    for (CBaseObjet* graphic : graphics)
    {
        BaseCollectSubscribers(graphic, &held, 1, 0);
    }
    for (const SLoadedLabel& label : labels)
    {
        // The stored pointer may belong to a label deleted since the load. Looking up its
        // identifier first tells this without touching the object.
        if (g_ObjectsById.Find(label.id) == label.object && held.Find(label.object) == nullptr &&
            set.Find(label.object) == nullptr)
        {
            delete label.object;
        }
    }
}

} // namespace

void IhmDeleteLoadedSet(CGfxGestSelection& set)
{
    // On a scratch FBD sheet, where a block frame takes its block with it.
    CIhmBaseView scratch(GfxViewType::kFbd);
    scratch.AdoptSet(set);
}

u32 IhmMainWindowToken()
{
    return ProcessBase();
}

u32 IhmNewWindowToken()
{
    static std::atomic<u32> s_count{0};
    // Multiplying by an odd constant keeps different counts different modulo 2^32, and so does the
    // exclusive or. The count starts at 1, so the product is not 0 and the result differs from the
    // main window's token, before a zero is replaced.
    u32 token = ProcessBase() ^ (++s_count * 0x9E3779B9u);
    return token == 0 ? 1u : token;
}

std::vector<u8> IhmWritePayload(const SFctPayloadHeader& header, CIhmDragRect* outlines,
                                CGfxGestSelection& selection, CFctGraphe* ladderGraph)
{
    SFctPayloadHeader written = header;
    // The total is not known yet in the counting pass, so the header is counted with a zero in its
    // place.
    written.size = 0;
    try
    {
        // Both passes need the same version bytes and the same arguments: the block is given
        // exactly the length counted here, and the second pass must fill it exactly.
        CBaseBufferTaille counter(CBaseBuffer::kPurposePayload);
        counter.SetVersionByte(2, 3);
        counter.SetVersionByte(3, 32);
        WriteBody(counter, written, outlines, selection, ladderGraph);
        std::vector<u8> block(counter.GetPosition());
        // Set before the second pass, so that the header written into the block carries the whole
        // length, which IhmOpenPayload checks against the bytes received.
        written.size = static_cast<u32>(block.size());
        CBaseBuffer stream(true, CBaseBuffer::kPurposePayload);
        stream.SetVersionByte(2, 3);
        stream.SetVersionByte(3, 32);
        stream.Attach(block.data(), static_cast<u32>(block.size()));
        WriteBody(stream, written, outlines, selection, ladderGraph);
        return block;
    }
    catch (const CBaseException&)
    {
        return {};
    }
}

std::vector<u8> IhmTakePastedPayload(const IIhmViewWindow& window)
{
    std::vector<u8> payload = window.GetClipboardPayload();
    IhmKeepPastedRecord(
        std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    return payload;
}

EIhmPayloadOpen IhmOpenPayload(const std::vector<u8>& block, SFctPayloadHeader& header,
                               u32& payloadSize)
{
    if (block.size() <= 4)
    {
        return EIhmPayloadOpen::kRefused;
    }
    // The size word is little-endian: bytes 10 01 00 00 in hexadecimal give 0x110, or 272 bytes.
    u32 size = static_cast<u32>(block[0]) | static_cast<u32>(block[1]) << 8 |
               static_cast<u32>(block[2]) << 16 | static_cast<u32>(block[3]) << 24;
    // A block shorter than its size word was cut short: nothing of it is read.
    if (size > block.size() || size <= 4)
    {
        return EIhmPayloadOpen::kRefused;
    }
    payloadSize = size;
    // Bytes beyond the announced size are left out of the copy, so a longer block is accepted and
    // its tail is not read.
    std::vector<u8> copy(block.begin(), block.begin() + size);
    CBaseBuffer stream(false, CBaseBuffer::kPurposePayload);
    stream.Attach(copy.data(), size);
    try
    {
        if (!FctReadPayloadHeader(stream, &header))
        {
            return EIhmPayloadOpen::kRefused;
        }
    }
    catch (const CBaseException&)
    {
        return EIhmPayloadOpen::kRefused;
    }
    // Tested once the header has been read, so the caller has a filled header and size for a newer
    // payload too.
    if (header.format[4] > kIhmPayloadNewestVersion)
    {
        return EIhmPayloadOpen::kNewerVersion;
    }
    return EIhmPayloadOpen::kAccepted;
}

// The result depends on the pair of target and source view types. Where no rule applies the asked
// effect passes unchanged, so a move stays a move.
int IhmAcceptPayload(const SIhmPayloadTarget& target, const SFctPayloadHeader& header,
                     int askedEffect)
{
    using namespace GfxViewType;
    const u32 source = header.sourceViewType;
    switch (target.viewType)
    {
    case kFbd:
        if (source == kSupervision || source == kLadder)
        {
            return kIhmDropNone;
        }
        return source == kPalette ? kIhmDropCopy : askedEffect;
    case kLadder:
        if (source == kSupervision || source == kFbd || source == kClone)
        {
            return kIhmDropNone;
        }
        return source == kPalette ? kIhmDropCopy : askedEffect;
    case kSupervision:
        if (source == kSupervision)
        {
            // Supervision objects move or copy only within the very view they came from.
            return header.sourceWindow == target.viewWindow ? askedEffect : kIhmDropNone;
        }
        if (source == kFbd || source == kClone || source == kLadder)
        {
            const u32 window = header.sourceWindow;
            // Target tokens are 0 when the document has no such view. Without the test for 0, a
            // payload naming no window would match one of them.
            const bool ownProgram =
                window != 0 && (window == target.fbdViewWindow || window == target.fbdTwinWindow ||
                                window == target.ladderViewWindow);
            return ownProgram && header.flag != SFctPayloadHeader::kFlagCut ? kIhmDropCopy
                                                                            : kIhmDropNone;
        }
        if (source == kPalette)
        {
            // A palette object needs a ladder program here and must come from this same process,
            // which the main window token shows.
            return target.programLanguage == 1 && header.mainWindow == IhmMainWindowToken()
                       ? kIhmDropCopy
                       : kIhmDropNone;
        }
        return askedEffect;
    default:
        return askedEffect;
    }
}

std::unique_ptr<CGfxGestSelection> IhmReadPayloadBody(const std::vector<u8>& block, u32 payloadSize,
                                                      CIhmProjetDoc* document, u32 viewType,
                                                      CIhmDragRect* outlines, std::string& error)
{
    // Keeps the copy below inside the block if the caller passes a larger size than it holds.
    if (payloadSize > block.size())
    {
        payloadSize = static_cast<u32>(block.size());
    }
    std::vector<u8> copy(block.begin(), block.begin() + payloadSize);
    CBaseBuffer stream(false, CBaseBuffer::kPurposePayload);
    stream.Attach(copy.data(), payloadSize);
    stream.SetDocument(document);
    try
    {
        SFctPayloadHeader header;
        if (!FctReadPayloadHeader(stream, &header))
        {
            // Leaves the error text as the caller gave it.
            return nullptr;
        }
        if (header.flag == SFctPayloadHeader::kFlagDrag)
        {
            // The outlines must be consumed even if the caller wants none, or the selection would
            // be read from the wrong place in the stream.
            CIhmDragRect scratch;
            CIhmDragRect& target = outlines != nullptr ? *outlines : scratch;
            stream.Skip8();
            target.Serialize(stream);
        }
        u32 streamId = 0;
        CBaseObjet* first = BaseReadObject(stream, streamId);
        auto* selection = dynamic_cast<CGfxGestSelection*>(first);
        if (selection == nullptr)
        {
            // No exception is thrown on this path, so the load has to be cancelled here and not by
            // the handler.
            BaseCancelLoad();
            error = "payload without selection";
            return nullptr;
        }
        BaseLoadObjects(stream, viewType, document);
        // Noted before the load is closed, while its list of created objects is still at hand.
        const std::vector<SLoadedLabel> labels = LoadedLabels();
        BaseEndLoad(stream);
        // Ownership is taken only once the load is finished: until then a fault is undone by
        // BaseCancelLoad, and a second owner could delete the selection twice.
        std::unique_ptr<CGfxGestSelection> set(selection);
        DeleteStrayLabels(*set, labels);
        if (!FramesSomething(*set))
        {
            IhmDeleteLoadedSet(*set);
            // A null result with an empty text tells a set that frames nothing from a faulty
            // record. The set object itself is still freed by its owner on return.
            error.clear();
            return nullptr;
        }
        return set;
    }
    catch (const CBaseException& exception)
    {
        BaseCancelLoad();
        error = exception.what();
        if (outlines != nullptr)
        {
            // Outlines may have been read before the fault; the caller must not keep those of a
            // refused payload.
            outlines->Clear();
        }
        return nullptr;
    }
}
