/*
 * Reads one ini value with "NULL" as the default, so a single comparison covers both absent keys
 * and keys set to that word.
 */
#include "fct/wizard/FctWizardText.h"

#include "app/CBaseRessources.h"
#include "platform/IniFile.h"

bool FctReadWizardText(const std::string& file, const std::string& section, const std::string& key,
                       std::string& out)
{
    out = IniFile(file).ReadString(section, key, "NULL");
    if (out == "NULL")
    {
        out.clear();
        return false;
    }
    CBaseRessources::ReplaceEscapes(out);
    return true;
}
