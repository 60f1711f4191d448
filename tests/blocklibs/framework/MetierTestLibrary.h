#pragma once

// Libraries for the framework's tests, run in the test's own process: a plain one and one with
// a page, their data built like a real library's, pictures of their own, and language files
// written by the test into a folder beside the module path they are given.

#include "blocklibs/framework/CMetierLibrary.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPage.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

/// Block 9001, version 1.3: one bit input with a parameter description of one numeric entry.
inline std::unique_ptr<SMetierLibraryData> MetierTestData(uint32_t ownPage)
{
    CMetierModelBuilder builder({9001, 3, ownPage, ownPage, {1, 2, 7}, 2, 77});
    builder.Input("101", kTypeBit, 1).Output("201", kTypeWord).Parameter("P1", kTypeWord, 5);
    builder.Picture(0, 7000).Picture(kMetierPictureSetSize, 7001).Picture(kMetierFacePicture, 7005);
    std::unique_ptr<SMetierLibraryData> data = builder.Build();
    SDescParamNum& numeric = data->parameterDescription.numerics[0];
    data->parameterDescription.numericCount = 1;
    std::strcpy(numeric.label, "1001");
    std::strcpy(numeric.unit, "NULL");
    numeric.used = 1;
    numeric.parameter = 1;
    return data;
}

inline void MetierTestRoutine() {}

class CMetierTestLibrary : public CMetierLibrary
{
public:
    CMetierTestLibrary() : data(MetierTestData(0)) {}
    const SMetierLibraryData& Data() const override { return *data; }
    std::span<const SMetierPicture> Pictures() const override { return pictures; }
    MetierRoutine Routine() const override { return &MetierTestRoutine; }

    std::unique_ptr<SMetierLibraryData> data;
    std::vector<SMetierPicture> pictures = {
        {7000, reinterpret_cast<const uint8_t*>("BM0"), 3},
        {7001, reinterpret_cast<const uint8_t*>("BM1"), 3},
        {7005, reinterpret_cast<const uint8_t*>("BM5"), 3},
    };
};

/// A page that can make no widget, as in a process without a display.
class CMetierTestPage : public CMetierPage
{
public:
    QWidget* GetWidget() override { return nullptr; }
    bool MakeWidget() override { return makes; }
    bool OnOK() override { return true; }
    bool makes = true;
};

class CMetierTestPageLibrary : public CMetierPageLibrary
{
public:
    CMetierTestPageLibrary() : data(MetierTestData(1)) {}
    const SMetierLibraryData& Data() const override { return *data; }
    std::span<const SMetierPicture> Pictures() const override { return pictures; }
    MetierRoutine Routine() const override { return &MetierTestRoutine; }
    std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM&, const CMetierTexts&) override
    {
        return std::make_unique<CMetierTestPage>();
    }
    /// The face: a two-column table of the first parameter.
    std::string FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const override
    {
        return texts.Text(1001) + "\t" + std::to_string(record.params[0].value) + "\n";
    }
    std::string SummaryText(const FCTMET_DES_PARAM&, const CMetierTexts&) const override
    {
        return summary;
    }

    std::unique_ptr<SMetierLibraryData> data;
    std::vector<SMetierPicture> pictures = {
        {7000, reinterpret_cast<const uint8_t*>("BM0"), 3},
        {7001, reinterpret_cast<const uint8_t*>("BM1"), 3},
        {7005, reinterpret_cast<const uint8_t*>("BM5"), 3},
    };
    std::string summary = "summary";
};
