/*
 * Consumes the record so that reading can go on after it.
 */
#include "dev/FctReadExtensionJ8.h"

#include "base/CBaseBuffer.h"
#include "dev/DevStoredRecord.h"

void FctReadExtensionJ8(CBaseBuffer& stream, SModeleExtension& /*model*/)
{
    DevSkipSizedRecord(stream, EDevSizeField::U16, 42940);
}
