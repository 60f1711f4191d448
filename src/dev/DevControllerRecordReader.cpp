/*
 * Reads a size-prefixed controller record in steps: stored bytes, decoded model, count check, then
 * the caller's model.
 */
#include "dev/DevControllerRecordReader.h"

#include "base/CBaseBuffer.h"
#include "dev/CDevRecordException.h"
#include "dev/DevModelBytes.h"
#include "dev/DevStoredRecord.h"

#include <memory>

void DevReadControllerRecord(CBaseBuffer& stream, SModeleControleur& model)
{
    const u32 at = stream.GetPosition();
    const std::vector<u8> stored =
        DevReadSizedRecord(stream, EDevSizeField::U32, kDevControllerRecordSize);
    const auto bytes = std::make_unique<DevControllerBytes>();
    DevCopyStoredBytes(*bytes, 0, stored, 0, kDevControllerRecordSize);
    const auto read = std::make_unique<SModeleControleur>();
    DevDecodeControllerModel(*bytes, *read);
    if (!HasValidCounts(*read))
    {
        // Skips the u32 size: a field at offset 100 reports 104.
        throw CDevRecordException(at + 4, "connection counts out of their tables");
    }
    // Assigned last, so a throw leaves the caller's model unchanged.
    model = *read;
}
