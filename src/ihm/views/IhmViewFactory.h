#pragma once

// The program views by type id, with or without a window: what the document's templates make
// for a project, and the views of a document without display (tests, the batch compile), which
// save and reload their records and graphics as the shown ones do.

#include "ihm/views/CIhmBaseView.h"

#include <memory>

class CIhmHeadlessViews;
class QMdiSubWindow;
class QWidget;

/// The view of that type id; the canvas base for a type without a view of its own yet.
std::unique_ptr<CIhmBaseView> IhmCreateView(u32 viewType);
/// The program frame that shows the view in the main window's MDI area (the ladder frame for
/// a ladder view, with the view's sheet built from its document's program); null for a view
/// without a frame of its own yet. The view outlives the frame.
QMdiSubWindow* IhmCreateProgramFrame(CIhmBaseView& view, QWidget* parent);
/// Appends to the list the views of a project, each after its first update: program,
/// supervision and front panel for FBD; ladder, front panel, parameters and texts for ladder.
void IhmAddProjectViews(CIhmHeadlessViews& views, bool ladder);
/// The one view of the remote front panel's document, after its first update: the front panel.
void IhmAddFrontPanelDocumentViews(CIhmHeadlessViews& views);
/// The views of a project without display: program, supervision and front panel for FBD;
/// ladder, front panel, parameters and texts for ladder.
std::unique_ptr<CIhmHeadlessViews> IhmCreateHeadlessViews(bool ladder);
