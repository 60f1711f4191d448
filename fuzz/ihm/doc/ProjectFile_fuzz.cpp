// The project reader on any bytes, as a .pj9 file reaches it: the document either opens it or
// refuses it with a message. An opened project saves again, and what it saved opens again.
// Whatever happens, nothing the reading made stays alive once the document is gone.

#include "FuzzSupport.h"

#include "base/BaseDeletedFunctions.h"
#include "base/CBaseObjectIdMap.h"
#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/old/CFctOldFormatReaders.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <cstdlib>
#include <string_view>

namespace
{

/// Opens the file in a headless document; with `saveTo`, saves an opened project there.
bool OpenAndSave(const std::string& path, const std::string& saveTo)
{
    std::unique_ptr<CIhmHeadlessViews> views = CIhmHeadlessViews::ForFbd();
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    CIhmProjetDoc document;
    document.Attach(*views, host, dialogs);
    if (!document.OnOpenDocument(path))
    {
        return false;
    }
    if (!saveTo.empty() && !document.OnSaveDocument(saveTo))
    {
        std::abort();
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    if (!g_DllModLog.Load(kModLogFileName))
    {
        std::abort();
    }
    FctRegisterBuiltInBlockClasses();
    FctRegisterMacroClasses();
    FctRegisterObjectTypes();
    FctRegisterOldFormatReaders();
    IhmRegisterDocumentObjectTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::size_t objectsBefore = g_ObjectsById.GetCount();
    const std::string path =
        FuzzWriteFile("input.pj9", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string saved = FuzzTemporaryFolder() + "saved.pj9";
    if (OpenAndSave(path, saved) && !OpenAndSave(saved, ""))
    {
        // What the document wrote it must read.
        std::abort();
    }
    BaseClearDeletedFunctions();
    if (g_ObjectsById.GetCount() != objectsBefore)
    {
        std::abort();
    }
    return 0;
}
