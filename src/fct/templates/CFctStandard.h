#pragma once

// Second template layer of a built-in block type N: pictures, catalogue texts, the values
// dialog and the pins of picture-shaped blocks, from the type's constants and the texts the
// text catalogue hands to its prototype.

#include "fct/templates/CFctBaseFonction.h"
#include "fct/templates/FctPicturePins.h"

#include <string>

template <u16 N> class CFctStandard : public CFctBaseFonction<N>
{
    using Row = SFctTypeRow;
    static constexpr const Row& kRow = FctTypeRowOf<N>();

public:
    CFctStandard() = default;
    /// Leaves the manager that holds it.
    ~CFctStandard() override { FctLeaveOwner(*this); }

    const IFctBitmap* GetBitmap() override { return FctAcquireTypeBitmap(s_paletteBitmapId); }
    /// 255: the block's own picture; else the entry of the first table.
    const IFctBitmap* GetPictureBitmap(int mode) override
    {
        if (mode == kFctOwnPictureMode)
        {
            return this->GetOwnBitmap();
        }
        return FctAcquireTypeBitmap(s_iconBitmapIds[FctPictureEntry(mode)]);
    }
    const IFctBitmap* GetPictureBitmapOn(int mode) override
    {
        if (mode == kFctOwnPictureMode)
        {
            return this->GetOwnBitmap();
        }
        return FctAcquireTypeBitmap(s_iconBitmapAltIds[FctPictureEntry(mode)]);
    }
    int HasStatePicture(int mode) override
    {
        const int entry = FctPictureEntry(mode);
        return s_iconBitmapIds[entry] != s_iconBitmapAltIds[entry] ? 1 : 0;
    }
    int GetPictureCount() override { return FctCountPictures(this->GetKind(), s_iconBitmapIds); }
    int GetIconMode() override { return FctReadIconMode(*this); }
    std::string GetName() override { return FctCatalogueName(s_catalogueText); }
    /// The key of catalogue line `line` (the catalogue name for line 0); 255 counts as 0.
    std::string GetDescription(int line) override
    {
        return FctCatalogueKey(s_catalogueText, (line & 0xFF) == 0xFF ? 0 : line);
    }
    /// The text of catalogue line `line` (the type's description for line 0); 255 counts as 0.
    std::string GetChoiceText(int line) override
    {
        return FctCatalogueField(s_catalogueText, line);
    }
    void GetModelName(std::string& out) override
    {
        out = FctCatalogueKey(s_catalogueText, 0);
        if (out.empty())
        {
            CFctBase::GetModelName(out);
        }
    }
    void SetCatalogueTexts(const std::string& text, const std::string& inputNames,
                           const std::string& outputNames) override
    {
        s_catalogueText = text;
        s_inputNameList = inputNames;
        s_outputNameList = outputNames;
    }
    void GetInputNameList(std::string& out) override { out = s_inputNameList; }
    void GetOutputNameList(std::string& out) override { out = s_outputNameList; }
    void OpenValues(int line) override { FctOpenValues(*this, line); }
    void CreatePicturePins(CGfxFonction* graphic) override
    {
        FctCreatePicturePins(*this, graphic,
                             [this](const std::string& name) { return GetPinPosition(name); });
    }
    /// The place of a pin on the block face; no position in this layer.
    virtual SFctPoint GetPinPosition(const std::string&) const { return SFctPoint{}; }

protected:
    static inline std::string s_catalogueText;
    static inline std::string s_inputNameList;
    static inline std::string s_outputNameList;
    static constexpr u32 s_paletteBitmapId = kRow.palettePicture;
    static constexpr FctPictureTable s_iconBitmapIds = kRow.pictures;
    static constexpr FctPictureTable s_iconBitmapAltIds = kRow.picturesOn;
};
