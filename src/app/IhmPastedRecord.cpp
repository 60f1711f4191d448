/*
 * Saves a received paste record as a user file, only while its switch is on.
 */
#include "app/IhmPastedRecord.h"

#include "app/CIhmCommandLineInfo.h"
#include "app/IhmFolders.h"
#include "app/IhmUserFiles.h"

bool IhmKeepPastedRecord(std::string_view record)
{
    if (!g_CommandLineSwitches.keepPastedRecords)
        return false;
    return IhmSaveUserFile(IhmGetPastedRecordPath(), record);
}
