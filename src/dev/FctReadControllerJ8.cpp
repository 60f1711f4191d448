/*
 * Steps over the stored record and leaves the caller's model alone but for its base cycle.
 */
#include "dev/FctReadControllerJ8.h"

#include "base/CBaseBuffer.h"
#include "dev/DevStoredRecord.h"

void FctReadControllerJ8(CBaseBuffer& stream, SModeleControleur& model)
{
    DevSkipSizedRecord(stream, EDevSizeField::U16, 50724);
    model.baseCycleMs = 10;
}
