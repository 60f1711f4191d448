/*
 * Encodes the model completely before the first write, then puts the u16 size ahead of the bytes.
 */
#include "dev/DevExtensionRecordWriter.h"

#include "base/CBaseBuffer.h"
#include "dev/DevModelBytes.h"

void DevWriteExtensionRecord(CBaseBuffer& stream, const SModeleExtension& model)
{
    DevExtensionBytes bytes{};
    DevEncodeExtensionModel(model, bytes);
    stream.WriteU16(kDevExtensionRecordSize);
    stream.WriteBytes(bytes.data(), kDevExtensionRecordSize);
}
