#pragma once

// What reading a program back from a controller asks of the main frame and the application
// around it: the project that is open, the opening, creation and closing of projects, the
// dialogs it asks in (rebuild choice, progress of a transfer, password, save as), the layout
// view of a rebuilt FBD sheet and the refresh of the views. The window implements it; tests give
// a scripted fake.

#include "base/BaseTypes.h"
#include "ihm/frame/logic/IIhmTransferProgress.h"

#include <string>

class CDevCatalogue;
class CDevJ9;
class CIhmProjetDoc;
class IFctLayoutView;

class IIhmReadBackHost : public IIhmTransferProgress
{
public:
    /// What the rebuild dialog was answered.
    enum class ERebuild
    {
        kCancel,    ///< no project
        kFromFile,  ///< the project file the user named
        kAutomatic, ///< rebuilt from the controller's program
    };

    virtual ~IIhmReadBackHost() = default;

    virtual const CDevCatalogue& GetCatalogue() const = 0;
    /// The user folder, with its trailing '/'.
    virtual std::string GetUserFolder() const = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    /// The controller's program password for the operation, when it has one; false refused.
    virtual bool CheckControllerPassword(u32 operation, const CDevJ9* model) = 0;

    /// The open project; null when none.
    virtual CIhmProjetDoc* GetActiveDocument() = 0;
    /// Brings the open project's program view to the front.
    virtual void ShowProgramView() = 0;
    /// Closes the open project (asking to save its changes); nothing when none is open.
    virtual void CloseProject() = 0;
    /// Opens the project file, `readBack` telling the document that it is opened to be
    /// compared with a program read back; the document, null when it could not be opened.
    virtual CIhmProjetDoc* OpenProjectFile(const std::string& path, bool readBack) = 0;
    /// A new project of that program language (1 ladder, 2 FBD); null when none was made.
    virtual CIhmProjetDoc* NewProject(int language) = 0;
    /// The rebuild dialog with the project file expected (empty when none was found); a file
    /// chosen goes into `chosen`.
    virtual ERebuild ChooseRebuild(const std::string& path, std::string& chosen) = 0;
    /// The FBD view that lays the rebuilt sheet out; null without one.
    virtual IFctLayoutView* GetLayoutView(CIhmProjetDoc& document) = 0;
    /// The document's save-as command.
    virtual void SaveDocumentAs(CIhmProjetDoc& document) = 0;
    /// A ladder program's cells bound again to their blocks, its panes refreshed and its views
    /// redrawn.
    virtual void RefreshLadderViews(CIhmProjetDoc& document) = 0;
    /// The program frame's title block refreshed.
    virtual void UpdateTitleBlock(CIhmProjetDoc& document) = 0;
};
