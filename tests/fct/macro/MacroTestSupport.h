#pragma once

// The world of the macro tests: the logic model library loaded from the program folder, a
// document with its graph, test block classes of one gate description, and fake macro
// services whose progress box gives the check up when the test says.

#include "../CNullEditingDocument.h"
#include "../FctManagerTestSupport.h"

#include "app/CRecordingMessageSink.h"
#include "app/IActiveDocument.h"
#include "dll/CDllDC42.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/macro/IFctMacroServices.h"
#include "shared/SModeleControleur.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFakeMacroServices : public IFctMacroServices
{
public:
    IFctProjectDocument* GetActiveDocument() override { return active; }
    bool GetCompileTarget(IFctProjectDocument&, SMacroCompileTarget& target) override;
    bool RunCheckProgress(const std::string& text, CDllDC42& compiler) override;
    void RunDeferredCommand(IFctProjectDocument&) override { ++deferredCommands; }
    void ShowFaultyBlocks(CFctMacroDef&, CFctMacro&) override { ++faultyShown; }
    std::unique_ptr<IFctBitmap> DrawMacroIcon(const std::string& identifier) override;
    bool IsUndoActionInProgress(IFctProjectDocument&) override { return undoMark; }
    void SetUndoActionInProgress(IFctProjectDocument&, bool inProgress) override
    {
        undoMark = inProgress;
    }

    IFctProjectDocument* active = nullptr;
    /// Answers the progress box; null: waits for the compile's end.
    std::function<bool(CDllDC42&)> progress;
    std::vector<std::string> progressTexts;
    std::vector<std::string> icons;
    int deferredCommands = 0;
    int faultyShown = 0;
    bool undoMark = false;
    std::unique_ptr<SModeleControleur> controller = std::make_unique<SModeleControleur>();
};

/// The active document's mode, in edition.
class CFakeActiveDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return kModeEdition; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    const IActiveDocument* GetActiveDocument() const override { return this; }
};

/// The undo steps of the document; nothing else is asked of it here.
class CFakeUndoDocument : public CNullEditingDocument
{
public:
    int GetUndoDepth() const override { return static_cast<int>(steps.size()); }
    void BeginUndoAction(const std::string& label) override
    {
        ++open;
        labels.push_back(label);
        opened.push_back(label);
    }
    void EndUndoAction() override
    {
        --open;
        steps.push_back(opened.back());
        opened.pop_back();
    }

    std::vector<std::string> labels; ///< in the order they were opened
    std::vector<std::string> steps;  ///< in the order they were closed
    std::vector<std::string> opened; ///< still open, innermost last
    int open = 0;
};

/// An icon that remembers the identifier drawn in it.
class CTextBitmap : public IFctBitmap
{
public:
    explicit CTextBitmap(std::string text) : text(std::move(text)) {}
    std::string text;
};

class MacroTest : public ::testing::Test
{
protected:
    static constexpr u16 kGate = 10;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// A gate block of that number.
    CFctBase* Gate(u16 number);
    /// A definition of the document holding gates numbered 0 .. count - 1, entered in the
    /// graph's definition set (which owns it).
    CFctMacroDef* Definition(u8 n, int count);
    /// Appends an external link.
    CFctLienExterne* Pin(CFctMacroDef& definition, u8 inner, u8 pinIndex, u32 kind,
                         const std::string& label = {});
    /// An instance of the definition placed in the graph with a macro number.
    CFctMacro* Place(CFctMacroDef& definition);
    /// Links output (kind 0) or setpoint output (kind 2) of one block to an input of another
    /// in the manager.
    static void Link(CFctGestFonction& manager, u16 from, u8 pin, u32 kind, u16 to, u8 input);

    std::unique_ptr<SModeleLogique> model = MakeGateModel(kGate, "GATE");
    CTestBlockClasses classes{{kGate, 11}, model.get()};
    CRecordingMessageSink sink;
    CFakeMacroServices services;
    CFakeActiveDocument active;
    CFakeUndoDocument editing;
    CFakeProjectDocument document;
};

/// The bytes a storing stream of that purpose writes for what write serialises.
std::vector<u8> StoreWith(u32 purpose, const std::function<void(CBaseBuffer&)>& write);
