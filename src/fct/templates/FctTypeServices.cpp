#include "fct/CFctBase.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctTypeGraphics.h"

#include <utility>

namespace
{

IFctParamDialogs* g_paramDialogs = nullptr;
IFctActiveProject* g_activeProject = nullptr;
IFctTypeGraphics* g_typeGraphics = nullptr;

} // namespace

void FctSetParamDialogs(IFctParamDialogs* dialogs)
{
    g_paramDialogs = dialogs;
}

IFctParamDialogs* FctGetParamDialogs()
{
    return g_paramDialogs;
}

void FctSetActiveProject(IFctActiveProject* project)
{
    g_activeProject = project;
}

IFctActiveProject* FctGetActiveProject()
{
    return g_activeProject;
}

void FctSetTypeGraphics(IFctTypeGraphics* graphics)
{
    g_typeGraphics = graphics;
}

IFctTypeGraphics* FctGetTypeGraphics()
{
    return g_typeGraphics;
}

void FctRequestParameters(CFctBase& block, int line, std::vector<SFctPageEntry> pages)
{
    if (g_paramDialogs == nullptr)
    {
        return;
    }
    if (pages.size() > kFctMaxPages)
    {
        pages.resize(kFctMaxPages);
    }
    g_paramDialogs->EditParameters({&block, block.GetChoiceText(line), std::move(pages), {}});
}
