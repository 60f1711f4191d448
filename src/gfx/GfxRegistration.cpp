/*
 * Ties the drawing layer to the model in two separate steps. GfxRegisterWithModel hands over the
 * addresses of five file-wide service objects, through which the model reaches pictures and block
 * drawing. GfxRegisterObjectTypes walks one table that pairs class codes with makers and enters a
 * factory row for each pair, so that a stored graphic can be built from its code.
 * GfxUnregisterObjectTypes walks the same table, so a class added there is both entered and
 * removed with no other change.
 */
#include "gfx/GfxRegistration.h"

#include "base/BaseObjectFactory.h"
#include "fct/drawing/FctBitmapCache.h"
#include "gfx/CGfxBitmap.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/CGfxNumBlock.h"
#include "gfx/CGfxPictureStore.h"
#include "gfx/CGfxPinGraphics.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxShapes.h"
#include "gfx/CGfxTexte.h"
#include "gfx/CGfxWizard.h"
#include "gfx/GfxBlockGraphics.h"

#include <functional>
#include <utility>

namespace
{

// The model receives the addresses of these five objects and nothing here withdraws them, so they
// need static storage rather than a place inside the registering function.
CGfxPixmapLoader g_bitmapLoader;
CGfxTypeGraphics g_typeGraphics;
CGfxBlockGraphics g_blockGraphics;
CGfxPinGraphics g_pinGraphics;
CGfxPictureStore g_pictureStore;

/// The class codes the loader builds, and what each builds.
const std::pair<TYPE_OBJET, std::function<CBaseObjet*()>> kRows[] = {
    {GfxClass::kForme, [] { return new CGfxForme; }},
    {GfxClass::kNote, [] { return new CGfxNote; }},
    {GfxClass::kSelection, [] { return new CGfxSelection(0); }},
    {GfxClass::kFonction, [] { return new CGfxFonction; }},
    {GfxClass::kComment, [] { return new CGfxComment(POINT{}, POINT{}); }},
    {GfxClass::kConnexion, [] { return new CGfxConnexion; }},
    {GfxClass::kNumBlock, [] { return new CGfxNumBlock; }},
    {GfxClass::kLien, [] { return new CGfxLien; }},
    {GfxClass::kTexte, [] { return new CGfxTexte; }},
    {GfxClass::kMacroConnexion, [] { return new CGfxMacroConnexion; }},
    {GfxClass::kBitmap, [] { return new CGfxBitmap; }},
    {GfxClass::kBitmapRes, [] { return new CGfxBitmapRes; }},
    {GfxClass::kCarre, [] { return new CGfxCarre; }},
    {GfxClass::kEllipse, [] { return new CGfxEllipse; }},
    {GfxClass::kLigne, [] { return new CGfxLigne; }},
    {GfxClass::kPlotES, [] { return new CGfxPlotES; }},
    // A marker a sheet held when it was written (a frame round a block in error).
    {GfxClass::kObjFound, [] { return new CGfxObjFound; }},
    {GfxClass::kFctSupervision, [] { return new CGfxFctSupervision; }},
    {GfxClass::kWizard, [] { return new CGfxWizard; }},
    {GfxClass::kLdCellule, [] { return new CGfxLdCellule; }},
    {GfxClass::kLdTexte, [] { return new CGfxLdTexte; }},
    {GfxClass::kGestObjet, [] { return new CGfxGestObjet; }},
    // A stored view container is read back as a plain graphic container.
    {GfxClass::kGestVue, [] { return new CGfxGestObjet; }},
    {GfxClass::kGestSelection, [] { return new CGfxGestSelection; }},
    {GfxClass::kGestLien, [] { return new CGfxGestLien; }},
};

} // namespace

void GfxRegisterWithModel()
{
    FctSetBitmapLoader(&g_bitmapLoader);
    FctSetTypeGraphics(&g_typeGraphics);
    FctSetBlockGraphics(&g_blockGraphics);
    FctSetPinGraphics(&g_pinGraphics);
    FctSetPictureStore(&g_pictureStore);
}

void GfxRegisterObjectTypes()
{
    for (const auto& [type, make] : kRows)
    {
        // Made anew on each turn, so that the collectLinks set for the link container cannot carry
        // over to the row of another class.
        SBaseObjectType row;
        // The capture copies the maker, so the row owns what it calls and does not refer to the
        // loop's binding. The read context is left unused: the maker gives an object in its
        // constructed state, before any stored field is read.
        row.obtain = [make = make](SBaseReadContext&) -> CBaseObjet* { return make(); };
        if (type == GfxClass::kGestLien)
        {
            // A link read without one of its pins (its other end was not copied) goes once
            // the load has subscribed what it read.
            row.collectLinks = [](CBaseObjet* linkSet, bool every, CBaseGestObjet& into)
            {
                // A null pointer or an object of another class fails the cast, and nothing is then
                // added to the container.
                if (const auto* links = dynamic_cast<CGfxGestLien*>(linkSet))
                {
                    links->CollectLinks(every, into);
                }
            };
        }
        BaseRegisterObjectType(type, row);
    }
}

void GfxUnregisterObjectTypes()
{
    // Rows go by code, not by class: the two codes that both build CGfxGestObjet are removed one
    // at a time.
    for (const auto& row : kRows)
    {
        BaseUnregisterObjectType(row.first);
    }
}
