#pragma once

// What the undo history asks of the document whose states it keeps: the whole document
// written into a snapshot stream, and a snapshot read back into the emptied document.

class CBaseFile;

class IIhmSnapshotSource
{
public:
    virtual ~IIhmSnapshotSource() = default;
    /// Writes the whole document into the stream; throws the stream's exceptions.
    virtual void WriteSnapshot(CBaseFile& stream) = 0;
    /// Empties the document and reads the snapshot back into it; false when it could not be
    /// read.
    virtual bool ReadSnapshot(CBaseFile& stream, bool interactive) = 0;
};
