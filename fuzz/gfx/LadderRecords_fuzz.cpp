// The ladder records on any bytes: cells and comment cells read through the stream loader as a
// project file or a payload reaches them, each then copied into the cell of its place in a
// sheet attached to a fixture grid, as the ladder view does; or the sheet's own record read by
// an attached sheet. Nothing crashes or leaks, and no word of the grid block past its cells is
// written: the element records and the parameter count stay as they were. The first input byte
// chooses the purpose (bit 0) and the sheet's record (bit 3).

#include "FuzzBlockClasses.h"
#include "FuzzSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxView.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

/// A ladder view that shows the sheet and repaints nothing.
class CLadderView : public IGfxView
{
public:
    u32 GetViewType() const override { return GfxViewType::kLadder; }
    void GetZoom(u8& numerator, u8& denominator) const override
    {
        numerator = 1;
        denominator = 1;
    }
    SGfxFont GetFontNormal() const override { return {}; }
    SGfxFont GetFontSmall() const override { return {}; }
    SGfxFont GetFontLcd() const override { return {}; }
    POINT GetScrollPosition() const override { return {}; }
    RECT ScreenToClient(const RECT& screen) const override { return screen; }
    IGfxDocument* GetDocument() const override { return nullptr; }
    IGfxGrid* GetGrid() const override { return nullptr; }
    bool IsDependencyDisplayOn() const override { return false; }
    bool IsHighlighted(const CGfxObjet&) const override { return false; }
    bool IsDrawEnabled() const override { return false; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void InvalidateArea(const RECT&, bool, bool) override {}
    void AddToUpdateRegion(const RECT&) override {}
    bool BeginTextEdit(const SGfxTextEditRequest&) override { return false; }
    CGfxConnexion* GetStartPin() const override { return nullptr; }
    CGfxLdFond* GetLadderSheet() const override { return sheet; }

    CGfxLdFond* sheet = nullptr;
};

SLdElementRecord Kind(s32 symbol, s32 inverted, u8 count, u16 base, std::vector<s32> coils)
{
    SLdElementRecord record;
    record.symbol = symbol;
    record.invertedSymbol = inverted;
    record.elementCount = count;
    record.firstIndexChar = '1';
    record.baseCode = base;
    record.coilCount = static_cast<u8>(coils.size());
    for (std::size_t v = 0; v < coils.size(); ++v)
    {
        record.coilChars[v] = coils[v];
    }
    return record;
}

/// A graph with a grid of four rungs holding the I and M records, and a sheet attached to it
/// in a ladder view.
struct SFixture
{
    CFctGraphe graph;
    CFctLdDispatcher* grid = nullptr;
    CLadderView view;
    CGfxGestVue container;
    std::unique_ptr<CGfxLdFond> sheet;

    SFixture()
    {
        std::unique_ptr<CFctBase> block(FctNewBlock(159));
        if (block == nullptr || block->LoadModele() == 0 || block->AllocBlocDiagramme() == 0)
        {
            std::abort();
        }
        grid = dynamic_cast<CFctLdDispatcher*>(block.get());
        if (grid == nullptr || !grid->SetRungCount(4) ||
            !grid->AddElementRecord(Kind('I', 'i', 16, 2, {})) ||
            !grid->AddElementRecord(Kind('M', 'm', 24, 18, {250, 18, 'S', 'R'})))
        {
            std::abort();
        }
        graph.Add(block.release());
        container.SetView(&view);
        sheet = std::make_unique<CGfxLdFond>();
        view.sheet = sheet.get();
        sheet->SetOwnerContainer(&container);
        sheet->SetRect(RECT{0, 0, 830, 280});
        if (!sheet->Attach(&graph))
        {
            std::abort();
        }
    }
    ~SFixture() { sheet.reset(); }

    /// The words past the cells and the parameter count.
    std::vector<s32> Outside() const
    {
        std::vector<s32> words{grid->GetParamCount()};
        for (int i = grid->GetRecordsStart(); i < grid->GetParamCount(); ++i)
        {
            words.push_back(grid->GetParam(i));
        }
        return words;
    }
};

void DeleteMadeSince(u32 lastBefore)
{
    GfxFlushDeferredDeletes();
    std::vector<u32> ids;
    for (u32 id = lastBefore + 1; id <= g_NextObjectId; ++id)
    {
        if (CBaseObjet* object = g_ObjectsById.Find(id))
        {
            if (auto* container = dynamic_cast<CBaseGestObjet*>(object))
            {
                container->RemoveAll();
            }
            ids.push_back(id);
        }
    }
    for (u32 id : ids)
    {
        delete g_ObjectsById.Find(id);
    }
}

/// Copies what the load made into the sheet's cells of their places.
void CopyIntoSheet(SFixture& fixture, u32 lastBefore, u32 lastMade)
{
    for (u32 id = lastBefore + 1; id <= lastMade; ++id)
    {
        CBaseObjet* object = g_ObjectsById.Find(id);
        if (auto* cell = dynamic_cast<CGfxLdCellule*>(object))
        {
            if (CGfxLdCellule* target =
                    fixture.sheet->GetLadderCell(cell->GetColumn(), cell->GetRow()))
            {
                target->CopyCell(*cell);
            }
        }
        else if (auto* text = dynamic_cast<CGfxLdTexte*>(object))
        {
            if (CGfxLdTexte* target = fixture.sheet->GetCommentCell(0))
            {
                target->CopyFrom(*text);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    FuzzRegisterBlockClasses();
    GfxRegisterObjectTypes();
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string&) {}, [](const std::vector<std::string>&, bool) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = LLVMFuzzerInitialize(nullptr, nullptr) == 0;
    (void)initialised;
    if (size == 0)
    {
        return 0;
    }
    const uint8_t choice = data[0];
    std::vector<uint8_t> bytes(data + 1, data + size);
    const u32 purpose =
        (choice & 0x01) != 0 ? CBaseBuffer::kPurposeFile : CBaseBuffer::kPurposePayload;
    CBaseBuffer stream(false, purpose);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);

    const std::size_t registeredBefore = g_ObjectsById.GetCount();
    {
        SFixture fixture;
        const std::vector<s32> outside = fixture.Outside();
        if ((choice & 0x08) != 0)
        {
            try
            {
                stream.Skip8();
                fixture.sheet->Serialize(stream);
            }
            catch (const CBaseException&)
            {
            }
        }
        else
        {
            const u32 lastBefore = g_NextObjectId;
            bool loaded = false;
            try
            {
                BaseLoadObjects(stream, 0, nullptr);
                BaseEndLoad(stream);
                loaded = true;
            }
            catch (const CBaseException&)
            {
            }
            if (BaseIsLoading())
            {
                std::abort();
            }
            if (!loaded)
            {
                BaseCancelLoad();
            }
            else
            {
                BaseClearDeletedFunctions();
                GfxFlushDeferredDeletes();
                CopyIntoSheet(fixture, lastBefore, g_NextObjectId);
                DeleteMadeSince(lastBefore);
            }
            GfxFlushDeferredDeletes();
        }
        if (fixture.Outside() != outside)
        {
            std::abort();
        }
    }
    if (g_ObjectsById.GetCount() != registeredBefore)
    {
        std::abort();
    }
    return 0;
}
