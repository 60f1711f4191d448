#pragma once

// The set-up of the tests of the block types: the real logic model library from the program
// folder, the built-in classes in the factory, the installed French texts, and recording fakes
// of the parameter dialogs, the drawing layer, the active project and the document's mode.

#include "FctTestBlock.h"

#include "app/CRecordingMessageSink.h"
#include "app/IActiveDocument.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/FctPicturePins.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctTypeGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

/// Records the dialogs asked for.
class CRecordingDialogs : public IFctParamDialogs
{
public:
    void EditParameters(const SFctPageRequest& request) override { parameters.push_back(request); }
    void EditValues(const SFctPageRequest& request) override { values.push_back(request); }
    std::vector<SFctPageRequest> parameters;
    std::vector<SFctPageRequest> values;
};

/// A bitmap that is its picture number.
class CNumberBitmap : public IFctBitmap
{
public:
    explicit CNumberBitmap(u32 number) : number(number) {}
    u32 number;
};

/// Pictures by number, icon modes of graphics, and pins recorded.
class CFakeTypeGraphics : public IFctTypeGraphics
{
public:
    const IFctBitmap* AcquireBitmap(u32 pictureNumber) override;
    bool GetPictureIndex(const CBaseObjet& graphic, u8& mode) override;
    void GetSize(CGfxFonction*, int& width, int& height) override
    {
        width = frameWidth;
        height = frameHeight;
    }
    void AddPin(CGfxFonction*, CFctBase&, const SFctPinPlacement& pin) override
    {
        pins.push_back(pin);
    }
    /// The picture number of a bitmap given out; 0 for null.
    static u32 NumberOf(const IFctBitmap* bitmap);

    std::vector<std::unique_ptr<CNumberBitmap>> bitmaps;
    std::vector<SFctPinPlacement> pins;
    int frameWidth = 36;
    int frameHeight = 36;
};

class CFakeProject : public IFctActiveProject
{
public:
    CFctGestFonction* GetGraphe() override { return graph; }
    u32 GetBaseCycleMs() const override { return baseCycleMs; }
    u16 GetCycleFactor() const override { return cycleFactor; }
    u8 GetDateFormat() const override { return dateFormat; }
    CFctGestFonction* graph = nullptr;
    u32 baseCycleMs = 10;
    u16 cycleFactor = 1;
    u8 dateFormat = 0;
};

class CFakeModeDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return mode; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    const IActiveDocument* GetActiveDocument() const override { return this; }
    int mode = kModeEdition;
};

class FctTypeTest : public ::testing::Test
{
public:
    /// A block of the type from the factory, its description loaded, with its compile record.
    static std::unique_ptr<CFctBase> Make(u16 type);
    /// The same with those parameters (index, value) and programmed setpoint values (index,
    /// value) set; a test failure and null when one of them is not there.
    static std::unique_ptr<CFctBase> MakeWithValues(
        u16 type, const std::vector<std::pair<int, s32>>& params,
        const std::vector<std::pair<int, s32>>& setpoints);

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// The messages shown, in UTF-8.
    std::vector<std::string> Messages() const;

    CRecordingMessageSink sink;
    CRecordingDialogs dialogs;
    CFakeTypeGraphics graphics;
    CFakeProject project;
    CFakeModeDocument document;
};

/// Windows-1252 text as UTF-8, for comparing with the texts of the tests.
std::string Utf8(const std::string& text);
