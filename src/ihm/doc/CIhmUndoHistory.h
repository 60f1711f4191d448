#pragma once

// The undo history of a project document: whole-document snapshots in a ring of ten memory
// streams, spilled ten at a time into six private temporary files, at most 50 actions undone
// in a row, and the labels of the actions. A memory or disk failure turns undo off for the
// rest of the document's life (text 37129); the edit that asked for the snapshot goes on.

#include "base/BaseTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBaseFile;
class IIhmSnapshotSource;

class CIhmUndoHistory
{
public:
    static constexpr int kRingSize = 10;
    static constexpr int kDepthLimit = 50;
    static constexpr int kSpillFileCount = kDepthLimit / kRingSize + 1;
    /// Prefix of the spill files' names in the temporary folder.
    static constexpr const char* kSpillPrefix = "und";

    explicit CIhmUndoHistory(IIhmSnapshotSource& source);
    /// Closes and removes the spill files.
    ~CIhmUndoHistory();
    CIhmUndoHistory(const CIhmUndoHistory&) = delete;
    CIhmUndoHistory& operator=(const CIhmUndoHistory&) = delete;

    /// Creates the six spill files anew (private, mode 0600, in the temporary folder, "." when
    /// it has none); stops at the first failure, the history then works without the rest.
    void CreateSpillFiles();
    /// The spill files' paths (empty for those not created).
    std::vector<std::string> GetSpillFilePaths() const;

    /// Takes the snapshot of the state before an action; the action's handle, or 0 when no
    /// action may start (one is open, a snapshot is being restored, undo is off).
    int Begin(const std::string& label);
    /// Closes the open action: a cancel drops its snapshot and leaves the history as it was
    /// before Begin; a commit keeps it and ends redo. False when the handle is not the open
    /// action.
    bool End(int handle, bool cancel);
    /// Reloads the state before the last action done; false when nothing was undone.
    bool Undo();
    /// Reloads the state after the next action undone; false when nothing was redone.
    bool Redo();
    /// Forgets every action that could be redone; the current state has no snapshot.
    void DropRedo();
    /// Blocks the actions while a file is being opened.
    void SetOpening(bool opening) { m_opening = opening; }

    bool CanUndo() const { return m_undoAvailable && !m_disabled; }
    bool CanRedo() const { return m_redoAvailable && !m_disabled; }
    bool IsDisabled() const { return m_disabled; }
    bool IsActionOpen() const { return m_openAction != 0 || m_opening; }
    bool IsRestoring() const { return m_restoring; }
    int GetDepth() const { return m_depth; }
    int GetTop() const { return m_top; }
    /// The label of the action an undo would take back; empty when none.
    std::string GetUndoLabel() const;
    /// The label of the action a redo would do again; empty when none.
    std::string GetRedoLabel() const;
    /// How many snapshots the memory ring holds now.
    int CountRingSnapshots() const;

private:
    /// What Begin changes, kept so that a cancel puts it back.
    struct SBookkeeping
    {
        int cursor = 0;
        bool wrapped = false;
        int spillIndex = 0;
        int top = 0;
        int depth = 0;
        bool undoAvailable = false;
        bool redoAvailable = false;
        bool currentPending = false;
        std::vector<std::string> labels;
    };

    SBookkeeping Save() const;
    void Restore(const SBookkeeping& saved);
    /// Writes the document into a new snapshot at the cursor and moves the cursor on,
    /// spilling the ring when it was full; throws on a stream failure.
    void WriteSnapshotAtCursor();
    void SpillRing();
    void ReloadRing();
    CBaseFile& CurrentSpillFile();
    /// Reads the snapshot at the cursor into the document.
    bool RestoreAtCursor(bool interactive);
    /// Undo off for good after a failure (37129, after the stream's own text when it has one).
    void Disable(const char* streamText);
    /// Runs a step that reads or writes snapshots: its result, or false and undo off for good
    /// (Disable) when a stream failed in it.
    bool RunGuarded(const std::function<bool()>& step);
    std::unique_ptr<CBaseFile> NewSnapshotStream() const;

    IIhmSnapshotSource& m_source;
    std::array<std::unique_ptr<CBaseFile>, kRingSize> m_ring;
    std::array<std::unique_ptr<CBaseFile>, kSpillFileCount> m_spillFiles;
    std::array<std::string, kSpillFileCount> m_spillPaths;
    int m_cursor = 0;
    bool m_wrapped = false;
    int m_spillIndex = 0;
    int m_top = 0;
    int m_depth = 0;
    bool m_undoAvailable = false;
    bool m_redoAvailable = false;
    bool m_disabled = false;
    bool m_currentPending = false;
    int m_openAction = 0;
    bool m_opening = false;
    bool m_restoring = false;
    /// labels[i] names the action whose snapshot is the i-th undo step (action i + 1).
    std::vector<std::string> m_labels;
    SBookkeeping m_beforeOpenAction;
    /// Whether the ring slot the open action's snapshot took held one before.
    bool m_slotHeldSnapshot = false;
    int m_nextHandle = 1;
};
