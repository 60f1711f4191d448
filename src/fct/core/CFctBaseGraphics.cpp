// CFctBase: the block's frame and pin graphics, the texts beside it and in the block lists.

#include "fct/core/CFctBase.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/drawing/FctBitmapCache.h"
#include "fct/drawing/FctBlockGeometry.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctEditing.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/templates/IFctTypeGraphics.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SModeleLogique.h"

#include <cstdio>
#include <memory>

namespace
{

// Sizes a block, places its pins and writes the texts shown beside it and in the block list
// columns. Graphic objects are made, found and refreshed by services fetched at each call through
// FctGetBlockGraphics and FctGetTypeGraphics, and a null service is tested for before use. Step
// blocks take their size and pins from a picture, while other blocks use a frame computed from
// their pins. Parameter text comes from GetParamText for measuring, drawing and listing alike, so
// the three work from the same source.
constexpr unsigned kTextSeeDetails = 38206;  ///< "Voir détails plus loin"
constexpr unsigned kTextDoubleClick = 38223; ///< "Double-cliquer pour voir les paramètres"
constexpr unsigned kTextYes = 38061;         ///< "Oui"
constexpr unsigned kTextNo = 38049;          ///< "Non"

} // namespace

// Chooses between three sources: a fixed 3 by 3 without a model, the picture for a step, and the
// pin counts per side for the rest. The model test comes first, so the kind is not asked for on a
// block that has none.
void CFctBase::GetSize(int& width, int& height)
{
    if (GetModele() == nullptr)
    {
        width = 3;
        height = 3;
        return;
    }
    if (GetKind() == kKindStep)
    {
        IFctTypeGraphics* graphics = FctGetTypeGraphics();
        const IFctBitmap* picture = GetPictureBitmap(0);
        int pictureWidth = 0;
        int pictureHeight = 0;
        // The picture size stays 0 by 0 when the service or the picture is missing, so a step
        // still gets a size of 2 by 2. A picture of 30 by 20 gives 32 by 22.
        if (graphics != nullptr && picture != nullptr)
        {
            graphics->GetBitmapSize(*picture, pictureWidth, pictureHeight);
        }
        width = pictureWidth + 2;
        height = pictureHeight + 2;
        return;
    }
    FctFrameSize(FctCountPinSides(*this), width, height);
}

// Adds the pins to a graphic that already has its size, because the placement is worked out from
// the width and height read back from it. The values a and b go unchanged to the placement and
// have no effect on a step.
void CFctBase::CreatePinGraphics(CGfxFonction* graphic, int a, int b)
{
    if (GetKind() == kKindStep)
    {
        CreatePicturePins(graphic);
        return;
    }
    IFctTypeGraphics* graphics = FctGetTypeGraphics();
    if (graphics == nullptr)
    {
        return;
    }
    int width = 0;
    int height = 0;
    graphics->GetSize(graphic, width, height);
    for (const SFctPinPlacement& pin : FctPlaceBlockPins(*this, width, height, a, b))
    {
        graphics->AddPin(graphic, *this, pin);
    }
}

CGfxFonction* CFctBase::CreateGraphics()
{
    IFctBlockGraphics* graphics = FctGetBlockGraphics();
    return graphics != nullptr ? graphics->CreateGraphics(*this) : nullptr;
}

// Returns 1 only when the service reports success. The null tests must stay ahead of the call,
// since the graphic is dereferenced to pass it by reference.
int CFctBase::CreateLabelGraphics(CGfxFonction* graphic)
{
    IFctBlockGraphics* graphics = FctGetBlockGraphics();
    return graphics != nullptr && graphic != nullptr &&
                   graphics->CreateLabelGraphics(*this, *graphic)
               ? 1
               : 0;
}

void CFctBase::RebuildPinGraphics()
{
    if (IFctBlockGraphics* graphics = FctGetBlockGraphics())
    {
        graphics->RebuildPinGraphics(*this);
    }
}

// A null result can also mean that there is no graphics service or that the caller passed no
// graphic.
CBaseObjet* CFctBase::FindPinGraphic(CGfxFonction* graphic, int pinKind, int index)
{
    IFctBlockGraphics* graphics = FctGetBlockGraphics();
    return graphics != nullptr && graphic != nullptr
               ? graphics->FindPinGraphic(*graphic, pinKind, index)
               : nullptr;
}

CBaseObjet* CFctBase::FindPinGraphicInView(CBaseObjet* pin, u32 viewType)
{
    IFctBlockGraphics* graphics = FctGetBlockGraphics();
    return graphics != nullptr && pin != nullptr ? graphics->FindPinGraphicInView(*pin, viewType)
                                                 : nullptr;
}

CGfxFonction* CFctBase::FindGraphicInView(u32 viewType)
{
    IFctBlockGraphics* graphics = FctGetBlockGraphics();
    return graphics != nullptr ? graphics->FindGraphicInView(*this, viewType) : nullptr;
}

