/*
 * Overlays selected runs of a longer stored record on the encoded form of the caller's model, then
 * decodes the result.
 */
#include "dev/FctReadControllerN7B.h"

#include "base/CBaseBuffer.h"
#include "dev/DevModelBytes.h"
#include "dev/DevStoredRecord.h"

void FctReadControllerN7B(CBaseBuffer& stream, SModeleControleur& model)
{
    const std::vector<u8> stored = DevReadSizedRecord(stream, EDevSizeField::U32, 28052);
    DevControllerBytes bytes{};
    DevEncodeControllerModel(model, bytes);
    DevCopyStoredBytes(bytes, 0, stored, 0, 266);        // name, key, reference
    // From here on the stored offsets are 248 higher, the difference between the two record sizes
    // (28052 - 27804): 27685 + 248 = 27933.
    DevCopyStoredBytes(bytes, 27685, stored, 27933, 8);  // hardware, boot, software versions
    DevCopyStoredBytes(bytes, 27693, stored, 27941, 32); // mode text
    DevCopyStoredBytes(bytes, 27725, stored, 27973, 3);  // firmware version
    DevCopyStoredBytes(bytes, 27788, stored, 28036, 4);  // base cycle
    DevDecodeControllerModel(bytes, model);
}
