#pragma once

// The largest FBD sheet in a real project document, for the benchmarks of the document and its
// views: 255 two-input gates framed on the program view, each input linked from an output of the
// block before it (510 links, in the model and drawn).

#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <memory>

class CIhmBaseView;

/// A project document on the program's own headless views, which hold the sheets' graphics.
struct SBenchProject
{
    SBenchProject();
    std::unique_ptr<CIhmHeadlessViews> views;
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    CIhmProjetDoc document;
};

/// Once per process, after the toolkit's application is made: the program folder, the block
/// model library and the object types of the model, the document and the graphics.
void BenchLoadProgram();
/// After BenchLoadProgram, for what draws the sheet: the French text tables and the graphics'
/// colours.
void BenchLoadTextsAndColours();

/// The FBD program view of the project.
CIhmBaseView& BenchFbdView(SBenchProject& project);

/// A new document holding the full sheet.
void BenchBuildFullSheet(SBenchProject& project);
