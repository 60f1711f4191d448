/*
 * Builds a macro out of existing blocks, either from a plain list or from a graphic selection
 * whose frames move along into the macro's view. Both entry points end in BuildMacro, which
 * creates a view and a definition, moves the blocks over, builds the model and puts one instance
 * on the sheet in their place. Each step that can fail leads to a common rollback that restores
 * the sheet. On success the new macro is shown at once.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxFonction.h"
#include "ihm/doc/CIhmMacroViewObject.h"
#include "ihm/doc/IDocumentViews.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextTooManyMacros = 37669;
/// Control id of the view of a macro made from a selection: this plus the type's low byte.
constexpr u32 kMacroViewControlBase = 0xE900;

} // namespace

// Returns a bare pointer that the caller must look after: BuildMacro either adds it to the graph's
// definitions or gives it to FctDeleteMacroDef.
CFctMacroDef* CIhmProjetDoc::NewMacroDefinition(u16 type)
{
    auto* definition = new CFctMacroDef(type);
    definition->SetOwner(this);
    definition->BuildIcon();
    return definition;
}

CIhmViewObject* CIhmProjetDoc::CreateMacroView(u32 controlId)
{
    return m_views != nullptr ? m_views->CreateMacroView(controlId) : nullptr;
}

CFctMacro* CIhmProjetDoc::CreateMacroFromBlocks(const std::vector<CFctBase*>& blocks,
                                                const std::vector<SDescES>& pins, u8 number,
                                                bool& newDefinition)
{
    return BuildMacro(blocks, pins, number, newDefinition, nullptr, nullptr);
}

// Takes the blocks behind the selected frames and skips objects of other types and frames without
// a block. The result is the graphics of the new instance, or null when the macro could not be
// built.
CGfxFonction* CIhmProjetDoc::CreateMacroFromSelection(CBaseGestObjet& selection,
                                                      const std::vector<SDescES>& pins, u8 number,
                                                      bool& newDefinition)
{
    newDefinition = false;
    std::vector<CFctBase*> blocks;
    for (POSITION at = selection.GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* object = selection.GetNext(at);
        auto* frame = object != nullptr && object->GetType() == kTypeBlockGraphic
                          ? dynamic_cast<CGfxFonction*>(object)
                          : nullptr;
        if (frame != nullptr && frame->GetBlock() != nullptr)
        {
            blocks.push_back(frame->GetBlock());
        }
    }
    CGfxFonction* graphics = nullptr;
    return BuildMacro(blocks, pins, number, newDefinition, &selection, &graphics) != nullptr
               ? graphics
               : nullptr;
}

// The checks that need no undoing come first: a free type, no macro among the blocks, a view. From
// the moment the blocks are moved, failures set instance to null and fall through to the rollback
// instead of returning. selection and graphics are null when no drawing is involved.
CFctMacro* CIhmProjetDoc::BuildMacro(const std::vector<CFctBase*>& blocks,
                                     const std::vector<SDescES>& pins, u8 number,
                                     bool& newDefinition, CBaseGestObjet* selection,
                                     CGfxFonction** graphics)
{
    newDefinition = false;
    const u16 type = FctAllocMacroTypeId(this, nullptr);
    if (type == CFctMacroDef::kNoMacroType)
    {
        IhmMessageBoxId(kTextTooManyMacros, MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // No macro inside a macro.
    if (std::any_of(blocks.begin(), blocks.end(),
                    [](const CFctBase* block) { return block->GetKind() == kKindMacro; }))
    {
        return nullptr;
    }
    // Only the low byte of the type enters the id: type 0x0123 gives 0xE923.
    CIhmViewObject* view = CreateMacroView(kMacroViewControlBase + (type & 0xFF));
    if (view == nullptr)
    {
        return nullptr;
    }
    if (selection != nullptr)
    {
        m_views->MoveGraphicsToMacroView(*view, *selection);
    }
    CFctMacroDef* definition = NewMacroDefinition(type);
    definition->SetMacroView(dynamic_cast<IFctMacroView*>(view));
    for (CFctBase* block : blocks)
    {
        // Each block leaves the sheet before it enters the definition, so it is not held by both
        // at once.
        m_graphe->RemoveBlock(block);
        definition->AddPlain(block);
    }
    definition->SetExternalLinks(pins);
    // The links are set before the model is built, and an instance is created only from a model
    // that was built.
    CFctMacro* instance =
        definition->BuildModel(0, 255, 0) ? definition->CreateInstance(number) : nullptr;
    if (instance != nullptr)
    {
        m_graphe->GetMacroDefs().Add(definition);
        // The definition joins the set before its instance goes on the sheet. A return of 0 means
        // that the instance was not accepted, and the definition is taken out again to keep the
        // set free of it.
        if (m_graphe->AddBlock(instance, true) == 0)
        {
            m_graphe->GetMacroDefs().Remove(definition);
            delete instance;
            instance = nullptr;
        }
    }
    if (instance != nullptr && graphics != nullptr)
    {
        *graphics = instance->CreateGraphics();
        if (*graphics == nullptr)
        {
            // Out of the set first, so that the instance's removal leaves the definition be.
            m_graphe->GetMacroDefs().Remove(definition);
            m_graphe->RemoveBlock(instance);
            delete instance;
            instance = nullptr;
        }
    }
    if (instance == nullptr)
    {
        // The blocks go back to the sheet, the graphics to the selection; the definition and
        // its type go.
        for (CFctBase* block : blocks)
        {
            definition->Remove(block);
            m_graphe->AddBlock(block, false);
        }
        FctDeleteMacroDef(definition);
        if (selection != nullptr)
        {
            m_views->TakeGraphicsFromMacroView(*view, *selection);
        }
        m_views->DestroyMacroView(*view);
        return nullptr;
    }
    // False when the instance ended up with a definition other than the one made here.
    newDefinition = instance->GetMacroDef() == definition;
    // The supervision sheet's graphics of the blocks now inside follow the instance's copies,
    // which carry the live values from now on.
    if (auto* found = dynamic_cast<CFctMacroDef*>(m_graphe->FindMacroDef(type)))
    {
        found->MoveSupervisionGraphics(*instance);
    }
    // Comes last, as it copies the instance's blocks into the definition and brings its view to
    // the front.
    ShowMacro(instance);
    return instance;
}

// Gives the blocks of the shown instance, unlike GetEditedMacroBlocks, which returns the
// definition behind the view. Null when there is no macro view or it shows nothing.
CFctGestFonction* CIhmProjetDoc::GetShownMacroContents() const
{
    const CIhmViewObject* view = FindMacroView();
    CFctMacro* shown = view != nullptr ? view->GetShownMacro() : nullptr;
    return shown != nullptr ? &shown->GetInnerBlocks() : nullptr;
}
