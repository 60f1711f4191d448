/*
 * Writes and reads a sheet's background record as a plain sequence of fields without tags, so both
 * functions must keep the same order and widths.
 */
#include "ihm/doc/SIhmSheetRecord.h"

#include "base/CBaseBuffer.h"

void IhmWriteSheetRecord(CBaseBuffer& stream, const SIhmSheetRecord& record)
{
    stream.WriteU8(record.gridShown);
    stream.WriteU16(record.step);
    stream.WriteU16(record.baseStep);
    stream.WriteRect(record.page);
    stream.WriteRect(record.pageAtZoom1);
    stream.WriteU8(0);
    stream.WriteString(record.pictureFile);
    stream.WriteU32(record.colour);
    stream.WriteU8(record.zoomNumerator);
    stream.WriteU8(record.zoomDenominator);
}

void IhmReadSheetRecord(CBaseBuffer& stream, SIhmSheetRecord& record)
{
    SIhmSheetRecord read;
    stream.Skip8();
    stream.ReadU8(read.gridShown);
    // Read only to advance the stream: a record saved with step 24 and base step 12 comes back
    // with 12 in both.
    u16 step = 0;
    stream.ReadU16(step);
    stream.ReadU16(read.baseStep);
    read.step = read.baseStep;
    stream.ReadRect(read.page);
    stream.ReadRect(read.pageAtZoom1);
    u8 ignored = 0;
    stream.ReadU8(ignored);
    stream.ReadString(read.pictureFile);
    stream.ReadU32(read.colour);
    stream.ReadU8(read.zoomNumerator);
    stream.ReadU8(read.zoomDenominator);
    record = read;
}
