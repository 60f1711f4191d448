/*
 * Does the type-independent work behind the block type templates: loading a model, streaming the
 * kind, choosing pictures, cutting catalogue text and reaching the user interface. Project,
 * drawing layer and dialogs are fetched through service getters at each call, and where one is
 * absent the function returns null or 0, or does nothing. For the icon mode, FctReadIconMode first
 * lets IconModeBlock pick the block whose graphic counts.
 */
#include "fct/templates/FctTypeSupport.h"

#include "app/IhmTextUtils.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "dll/CDllDC41.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/macro/IFctMacro.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctTypeGraphics.h"
#include "shared/SModeleLogique.h"

#include <new>

namespace
{

/// The kind the project document gives the ladder grid when it rebuilds a ladder program.
constexpr u32 kKindLadderGrid = 0xFFFF;
// The high byte of a block's number finds the macro that holds it, the low byte its counterpart in
// the definition: 0x0305 splits into 0x0300 and 0x05.
constexpr u16 kMacroMask = 0xFF00;
constexpr u16 kIndexMask = 0x00FF;
/// Data types of outputs that the values page does not show (bits).
constexpr u32 kDataTypeNone = 1;
constexpr u32 kDataTypeBit = 2;

} // namespace

bool FctLoadTypeModel(u16 type, std::unique_ptr<SModeleLogique>& model)
{
    model.reset(new (std::nothrow) SModeleLogique());
    if (!model)
    {
        return false;
    }
    if (!g_DllModLog.GetLogicModel(type, model.get()))
    {
        // Drops the description again, so that a non-null model means a loaded one.
        model.reset();
        return false;
    }
    return true;
}

void FctSerializeTypeKind(CBaseBuffer& stream, CFctBase& block, const SFctTypeRow& row, u32& kind)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(kind);
        if (stream.GetPurpose() != CBaseBuffer::kPurposeFile)
        {
            BaseSerializeSubscriptions(stream, &block, 1);
        }
        return;
    }
    if (stream.GetFormatFamily() != 1)
    {
        u32 stored = 0;
        // The value is read for an FBD type too, although it is then ignored, so that the stream
        // stands right for what follows.
        stream.ReadU32(stored);
        // A file cannot change what an FBD type is; a ladder type takes only the kinds the
        // program itself gives it, so that a corrupt value never turns it into another kind.
        if (row.layer != FctLayer::Fbd && (stored == 0 || stored == kKindLadderGrid))
        {
            kind = stored;
        }
    }
    // This also runs for format family 1, where no kind was read.
    if (row.timerKind)
    {
        kind = kKindTimer;
    }
}

int FctPictureEntry(int mode)
{
    // Keeps the index inside the 16-entry tables; 255, the block's own picture, therefore lands on
    // entry 0 as well.
    return mode >= 0 && mode < 16 ? mode : 0;
}

int FctCountPictures(u32 kind, const FctPictureTable& pictures)
{
    if (kind != kKindFbdInput && kind != kKindFbdOutput)
    {
        return 0;
    }
    int count = 0;
    // The size test must come first, since a full table has no 0 to stop at. Type 33 with four
    // pictures gives 4, type 38 gives 15.
    while (count < static_cast<int>(pictures.size()) &&
           pictures[static_cast<std::size_t>(count)] != 0)
    {
        ++count;
    }
    return count;
}

const IFctBitmap* FctAcquireTypeBitmap(u32 pictureNumber)
{
    IFctTypeGraphics* graphics = FctGetTypeGraphics();
    return graphics != nullptr && pictureNumber != 0 ? graphics->AcquireBitmap(pictureNumber)
                                                     : nullptr;
}

std::string FctCatalogueName(const std::string& catalogueText)
{
    std::string name;
    IhmGetField(catalogueText, ';', 0, name, true);
    return name;
}

std::string FctCatalogueKey(const std::string& catalogueText, int line)
{
    std::string text;
    // Only the low byte selects the line, so 0x0102 reads the line of index 2.
    IhmGetField(catalogueText, '\n', line & 0xFF, text, true);
    std::string key;
    IhmGetField(text, ';', 0, key, true);
    return key;
}

