#pragma once

// The dialogs that the project document opens: the program configuration sheet over a plain
// settings record, the macro password prompt, the list dialog of the blocks a controller change
// removes, the controller list when the catalogue lacks a project's controller, and the
// controller choice of an old project, the wait of a long loader operation with its progress
// box, and the write options of a program write. Message boxes go through the message service
// (IhmMessageBox). The dialogs of the user interface implement it; tests and the batch compile
// give the document headless answers.

#include "dev/IDevControllerChooser.h"
#include "dev/IDevListDialog.h"

#include <functional>

class CDevCatalogue;
class CDevJ9;
struct SIhmProgramSettings;
struct SIhmWriteOptions;
struct SIhmWriteOptionsContext;

class IDocumentDialogs : public IDevListDialog, public IDevControllerChooser
{
public:
    /// The page that the configuration sheet opens on.
    enum class EConfigurationPage
    {
        kProperties,
        kConfiguration,
        kDate,
        kSlot2Extension,
        kSlot3Extension,
        kCommunication,
    };

    ~IDocumentDialogs() override = default;

    /// Runs the configuration sheet on the settings, opened on that page; true on OK, the
    /// settings then hold what the user entered.
    virtual bool RunConfigurationSheet(SIhmProgramSettings& settings, EConfigurationPage page) = 0;
    /// Asks the macro password; true with the number typed (0-9999), false on Cancel.
    virtual bool AskMacroPassword(int& number) = 0;
    /// The new-project sheet in controller-change mode: the controller the user chose from the
    /// catalogue (a copy with its extensions), or null on Cancel.
    virtual CDevJ9* RunControllerChange(const CDevCatalogue& catalogue, const CDevJ9& current) = 0;
    /// The wait of a long loader operation: returns once it has ended (`ended` waits at most
    /// its argument in ms, Event::kWaitForever without limit, and tells whether it has); when
    /// it takes more than 100 ms, the progress box shows meanwhile with that text (0: 41230).
    virtual void WaitForTransfer(unsigned textId,
                                 const std::function<bool(int timeoutMs)>& ended) = 0;
    /// The progress box of a macro definition's check, with that text, until the compile has
    /// ended (true; `ended` as for WaitForTransfer) or the user gives the check up (false).
    virtual bool RunCheckProgress(const std::string& text,
                                  const std::function<bool(int timeoutMs)>& ended) = 0;
    /// The write-options dialog before a program write; true on OK, the options then holding
    /// the user's answers.
    virtual bool RunWriteOptions(SIhmWriteOptions& options,
                                 const SIhmWriteOptionsContext& context) = 0;
};
