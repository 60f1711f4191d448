/*
 * Overlays the stored record on the encoded form of the caller's model, decodes it into a copy and
 * hands that copy over only once its counts are checked. Bytes that are not copied, such as 261
 * and 273 to 275, keep the model's values.
 */
#include "dev/FctReadExtension19.h"

#include "base/CBaseBuffer.h"
#include "dev/CDevRecordException.h"
#include "dev/DevModelBytes.h"
#include "dev/DevStoredRecord.h"

void FctReadExtension19(CBaseBuffer& stream, SModeleExtension& model)
{
    const u32 at = stream.GetPosition();
    const std::vector<u8> stored = DevReadSizedRecord(stream, EDevSizeField::U16, 11856);
    DevExtensionBytes bytes{};
    DevEncodeExtensionModel(model, bytes);
    DevCopyStoredBytes(bytes, 0, stored, 0, 256);            // name
    DevCopyStoredBytes(bytes, 256, stored, 256, 4);          // position code
    DevCopyStoredBytes(bytes, 260, stored, 260, 1);          // number
    DevCopyStoredBytes(bytes, 262, stored, 262, 2);          // sub-key
    DevCopyStoredBytes(bytes, 264, stored, 264, 8);          // reference
    DevCopyStoredBytes(bytes, 272, stored, 272, 1);          // input count
    DevCopyStoredBytes(bytes, 276, stored, 276, 4);          // input wiring
    DevCopyStoredBytes(bytes, 280, stored, 280, 1);          // output count
    DevCopyStoredBytes(bytes, 284, stored, 284, 4);          // output wiring
    // 20 entries of 289 bytes take 5780, so this run ends at 6068, where the outputs start.
    DevCopyStoredBytes(bytes, 288, stored, 288, 20 * 289);   // input connections
    DevCopyStoredBytes(bytes, 6068, stored, 6068, 20 * 289); // output connections
    DevCopyStoredBytes(bytes, 11848, stored, 11848, 4);      // hardware and software versions
    bytes[11852] = 0;                                        // boot version
    bytes[11853] = 0;
    // The stored run ends at 11856, the size checked above.
    DevCopyStoredBytes(bytes, 11856, stored, 11852, 4); // cycle cost
    // Decoding into a copy leaves the caller's model unchanged when the check throws, though the
    // stream has already passed the record.
    SModeleExtension read = model;
    DevDecodeExtensionModel(bytes, read);
    if (!HasValidCounts(read))
    {
        // The record starts two bytes after the position noted, behind its u16 size.
        throw CDevRecordException(at + 2, "connection counts out of their tables");
    }
    model = read;
}
