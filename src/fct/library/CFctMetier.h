#pragma once

// A block of a function-block library: the block base with every description-dependent answer
// taken from the library's description (through its definition, shared by the blocks of the
// type), and its pictures, parameter summary and slot needs asked of the library itself.

#include "fct/core/CFctBase.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/library/IFctLibraryBlock.h"
#include "shared/MetierEntry.h"

#include <array>
#include <memory>
#include <string>

class CFctMetierDef;

/// Registers the library block class with the block factory (FctNewLibraryBlock): blocks take
/// the definition of the registry's prototype of their type, or a new one for the prototype.
void FctRegisterLibraryBlockClass();

class CFctMetier : public CFctBase, public IFctLibraryBlock
{
public:
    /// A shared definition is not owned; an owned one is freed with the block.
    explicit CFctMetier(CFctMetierDef* definition, bool ownsDefinition = false);
    ~CFctMetier() override;

    bool Serialize(CBaseBuffer& stream) override;
    void SerializeExtra(CBaseBuffer& stream) override;
    u16 GetType() const override;
    /// The library's own pages beside the common page when it has them, else the page of its
    /// parameter description; nothing when the library cannot say which.
    void OpenParameters(int pictureIndex) override;
    void OpenValues(int) override {}
    const IFctBitmap* GetBitmap() override;
    const IFctBitmap* GetPictureBitmap(int index) override;
    const IFctBitmap* GetPictureBitmapOn(int index) override;
    int HasStatePicture(int index) override;
    int GetPictureCount() override { return kMetierPictureSetSize; }
    int GetIconMode() override;
    std::string GetName() override;
    std::string GetDescription(int) override { return GetName(); }
    void SetKind(u32) override {}
    u32 GetKind() const override;
    int LoadModele() override;
    /// Deletes the definition of a block that owns it; a shared one is only let go.
    void FreeModele() override;
    const SModeleLogique* GetModele() const override;
    /// The short summary.
    void GetParamText(std::string& out) override;
    /// The full summary.
    void GetPreviewText(std::string& out) override;
    /// The short summary beside the block, measured and drawn.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
    void DrawParamText(IFctDrawSurface& dc, const RECT& rect) override;
    /// The full summary under the block, measured and drawn in the place given.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// The name without its pin code, "_" shown as " ".
    void GetOutputLabel(int i, std::string& out) override;
    void GetSetpointLabel(int i, std::string& out) override;

    /// The parameter summary: the reference text, the library's own text, or one line per item
    /// of its parameter description; the base's text when it gives nothing.
    void GetSummaryText(std::string& out, bool shortForm);
    /// The summary's rectangle: the reference text grown by 1 on every side, the block face as
    /// a library with its own page measures it, else the base's parameter text; empty when the
    /// library cannot be asked or gives an unusable size.
    void MeasureSummary(IFctDrawSurface& dc, RECT& rect, bool shortForm);
    /// Draws what MeasureSummary measures, in the rectangle; nothing when the library cannot be
    /// asked.
    void DrawSummary(IFctDrawSurface& dc, const RECT& rect, bool shortForm);
    /// The parameters on the generic page of the library's parameter description, beside the
    /// common page (the common page alone when the description has no item); nothing when the
    /// description cannot be read.
    virtual void EditWithDescription();

    // ---- IFctLibraryBlock ----

    /// Byte 39 of the library's function record of that category; 0 without one.
    u32 GetSlotCount(u8 performanceCategory) const override;
    CDllMetier* GetLibrary() const override;

    CFctMetierDef* GetDefinition() const { return m_definition; }

protected:
    /// The library's description of the block's parameters; null when it cannot be read.
    std::unique_ptr<SDescParamMetier> ReadParameterDescription();

private:
    /// The library's own pages: the library gets the block's parameters, makes its pages, and
    /// gives the edited parameters back on OK.
    void EditWithLibraryPages(CDllMetier& library);
    /// The library's picture (a bitmap file in its memory) as the drawing layer's bitmap, made
    /// once per handle and kept in that slot; null when there is none or it cannot be read.
    const IFctBitmap* Wrap(int slot, MetierPicture picture);
    /// Gives the library the block's parameter record, for a library with its own page.
    bool HandParametersTo(CDllMetier& library);
    /// How the summary is shown: the reference text, the library's face, or the base's text;
    /// kNone when the library cannot be asked.
    enum class SummaryForm
    {
        kNone,
        kReference,
        kLibraryFace,
        kBaseText,
    };
    SummaryForm GetSummaryForm(bool shortForm);
    void GetPinLabel(const std::string& key, std::string& out) const;

    CFctMetierDef* m_definition;
    bool m_ownsDefinition;
    std::string m_text; ///< the name handed out last
    struct SWrappedPicture
    {
        MetierPicture handle = nullptr; ///< owned by the library
        std::unique_ptr<IFctBitmap> bitmap;
    };
    std::array<SWrappedPicture, kMetierPictureCount> m_bitmaps;
};

/// The library block the program makes for an extension module that needs one: its own
/// definition, and the module's position (1 or 2) in parameter 0.
class CFctMetierExt : public CFctMetier
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x2000000d;

    /// Takes the definition, which it frees with itself.
    explicit CFctMetierExt(CFctMetierDef* definition);
    void SetPosition(u8 position);
    u8 GetPosition() const;
    /// The page of the parameter description alone, without the common page: an extension's
    /// block has no comment of its own.
    void EditWithDescription() override;
};
