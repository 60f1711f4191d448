/*
 * Registers object factory rows that lead records of a project stream to objects the open document
 * supplies. The rows set createsObject to false and give an `obtain` callback instead, which takes
 * the document from the read context and returns its view, a new macro view or its graph. Without
 * a document the callbacks return null.
 */
#include "ihm/doc/IhmDocumentObjectTypes.h"

#include "base/BaseObjectFactory.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentViews.h"

namespace
{

/// The view types whose records read into the document's own view of that type.
constexpr u32 kExistingViews[] = {
    GfxViewType::kFbd,        GfxViewType::kSupervision,      GfxViewType::kFrontPanel,
    GfxViewType::kLadder,     GfxViewType::kLadderFrontPanel, GfxViewType::kLadderParams,
    GfxViewType::kLadderTexts};
/// Control ids of the macro views made while a project loads: this plus a running count.
constexpr u32 kMacroViewControlBase = 0xE900;

CIhmProjetDoc* DocumentOf(const SBaseReadContext& context)
{
    return context.document;
}

} // namespace

void IhmRegisterDocumentObjectTypes()
{
    for (u32 type : kExistingViews)
    {
        SBaseObjectType row;
        row.createsObject = false;
        // The type is captured by value because the callback runs later, when the loop variable is
        // gone.
        row.obtain = [type](SBaseReadContext& context) -> CBaseObjet*
        {
            CIhmProjetDoc* document = DocumentOf(context);
            return document != nullptr ? document->FindViewOfType(type) : nullptr;
        };
        BaseRegisterObjectType(type, row);
    }

    SBaseObjectType macroView;
    macroView.createsObject = false;
    macroView.obtain = [](SBaseReadContext& context) -> CBaseObjet*
    {
        // Incremented before use, so the first view gets 0xE901. The count is shared by all
        // documents and never reset, so a later load continues the numbering.
        static u32 s_createdViews = 0;
        CIhmProjetDoc* document = DocumentOf(context);
        if (document == nullptr)
        {
            return nullptr;
        }
        return document->Views().CreateMacroView(kMacroViewControlBase + ++s_createdViews);
    };
    BaseRegisterObjectType(GfxViewType::kMacro, macroView);

    SBaseObjectType graph;
    graph.createsObject = false;
    graph.obtain = [](SBaseReadContext& context) -> CBaseObjet*
    {
        CIhmProjetDoc* document = DocumentOf(context);
        if (document == nullptr)
        {
            return nullptr;
        }
        // Fetching the graph also marks it as read in the document, so this callback is more than
        // a lookup.
        document->SetGraphRead(true);
        return document->GetGraphe();
    };
    BaseRegisterObjectType(CFctGraphe::kTypeCode, graph);
}

// Must remove the same types that registration enters: a type added there needs its counterpart
// here.
void IhmUnregisterDocumentObjectTypes()
{
    for (u32 type : kExistingViews)
    {
        BaseUnregisterObjectType(type);
    }
    BaseUnregisterObjectType(GfxViewType::kMacro);
    BaseUnregisterObjectType(CFctGraphe::kTypeCode);
}
