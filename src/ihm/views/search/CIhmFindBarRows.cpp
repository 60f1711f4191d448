/*
 * Builds the texts of a search row from an object and decides whether the whole list needs
 * rebuilding. The type code picks the branch and a checked cast confirms it; SetElements compares
 * the given pointers with those kept from the last rebuild, and the process-wide flag overrides
 * that comparison.
 */
#include "ihm/views/search/CIhmFindBarRows.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/GfxClassCodes.h"

#include <atomic>

namespace
{

constexpr unsigned kTextEdition = 36336;
constexpr unsigned kTextSupervision = 36337;
/// The two coil characters a coil's label starts with.
constexpr char kCoilMark = '\xFA';
constexpr char kCoilMarkOther = '\x12';

std::atomic<bool> g_findBarChanged{false};

} // namespace

void IhmForceFindBarRefresh()
{
    g_findBarChanged.store(true);
}

CIhmFindBarRows::SRowTexts CIhmFindBarRows::BuildRowTexts(CBaseObjet* object)
{
    SRowTexts texts;
    if (object == nullptr)
    {
        return texts;
    }
    if (object->GetType() == GfxClass::kLdCellule)
    {
        if (auto* cell = dynamic_cast<CGfxLdCellule*>(object))
        {
            cell->GetElementModelText(texts[0]);
            texts[1] = cell->GetElementText(true);
            texts[2] = IhmLoadString(kTextEdition);
        }
    }
    else if (object->GetType() == GfxClass::kFctSupervision)
    {
        // A panel without a block gives three empty texts, as a null object does.
        auto* panel = dynamic_cast<CGfxFctSupervision*>(object);
        if (panel != nullptr && panel->GetBlock() != nullptr)
        {
            panel->GetBlock()->GetModelName(texts[0]);
            texts[1] = panel->GetBlock()->GetLabel(true);
            texts[2] = IhmLoadString(kTextSupervision);
        }
    }
    return texts;
}

bool CIhmFindBarRows::StartsWithCoil(const std::string& label)
{
    return !label.empty() && (label[0] == kCoilMark || label[0] == kCoilMarkOther);
}

bool CIhmFindBarRows::SetElements(const std::vector<CBaseObjet*>& objects)
{
    // Only pointers and their order are compared, so a changed label alone goes unnoticed unless
    // the flag is set.
    if (objects == m_kept && !g_findBarChanged.load())
    {
        return false;
    }
    m_kept = objects;
    g_findBarChanged.store(false);
    return true;
}
