/*
 * Reads a size-prefixed extension record in steps: stored bytes, decoded model, count check, then
 * the caller's model.
 */
#include "dev/DevExtensionRecordReader.h"

#include "base/CBaseBuffer.h"
#include "dev/CDevRecordException.h"
#include "dev/DevModelBytes.h"
#include "dev/DevStoredRecord.h"

#include <memory>

void DevReadExtensionRecord(CBaseBuffer& stream, SModeleExtension& model)
{
    const u32 at = stream.GetPosition();
    const std::vector<u8> stored =
        DevReadSizedRecord(stream, EDevSizeField::U16, kDevExtensionRecordSize);
    const auto bytes = std::make_unique<DevExtensionBytes>();
    DevCopyStoredBytes(*bytes, 0, stored, 0, kDevExtensionRecordSize);
    const auto read = std::make_unique<SModeleExtension>();
    DevDecodeExtensionModel(*bytes, *read);
    if (!HasValidCounts(*read))
    {
        // Skips the u16 size: a field at offset 100 reports 102.
        throw CDevRecordException(at + 2, "connection counts out of their tables");
    }
    // Assigned last, so a throw leaves the caller's model unchanged.
    model = *read;
}
