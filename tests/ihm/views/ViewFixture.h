#pragma once

// The set-up of the program views' tests: the document's (logic model, block classes, factory
// rows, French texts, recorded message boxes) with the graphics registered with the model, and
// a project whose views are the real canvases without windows. Blocks are put on the FBD sheet
// with their frames, pins and labels as a drop leaves them.

#include "DocFixture.h"

#include "ihm/views/CIhmBaseView.h"

#include <memory>

class CFctBase;
class CGfxFonction;

/// A project document over views made by the view factory.
struct SViewHarness
{
    explicit SViewHarness(bool ladder = false);
    ~SViewHarness();
    CIhmBaseView& Fbd() const;

    std::unique_ptr<CIhmHeadlessViews> views;
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    std::unique_ptr<CIhmProjetDoc> document;
};

class ViewTest : public DocTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// A block of that type in the document's graph, its frame and what hangs on it on the
    /// view's sheet at that logical point; the frame.
    CGfxFonction* PlaceBlock(CIhmProjetDoc& document, CIhmBaseView& view, u16 type, POINT at);
};
