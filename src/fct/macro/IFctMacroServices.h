#pragma once

// What the macro definitions and instances need of the layers above the model: the active
// project document, the controller a definition is checked for, the progress box of a check,
// the macro frame that shows faulty blocks, the drawing of the macro icon and the document's
// mark that an undo action is in progress. The document's mode and its undo steps are the
// editing services' (IhmGetActiveMode, FctGetEditingDocument). The user interface registers them
// at start-up (FctSetMacroServices); tests register fakes.

#include "base/BaseTypes.h"

#include <memory>
#include <string>

class CDllDC42;
class CFctMacro;
class CFctMacroDef;
class IFctBitmap;
class IFctProjectDocument;
struct SModeleControleur;
struct SModeleExtension;

/// What a definition's check compiles for.
struct SMacroCompileTarget
{
    const SModeleControleur* controller = nullptr;
    /// The extensions in positions 1, 2 and 3, each null when absent.
    const SModeleExtension* extensions[3] = {};
    /// The document's program mode byte: 0 or 1 plain FBD, 2 extended FBD.
    u8 programMode = 0;
};

class IFctMacroServices
{
public:
    virtual ~IFctMacroServices() = default;
    /// The active document; null without one.
    virtual IFctProjectDocument* GetActiveDocument() = 0;
    /// The controller and extensions of the document; false when it has no controller.
    virtual bool GetCompileTarget(IFctProjectDocument& document, SMacroCompileTarget& target) = 0;
    /// Shows the progress box of a check with that text until the compile ends (true) or the
    /// user gives it up (false). It only watches the compile: the caller stops it.
    virtual bool RunCheckProgress(const std::string& text, CDllDC42& compiler) = 0;
    /// The document runs the command it put off while the check ran.
    virtual void RunDeferredCommand(IFctProjectDocument& document) = 0;
    /// Shows the instance in the macro frame, the definition's faulty blocks marked, and
    /// activates the frame.
    virtual void ShowFaultyBlocks(CFctMacroDef& definition, CFctMacro& instance) = 0;
    /// The 36 x 36 macro icon with the identifier drawn in its middle; null when it cannot be
    /// drawn.
    virtual std::unique_ptr<IFctBitmap> DrawMacroIcon(const std::string& identifier) = 0;
    /// The undo mark of the document: while it is set, changes record no undo step.
    virtual bool IsUndoActionInProgress(IFctProjectDocument& document) = 0;
    virtual void SetUndoActionInProgress(IFctProjectDocument& document, bool inProgress) = 0;
};
