/*
 * Keeps whole-document snapshots so that edits can be undone and redone. Begin stores the state
 * before an edit in the ring slot at the cursor, and End commits it or rolls the bookkeeping back;
 * Undo and Redo move the cursor and load the snapshot found there. Once the tenth slot is filled
 * the ring moves to a spill file, and the files are used in rotation, so cursor and spill index
 * together locate a snapshot. CreateSpillFiles has to run before the first ring fills. Begin, Undo
 * and Redo do their stream work inside RunGuarded, which turns undo off when it throws.
 */
#include "ihm/doc/CIhmUndoHistory.h"

#include "app/IhmMessages.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "ihm/doc/IIhmSnapshotSource.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr unsigned kTextUndoDisabled = 37129;

/// The temporary folder: TMPDIR when it is a folder, else /tmp, else the current folder.
std::string TemporaryFolder()
{
    for (const char* candidate : {static_cast<const char*>(std::getenv("TMPDIR")), "/tmp"})
    {
        struct stat status
        {
        };
        if (candidate != nullptr && *candidate != '\0' && stat(candidate, &status) == 0 &&
            S_ISDIR(status.st_mode))
        {
            return candidate;
        }
    }
    return ".";
}

/// A new private file "und" + random in the temporary folder, mode 0600; empty on failure.
std::string CreatePrivateFile()
{
    std::string pattern = TemporaryFolder() + "/" + CIhmUndoHistory::kSpillPrefix + "XXXXXX";
    // mkstemp writes the chosen name over the six X's, so pattern then holds the real path. The
    // descriptor can go because CBaseFile opens the file by that path.
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
    {
        return {};
    }
    close(descriptor);
    return pattern;
}

} // namespace

CIhmUndoHistory::CIhmUndoHistory(IIhmSnapshotSource& source) : m_source(source) {}

CIhmUndoHistory::~CIhmUndoHistory()
{
    for (std::unique_ptr<CBaseFile>& file : m_spillFiles)
    {
        if (file != nullptr)
        {
            file->DeleteFile();
        }
    }
}

void CIhmUndoHistory::CreateSpillFiles()
{
    for (int i = 0; i < kSpillFileCount; ++i)
    {
        if (m_spillFiles[i] != nullptr)
        {
            m_spillFiles[i]->DeleteFile();
            m_spillFiles[i].reset();
        }
        m_spillPaths[i].clear();
    }
    for (int i = 0; i < kSpillFileCount; ++i)
    {
        const std::string path = CreatePrivateFile();
        if (path.empty())
        {
            return;
        }
        auto file = std::make_unique<CBaseFile>(true);
        std::error_code error;
        if (!file->Open(path, error))
        {
            // The array does not hold the file yet, so the destructor would not remove it.
            unlink(path.c_str());
            return;
        }
        m_spillFiles[i] = std::move(file);
        m_spillPaths[i] = path;
    }
}

std::vector<std::string> CIhmUndoHistory::GetSpillFilePaths() const
{
    return {m_spillPaths.begin(), m_spillPaths.end()};
}

CIhmUndoHistory::SBookkeeping CIhmUndoHistory::Save() const
{
    // The values follow the member order of SBookkeeping; a member added there must be added here
    // and in Restore.
    return {m_cursor,        m_wrapped,       m_spillIndex,     m_top,   m_depth,
            m_undoAvailable, m_redoAvailable, m_currentPending, m_labels};
}

void CIhmUndoHistory::Restore(const SBookkeeping& saved)
{
    m_cursor = saved.cursor;
    m_wrapped = saved.wrapped;
    m_spillIndex = saved.spillIndex;
    m_top = saved.top;
    m_depth = saved.depth;
    m_undoAvailable = saved.undoAvailable;
    m_redoAvailable = saved.redoAvailable;
    m_currentPending = saved.currentPending;
    m_labels = saved.labels;
}

std::unique_ptr<CBaseFile> CIhmUndoHistory::NewSnapshotStream() const
{
    auto stream = std::make_unique<CBaseFile>(true, true);
    stream->CreateFileObject(CBaseFile::kGrowBytes);
    return stream;
}

CBaseFile& CIhmUndoHistory::CurrentSpillFile()
{
    if (m_spillIndex >= kSpillFileCount)
    {
        m_spillIndex = 0;
    }
    // A missing spill file stays unnoticed while the snapshots fit in the ring. The error thrown
    // here then makes RunGuarded, or End on a cancel, turn undo off.
    if (m_spillFiles[m_spillIndex] == nullptr)
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    return *m_spillFiles[m_spillIndex];
}

