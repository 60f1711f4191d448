/*
 * Supplies the default text of each printout zone as numbered tokens in braces; only the logo zone
 * depends on what is on disk.
 */
#include "app/IhmPrintTemplates.h"

#include "app/IhmFolders.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <optional>

namespace
{

constexpr const char* kLogoFileName = "Logo.bmp";

} // namespace

void IhmDefaultPrintTemplates(std::string& text, int zone)
{
    switch (zone)
    {
    case 0:
        text = "{36099} - {36402}";
        break;
    case 1:
    {
        // Only a logo that is there is put in the template; its absence is no error.
        const std::string folder = IhmGetExeDir();
        // A file spelled "logo.bmp" matches too, and the token then carries the spelling found,
        // which a case-sensitive file system needs to open it.
        std::optional<std::string> name = FindNameNoCase(folder, kLogoFileName);
        if (name && FileExists(folder + *name))
            text = "{36082:" + folder + *name + "}";
        break;
    }
    case 2:
        text = "{36401}";
        break;
    case 3:
        text = "{36397}";
        break;
    case 4:
        text = "{36398}";
        break;
    case 5:
        text = "{36078} / {36079}";
        break;
    default:
        text = "???";
        break;
    }
}
