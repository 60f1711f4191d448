#pragma once

#include <memory>
#include <string>

class CIhmProjetDoc;
class IDocumentViews;

/// Makes the views of a project, with their frames in the main window: the program views
/// and frames of the editors implement it, tests give headless views.
class IIhmProgramViewFactory
{
public:
    virtual ~IIhmProgramViewFactory() = default;
    /// The views of a project of that program language (1 ladder, 2 FBD); null when they
    /// cannot be made.
    virtual std::unique_ptr<IDocumentViews> CreateViews(int language) = 0;
    /// The views of the remote front panel's document: its front panel alone.
    virtual std::unique_ptr<IDocumentViews> CreateFrontPanelViews() = 0;
    /// The frames of the document's views, made once the document is attached to the views
    /// this factory made and before it is read or initialised; views without display have none.
    virtual void CreateNewFrame(CIhmProjetDoc& document, IDocumentViews& views) = 0;
    /// The title of the next new project of that program language, before it has a file.
    virtual std::string NewDocumentTitle(int language) = 0;
};
