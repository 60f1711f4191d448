/*
 * Patches the start of the stored record into the encoded form of the caller's model.
 */
#include "dev/FctReadControllerN7A.h"

#include "base/CBaseBuffer.h"
#include "dev/DevModelBytes.h"
#include "dev/DevStoredRecord.h"

void FctReadControllerN7A(CBaseBuffer& stream, SModeleControleur& model)
{
    const std::vector<u8> stored = DevReadSizedRecord(stream, EDevSizeField::U32, 28048);
    DevControllerBytes bytes{};
    // Fills bytes 266 onwards, so that decoding gives those fields back unchanged.
    DevEncodeControllerModel(model, bytes);
    DevCopyStoredBytes(bytes, 0, stored, 0, 266); // name, key, reference
    DevDecodeControllerModel(bytes, model);
}
