// CIhmProjetDoc as the services the macro definitions and instances ask of the active
// project: its controller for a definition's check, the check's progress box, the macro
// view that shows faulty blocks, the macro icon and the mark that keeps undo steps out.

#include "ihm/doc/CIhmProjetDoc.h"

#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/macro/IFctMacroView.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentViews.h"

IFctProjectDocument* CIhmProjetDoc::GetActiveDocument()
{
    return this;
}

// Returns false, with target untouched, when the document is of another class or has no
// controller. Otherwise target is reset first, so that nothing from an earlier call remains.
bool CIhmProjetDoc::GetCompileTarget(IFctProjectDocument& document, SMacroCompileTarget& target)
{
    auto* project = dynamic_cast<CIhmProjetDoc*>(&document);
    const CDevJ9* controller = project != nullptr ? project->GetController() : nullptr;
    if (controller == nullptr)
    {
        return false;
    }
    target = SMacroCompileTarget{};
    target.controller = &controller->GetModel();
    const CDevExtension* extensions[] = {controller->GetExtensionPos1(),
                                         controller->GetExtensionPos2(),
                                         controller->GetExtensionPos3()};
    // The index keeps the position of the extension: with one extension at the second position the
    // result is null, its model, null. Gaps are not closed up.
    for (int i = 0; i < 3; ++i)
    {
        target.extensions[i] = extensions[i] != nullptr ? &extensions[i]->GetModel() : nullptr;
    }
    target.programMode = static_cast<u8>(project->GetCompileOption());
    return true;
}

// Lets the dialog poll the compiler through a callback that takes a timeout in milliseconds. The
// callback holds the compiler by reference, so it may not be kept beyond this call. Without
// dialogs the result is false and the compiler is not waited for.
bool CIhmProjetDoc::RunCheckProgress(const std::string& text, CDllDC42& compiler)
{
    return m_dialogs != nullptr &&
           m_dialogs->RunCheckProgress(text,
                                       [&compiler](int timeoutMs)
                                       {
                                           int result = 0;
                                           return compiler.WaitForCompile(timeoutMs, &result);
                                       });
}

// The pending command is replayed in the document passed in, which need not be this one; a
// document of another class is ignored.
void CIhmProjetDoc::RunDeferredCommand(IFctProjectDocument& document)
{
    if (auto* project = dynamic_cast<CIhmProjetDoc*>(&document))
    {
        project->ReplayPendingCommand();
    }
}

// The instance is shown first, so that its blocks are in the definition when the view marks the
// faulty ones. ShowMacro does nothing when macros are locked or the document is an import, yet the
// marking is still requested if the definition has a view.
void CIhmProjetDoc::ShowFaultyBlocks(CFctMacroDef& definition, CFctMacro& instance)
{
    ShowMacro(&instance);
    IFctMacroView* macroView = definition.GetMacroView();
    auto* view =
        macroView != nullptr ? dynamic_cast<CIhmViewObject*>(&macroView->GetViewObject()) : nullptr;
    if (view != nullptr && m_views != nullptr)
    {
        m_views->ShowFaultyBlocksInMacroView(*view);
    }
}

// Null without views, so callers must be ready for a macro without a drawn icon.
std::unique_ptr<IFctBitmap> CIhmProjetDoc::DrawMacroIcon(const std::string& identifier)
{
    return m_views != nullptr ? m_views->DrawMacroIcon(identifier) : nullptr;
}

// The mark belongs to the document passed in and not to this object, so the setter and this test
// must be given the same document. A document of another class reads as not in progress.
bool CIhmProjetDoc::IsUndoActionInProgress(IFctProjectDocument& document)
{
    auto* project = dynamic_cast<CIhmProjetDoc*>(&document);
    return project != nullptr && project->m_undoActionInProgress;
}

void CIhmProjetDoc::SetUndoActionInProgress(IFctProjectDocument& document, bool inProgress)
{
    if (auto* project = dynamic_cast<CIhmProjetDoc*>(&document))
    {
        project->m_undoActionInProgress = inProgress;
    }
}
