/*
 * Reads a wizard's packaged macros into memory, names them and looks after them until one is
 * chosen or the object is destroyed. Two lists share the work: one holds every object read, the
 * other the function frames that form the rows. A chosen frame must leave both, because the
 * destructor deletes whatever frames are still listed. The document's reload flag is raised at
 * construction and lowered at the very end of destruction, so this object has to outlive any use
 * of its remaining frames.
 */
#include "ihm/views/wizards/CIhmMacroWizardLogic.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestObjet.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <algorithm>

namespace
{

constexpr u32 kWholeDepth = 0xFFFF;
/// Pin kinds of a definition's external links.
constexpr u32 kLinkOutput = 0;
constexpr u32 kLinkInput = 1;

} // namespace

CIhmMacroWizardLogic::CIhmMacroWizardLogic(CIhmProjetDoc* document, CFctWizardMacro& wizard)
    : m_document(document)
{
    if (m_document == nullptr)
    {
        return;
    }
    m_document->SetReloadFlag(true);
    CBaseObjet* read = wizard.LoadData(m_document);
    auto* container = dynamic_cast<CGfxGestObjet*>(read);
    if (container == nullptr)
    {
        // Data that is not a graphics container is deleted at once and leaves no rows; the
        // destructor still lowers the flag raised above.
        delete read;
        return;
    }
    container->CollectSubscribers(m_all, kWholeDepth, 0);
    for (POSITION position = m_all.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* object = m_all.GetNext(position);
        // Each object is detached from the container, which is deleted after the loop while the
        // objects live on in m_all.
        container->RemoveOwnerOfGraphic(object);
        if (object->GetType() == GfxClass::kFonction)
        {
            m_frames.push_back(static_cast<CGfxFonction*>(object));
        }
    }
    delete container;
    for (CGfxFonction* frame : m_frames)
    {
        NameMacro(*frame, wizard);
    }
}

void CIhmMacroWizardLogic::NameMacro(CGfxFonction& frame, CFctWizardMacro& wizard)
{
    auto* macro = dynamic_cast<CFctMacro*>(frame.GetBlock());
    CFctMacroDef* definition = macro != nullptr ? macro->GetMacroDef() : nullptr;
    // A frame whose block is not a macro, or whose macro has no definition, keeps the texts it was
    // read with.
    if (definition == nullptr)
    {
        return;
    }
    const std::string key = definition->GetIdentifier();
    std::string text;
    // A name is replaced only when the wizard supplies one; otherwise the one from the data file
    // stays.
    if (wizard.GetMacroName(key, text))
    {
        definition->SetName(text);
    }
    for (CFctLienExterne* link : definition->GetExternalLinks())
    {
        // Pin ids count from 0 and the wizard's texts from 1, so pin 0 looks up text 1. Inputs and
        // outputs are looked up separately, so both can use the same number.
        const int pin = link->macroPinId + 1;
        if ((link->pinKind == kLinkInput && wizard.GetInputName(key, pin, text)) ||
            (link->pinKind == kLinkOutput && wizard.GetOutputName(key, pin, text)))
        {
            link->label = text;
        }
    }
}

CIhmMacroWizardLogic::~CIhmMacroWizardLogic()
{
    if (m_document != nullptr)
    {
        // Raised again before the deletions, so they run under the flag even if something lowered
        // it in the meantime.
        m_document->SetReloadFlag(true);
    }
    for (CGfxFonction* frame : m_frames)
    {
        CFctBase* block = frame->GetBlock();
        if (block != nullptr && block->GetKind() == kKindMacro)
        {
            // The definition is fetched while the block still exists, since it is deleted only
            // after the block that refers to it.
            CFctMacroDef* definition = static_cast<CFctMacro*>(block)->GetMacroDef();
            block->DetachAndDelete(frame);
            FctDeleteMacroDef(definition);
        }
        m_all.Remove(frame);
        delete frame;
    }
    m_all.RemoveAll();
    if (m_document != nullptr)
    {
        m_document->SetReloadFlag(false);
    }
}

std::string CIhmMacroWizardLogic::RowText(CGfxFonction& frame)
{
    const std::string* tooltip = frame.GetTooltip();
    return tooltip != nullptr ? *tooltip : std::string();
}

bool CIhmMacroWizardLogic::Choose(std::size_t row, CBaseGestObjet& result)
{
    if (row >= m_frames.size())
    {
        return false;
    }
    // The frame leaves both lists without being deleted, so the destructor passes over it. Later
    // rows move down by one: after choosing row 1, the former row 2 is row 1.
    result.Add(m_frames[row]);
    m_all.Remove(m_frames[row]);
    m_frames.erase(m_frames.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}