void CIhmUndoHistory::SpillRing()
{
    CBaseFile& file = CurrentSpillFile();
    file.SetStoring(true);
    for (std::unique_ptr<CBaseFile>& snapshot : m_ring)
    {
        // An empty slot is a record of length 0, so that a reload puts every snapshot back in
        // its own slot.
        const u32 length = snapshot != nullptr ? snapshot->GetLength() : 0;
        // The length stands before and after the bytes so that ReloadRing can tell whether it is
        // still at a record boundary.
        file.WriteU32(length);
        if (snapshot != nullptr)
        {
            snapshot->Rewind();
            snapshot->SetStoring(false);
            file.CopyBytesFrom(*snapshot, length);
            snapshot.reset();
        }
        file.WriteU32(length);
    }
    m_spillIndex = (m_spillIndex + 1) % kSpillFileCount;
    // With the flag clear, the next file may hold newer snapshots that a redo still needs, as when
    // Undo walks back through several rings, so it is left alone.
    if (m_currentPending)
    {
        CurrentSpillFile().Truncate();
    }
}

void CIhmUndoHistory::ReloadRing()
{
    CBaseFile& file = CurrentSpillFile();
    file.Rewind();
    file.SetStoring(false);
    for (std::unique_ptr<CBaseFile>& snapshot : m_ring)
    {
        snapshot.reset();
        if (file.IsAtEnd())
        {
            continue;
        }
        u32 length = 0;
        file.ReadU32(length);
        if (length != 0)
        {
            snapshot = NewSnapshotStream();
            snapshot->CopyBytesFrom(file, length);
        }
        u32 trailing = 0;
        file.ReadU32(trailing);
        if (trailing != length)
        {
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
    }
}

void CIhmUndoHistory::WriteSnapshotAtCursor()
{
    m_ring[m_cursor] = NewSnapshotStream();
    m_source.WriteSnapshot(*m_ring[m_cursor]);
    // The ring spills as soon as its last slot is filled, so the cursor goes from 9 to 0.
    // m_wrapped tells End and Undo that the snapshot just written now lies in a spill file.
    if (m_cursor == kRingSize - 1)
    {
        CurrentSpillFile().Truncate();
        SpillRing();
        m_cursor = 0;
        m_wrapped = true;
    }
    else
    {
        ++m_cursor;
        m_wrapped = false;
    }
}

void CIhmUndoHistory::Disable(const char* streamText)
{
    if (streamText != nullptr && *streamText != '\0')
    {
        IhmMessageBox(streamText, MB_OK | MB_ICONERROR);
    }
    IhmMessageBoxId(kTextUndoDisabled, MB_OK | MB_ICONERROR);
    m_disabled = true;
    m_undoAvailable = false;
    m_redoAvailable = false;
}

bool CIhmUndoHistory::RunGuarded(const std::function<bool()>& step)
{
    try
    {
        return step();
    }
    catch (const CBaseException& error)
    {
        // The throw may have skipped the line in RestoreAtCursor that clears this flag.
        m_restoring = false;
        Disable(error.what());
    }
    catch (const std::exception&)
    {
        m_restoring = false;
        Disable(nullptr);
    }
    return false;
}

int CIhmUndoHistory::Begin(const std::string& label)
{
    if (IsActionOpen() || m_restoring)
    {
        return 0;
    }
    if (m_disabled)
    {
        return 0;
    }
    // Taken before the write, which moves the cursor and may change the spill index.
    const SBookkeeping before = Save();
    const bool slotHeldSnapshot = m_ring[m_cursor] != nullptr;
    m_undoAvailable = true;
    if (!RunGuarded(
            [this]
            {
                WriteSnapshotAtCursor();
                return true;
            }))
    {
        return 0;
    }
    m_beforeOpenAction = before;
    m_slotHeldSnapshot = slotHeldSnapshot;
    // Labels of undone actions are cut off: with three labels and a depth of 1, one stays, the new
    // one becomes labels[1], and m_top drops to 2.
    m_labels.resize(static_cast<std::size_t>(m_depth));
    m_labels.push_back(label);
    ++m_depth;
    m_top = m_depth;
    m_currentPending = true;
    m_openAction = m_nextHandle++;
    return m_openAction;
}

bool CIhmUndoHistory::End(int handle, bool cancel)
{
    if (handle == 0 || handle != m_openAction)
    {
        return false;
    }
    m_openAction = 0;
    if (!cancel)
    {
        m_redoAvailable = false;
        return true;
    }
    // Read first, because Restore overwrites m_wrapped with the value from before Begin.
    const bool spilled = m_wrapped;
    Restore(m_beforeOpenAction);
    if (spilled)
    {
        // The snapshot went into the spill file with the nine before it: they come back.
        try
        {
            ReloadRing();
        }
        catch (const std::exception&)
        {
            Disable(nullptr);
        }
    }
    // After an undo the slot already held a snapshot of this same state, and an undo that follows
    // a redo comes back to it, so it must stay.
    if (!m_slotHeldSnapshot)
    {
        m_ring[m_cursor].reset();
    }
    return true;
}

bool CIhmUndoHistory::RestoreAtCursor(bool interactive)
{
    CBaseFile* snapshot = m_ring[m_cursor].get();
    if (snapshot == nullptr)
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    // While this is set, Begin, Undo and Redo refuse to start. A false from ReadSnapshot is no
    // exception: the callers still move the depth, and undo stays on.
    m_restoring = true;
    snapshot->Rewind();
    snapshot->SetStoring(false);
    const bool read = m_source.ReadSnapshot(*snapshot, interactive);
    m_restoring = false;
    return read;
}

bool CIhmUndoHistory::Undo()
{
    // Allows 50 steps back: with m_top at 60 the last undo starts at depth 11, where 60 - 11 = 49.
    if (m_disabled || IsActionOpen() || m_restoring || m_depth <= 0 ||
        m_top - m_depth > kDepthLimit - 1)
    {
        return false;
    }
    return RunGuarded(
        [this]
        {
            if (m_currentPending)
            {
                // The state after the last action gets its snapshot, so that a redo comes back to
                // it; it is no action of its own.
                WriteSnapshotAtCursor();
                // Cleared after the write because SpillRing reads the flag during it.
                m_currentPending = false;
                if (m_wrapped)
                {
                    // The write spilled the ring and moved on to the next file, so the index steps
                    // back by one, 0 becoming 5, to load that same ring again.
                    m_spillIndex = (m_spillIndex + kSpillFileCount - 1) % kSpillFileCount;
                    ReloadRing();
                    m_cursor = kRingSize - 1;
                }
                else
                {
                    --m_cursor;
                }
            }
            m_redoAvailable = true;
            if (m_cursor > 0)
            {
                --m_cursor;
            }
            else
            {
                // The ten newer snapshots go to the spill file before the older ten come back.
                SpillRing();
                // SpillRing has moved one file ahead, so the older ring lies two back: from file 1
                // it goes to 2, and (2 + 6 - 2) % 6 gives 0.
                m_spillIndex = (m_spillIndex + kSpillFileCount - 2) % kSpillFileCount;
                ReloadRing();
                m_cursor = kRingSize - 1;
            }
            const bool read = RestoreAtCursor(false);
            --m_depth;
            m_undoAvailable = m_depth != 0 && m_top - m_depth <= kDepthLimit - 1;
            return read;
        });
}

bool CIhmUndoHistory::Redo()
{
    if (m_disabled || IsActionOpen() || m_restoring)
    {
        return false;
    }
    m_undoAvailable = true;
    if (m_top == m_depth)
    {
        m_redoAvailable = false;
    }
    if (!m_redoAvailable)
    {
        return false;
    }
    return RunGuarded(
        [this]
        {
            // Stepping past slot 9 needs no spill, since the ring in memory came from a file that
            // still holds it; the next file supplies slot 0.
            if (m_cursor == kRingSize - 1)
            {
                m_cursor = 0;
                m_spillIndex = (m_spillIndex + 1) % kSpillFileCount;
                ReloadRing();
            }
            else
            {
                ++m_cursor;
            }
            const bool read = RestoreAtCursor(true);
            ++m_depth;
            if (m_top == m_depth)
            {
                m_redoAvailable = false;
            }
            return read;
        });
}

void CIhmUndoHistory::DropRedo()
{
    m_top = m_depth;
    m_redoAvailable = false;
    m_labels.resize(static_cast<std::size_t>(m_depth));
    // Makes the next Undo write the present state at the cursor before it steps back.
    m_currentPending = true;
}

std::string CIhmUndoHistory::GetUndoLabel() const
{
    // With a depth of 3 the undo label is labels[2] and the redo label labels[3].
    if (!CanUndo() || m_depth <= 0 || static_cast<std::size_t>(m_depth) > m_labels.size())
    {
        return {};
    }
    return m_labels[static_cast<std::size_t>(m_depth - 1)];
}

std::string CIhmUndoHistory::GetRedoLabel() const
{
    if (!CanRedo() || static_cast<std::size_t>(m_depth) >= m_labels.size())
    {
        return {};
    }
    return m_labels[static_cast<std::size_t>(m_depth)];
}

int CIhmUndoHistory::CountRingSnapshots() const
{
    // The count is 0 right after a Begin that filled the tenth slot, since the ring has then gone
    // to a spill file.
    int count = 0;
    for (const std::unique_ptr<CBaseFile>& snapshot : m_ring)
    {
        count += snapshot != nullptr ? 1 : 0;
    }
    return count;
}
