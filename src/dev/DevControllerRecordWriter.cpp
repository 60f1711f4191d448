/*
 * Encodes the model completely before the first write, then puts the u32 size ahead of the bytes.
 */
#include "dev/DevControllerRecordWriter.h"

#include "base/CBaseBuffer.h"
#include "dev/DevModelBytes.h"

void DevWriteControllerRecord(CBaseBuffer& stream, const SModeleControleur& model)
{
    DevControllerBytes bytes{};
    DevEncodeControllerModel(model, bytes);
    stream.WriteU32(kDevControllerRecordSize);
    stream.WriteBytes(bytes.data(), kDevControllerRecordSize);
}