std::string FctCatalogueField(const std::string& catalogueText, int line)
{
    if ((line & 0xFF) == 0xFF)
    {
        line = 0;
    }
    std::string text;
    IhmGetField(catalogueText, '\n', line, text, true);
    std::string field;
    IhmGetField(text, ';', 1, field, true);
    return field;
}

namespace
{

/// The block whose graphics show the icon mode: the block itself, or for a block inside a macro
/// the definition's block of the same index; null when the macro cannot be found.
CFctBase* IconModeBlock(CFctBase& block, CFctGestFonction& graph)
{
    if (!block.IsInMacro())
    {
        return &block;
    }
    CFctBase* const holder = graph.FindByNumber(block.GetNumber(), kMacroMask);
    if (holder == nullptr || holder->GetKind() != kKindMacro)
    {
        return nullptr;
    }
    // The kind alone does not prove that the holder has the instance interface, so the cast is
    // tested along with the definition.
    auto* const instance = dynamic_cast<IFctMacroInstance*>(holder);
    IFctMacroDef* const definition = instance != nullptr ? instance->GetDefinition() : nullptr;
    if (definition == nullptr)
    {
        return nullptr;
    }
    return definition->GetDefBlocks().FindByNumber(block.GetNumber(), kIndexMask);
}

} // namespace

int FctReadIconMode(CFctBase& block)
{
    IFctActiveProject* const project = FctGetActiveProject();
    CFctGestFonction* const graph = project != nullptr ? project->GetGraphe() : nullptr;
    IFctTypeGraphics* const graphics = FctGetTypeGraphics();
    if (graph == nullptr || graphics == nullptr)
    {
        return 0;
    }
    CFctBase* const shown = IconModeBlock(block, *graph);
    if (shown == nullptr)
    {
        return 0;
    }
    CBaseGestObjet found;
    BaseCollectSubscribers(shown, &found, 1, kTypeBlockGraphic);
    u8 mode = 0;
    // Mode 0 is also a valid mode, so a caller cannot tell a block without a graphic from one that
    // shows its first picture.
    if (CBaseObjet* first = found.GetHead();
        first == nullptr || !graphics->GetPictureIndex(*first, mode))
    {
        return 0;
    }
    return mode;
}

void FctLeaveOwner(CFctBase& block)
{
    // The cast gives null for a block without an owner or with an owner of another class, and
    // nothing is removed.
    if (auto* manager = dynamic_cast<CFctGestFonction*>(block.GetOwner()))
    {
        manager->RemoveBlock(&block);
    }
}

void FctOpenValues(CFctBase& block, int line)
{
    bool hasWordOutput = false;
    for (int i = 0; i < block.GetOutputCount(); ++i)
    {
        const u32 type = block.GetOutputDataType(i);
        // One output that is neither none nor bit is enough: data types 2, 2, 3 open the dialog, 1
        // and 2 do not.
        hasWordOutput = hasWordOutput || (type != kDataTypeNone && type != kDataTypeBit);
    }
    IFctParamDialogs* const dialogs = FctGetParamDialogs();
    if (!hasWordOutput || dialogs == nullptr)
    {
        return;
    }
    // The empty last member carries no show flags, so the page shows all outputs.
    dialogs->EditValues({&block, block.GetChoiceText(line), {{FctPage::ValeurFbd}}, {}});
}

void FctCreatePicturePins(CFctBase& block, CGfxFonction* graphic,
                          const FctPinPositionFunction& position)
{
    IFctTypeGraphics* const graphics = FctGetTypeGraphics();
    if (graphics == nullptr || graphic == nullptr)
    {
        return;
    }
    int width = 0;
    int height = 0;
    // The frame size is needed before placing, because right and bottom pins are positioned from
    // its width and height.
    graphics->GetSize(graphic, width, height);
    for (const SFctPinPlacement& pin : FctPlacePicturePins(block, width, height, position))
    {
        graphics->AddPin(graphic, block, pin);
    }
}
