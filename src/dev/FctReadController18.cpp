#include "dev/FctReadController18.h"

#include "base/CBaseBuffer.h"
#include "dev/DevModelBytes.h"
#include "dev/DevStoredRecord.h"

void FctReadController18(CBaseBuffer& stream, SModeleControleur& model)
{
    const std::vector<u8> stored = DevReadSizedRecord(stream, EDevSizeField::U32, 27804);
    DevControllerBytes bytes{};
    DevEncodeControllerModel(model, bytes);
    DevCopyStoredBytes(bytes, 0, stored, 0, 266);        // name, key, reference
    DevCopyStoredBytes(bytes, 27685, stored, 27685, 43); // versions, mode text, firmware
    DevCopyStoredBytes(bytes, 27788, stored, 27788, 4);  // base cycle
    DevCopyStoredBytes(bytes, 27792, stored, 27792, 2);  // minimum and maximum cycle factors
    DevCopyStoredBytes(bytes, 27796, stored, 27796, 4);  // unavailable cycle
    DevCopyStoredBytes(bytes, 27800, stored, 27800, 1);  // performance table
    DevDecodeControllerModel(bytes, model);
    model.defaultCycleFactor = 5;
}
