/*
 * Recognises a project file by its extension alone, without opening it.
 */
#include "ihm/doc/IhmProjectFiles.h"

#include "platform/PathNames.h"

#include <strings.h>

bool IhmIsPreviousGenerationFile(const std::string& path)
{
    return strcasecmp(ExtensionPart(path).c_str(), ".pj8") == 0;
}