void CFctBase::RefreshPinGraphic(int pinKind, int index)
{
    if (IFctBlockGraphics* graphics = FctGetBlockGraphics())
    {
        graphics->RefreshPinGraphic(*this, pinKind, index);
    }
}

// Output, setpoint and link are handed on without a null test here; only the service itself is
// checked.
CBaseObjet* CFctBase::CreateLinkGraphic(const CBaseGestObjet& pins, const SBlocLiens* output,
                                        const SBlocLiensConsigne* setpoint,
                                        const SBlocSource* link)
{
    IFctBlockGraphics* graphics = FctGetBlockGraphics();
    return graphics != nullptr ? graphics->CreateLinkGraphic(pins, output, setpoint, link)
                               : nullptr;
}

// Reduces the block's state to one byte, 0 or 1, and sends it to the subscribers of type
// kTypeBlockGraphic. Any nonzero value counts as on.
void CFctBase::NotifyStateDisplay()
{
    bool on = false;
    if (GetKind() == kKindFbdInput)
    {
        // An input block shows its own state: the value of output 0 when that output has links,
        // otherwise the live value of setpoint 0.
        on = GetOutputLinks(0) != nullptr ? GetPinValue(0, kPinOutput) != 0
                                          : GetSetpointLive(0) != 0;
    }
    else if (const SBlocSource* source = GetInputSource(0))
    {
        // Other blocks show what feeds input 0. An output source wins over a setpoint source, and
        // an unconnected input or an empty source shows as off.
        on = source->output != nullptr     ? source->output->value != 0
             : source->setpoint != nullptr ? source->setpoint->live != 0
                                           : false;
    }
    u8 state = on ? 1 : 0;
    BaseNotifySubscribers(this, kEventStateDisplay, &state, sizeof state, 1, kTypeBlockGraphic);
}

int CFctBase::ReleaseBitmap(const IFctBitmap* bitmap)
{
    return FctReleaseBitmap(bitmap);
}

void CFctBase::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    std::string text;
    GetParamText(text);
    const RECT measured = dc.MeasureText(text);
    // Widens the measured box by one unit on each side, so a text of 40 by 10 gives a rectangle of
    // 42 by 12.
    rect = RECT{measured.left - 1, measured.top - 1, measured.right + 1, measured.bottom + 1};
}

void CFctBase::DrawParamText(IFctDrawSurface& dc, const RECT& rect)
{
    std::string text;
    GetParamText(text);
    dc.DrawText(text, rect);
}

void CFctBase::GetColumnText(int column, std::string& out)
{
    // Clearing first leaves columns without a case empty, and gives column 6 an empty string to
    // append to.
    out.clear();
    switch (column)
    {
    case 1:
        GetModelName(out);
        break;
    case 2:
        out = GetLabel(true);
        break;
    case 3:
        GetParamText(out);
        // The "see details" text is replaced by the double-click hint in the list. The match is on
        // the whole loaded string, so both sides must come from the same text resource.
        if (out == IhmLoadString(kTextSeeDetails))
        {
            out = IhmLoadString(kTextDoubleClick);
        }
        break;
    case 4:
        // The dashes mean that the setting does not exist for this block, as opposed to a "no".
        out = !HasRetentionParam() ? "---" : IhmLoadString(IsRetentive() ? kTextYes : kTextNo);
        break;
    case 6:
        AppendOutputValues(out);
        break;
    case 7:
    {
        if (!FctTypeHasLockFlag(GetType()))
        {
            out = "---";
            break;
        }
        auto record = std::make_unique<FCTMET_DES_PARAM>();
        FillParamRecord(*record);
        out = IhmLoadString(record->locked == 1 ? kTextNo : kTextYes);
        break;
    }
    case 8:
        out = GetComment();
        break;
    default:
        break;
    }
}

void CFctBase::AppendOutputValues(std::string& out)
{
    const int outputs = GetOutputCount();
    // Up to three outputs one a line; more in three lines or so.
    const int group = outputs > 3 ? outputs / 3 + 1 : 1;
    int shown = 0;
    for (int i = 0; i < outputs; ++i)
    {
        const u32 dataType = GetOutputDataType(i);
        // Yes/no and bit outputs are left out and do not advance the shown count, so they leave no
        // gap in the layout.
        if (dataType == kTypeYesNo || dataType == kTypeBit)
        {
            continue;
        }
        // Spaces go only between two entries of the same line, not at its start.
        if (shown > 0 && shown % group != 0)
        {
            out += "     ";
        }
        std::string label;
        GetOutputLabel(i, label);
        char value[24];
        std::snprintf(value, sizeof value, " = %d", GetPinValue(i, kPinOutput));
        out += label + value;
        ++shown;
        // A full last line also ends with a line break: 4 printed outputs end with one, 5 do not.
        if (shown % group == 0)
        {
            out += '\n';
        }
    }
}
