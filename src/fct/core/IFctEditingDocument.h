#pragma once

// What editing a block's parameters and values asks of the active project document: its undo
// actions, its views, the block's twin inside the macro instance, and, in simulation and
// monitoring, its polling thread and the monitoring library's state record. The document of the
// user interface registers itself; tests register a fake.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

#include <string>

class CFctBase;

/// One pin write handed to the polling thread; the thread lays it out for the target.
struct SFctWriteRequest
{
    u8 widthFlag = 0; ///< 2 for a word pin, else 0
    u8 mode = 0;      ///< 1 write, 2 force, 3 mark as changed
    u16 address = 0;  ///< the pin's address in the controller image
    s32 value = 0;

    friend bool operator==(const SFctWriteRequest&, const SFctWriteRequest&) = default;
};

class IFctEditingDocument
{
public:
    virtual ~IFctEditingDocument() = default;

    /// Actions recorded so far; an action begun and ended adds one.
    virtual int GetUndoDepth() const = 0;
    virtual void BeginUndoAction(const std::string& label) = 0;
    virtual void EndUndoAction() = 0;

    /// The document's views redraw (no invalidation, no recomputation).
    virtual void RedrawViews() = 0;
    /// The program frame refreshes the block (its graphics have redrawn with (a, b) through the
    /// drawing layer, IFctBlockGraphics).
    virtual void RedrawBlock(CFctBase& block, int a, int b) = 0;
    /// The program frame refreshes when its active view is the ladder parameters view.
    virtual void RefreshLadderParamsView() = 0;
    /// The analogue-input slider window of the program frame is rebuilt.
    virtual void RebuildAnalogueSliders() = 0;
    /// For a block inside a macro: the block with the same low number inside the macro instance
    /// of the document's graph; null when there is none.
    virtual CFctBase* FindMacroInstanceBlock(const CFctBase& block) = 0;

    /// Marks the document as sending to the simulator (while changes are applied).
    virtual void SetSending(bool sending) = 0;
    /// Takes the newest values from the polling thread.
    virtual void TakeNewestValues() = 0;
    /// Sends the blocks' changes to the target through the monitoring library, then reads the
    /// values back through the loader into the polling thread's image, under its lock.
    virtual void SendChangesAndReadBack() = 0;
    virtual bool IsPollingRunning() const = 0;
    /// Hands the write to the polling thread; false when the thread has stopped meanwhile and
    /// nothing will be sent.
    virtual bool QueueWrite(const SFctWriteRequest& request) = 0;
    /// The simulated state record of the monitoring library: an item by code, index and data
    /// type; false when the record holds no such item.
    virtual bool SetStateValue(int code, int index, u32 dataType, s32 value) = 0;
    virtual bool GetStateValue(int code, int index, u32 dataType, s32& value) = 0;
};

/// Registers the document (null: none). The pointer must outlive its registration.
inline constexpr auto& FctSetEditingDocument = CFctServiceSlot<IFctEditingDocument>::Set;
inline constexpr auto& FctGetEditingDocument = CFctServiceSlot<IFctEditingDocument>::Get;
