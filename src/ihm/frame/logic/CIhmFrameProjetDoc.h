#pragma once

#include "ihm/frame/logic/IIhmFrameProject.h"

#include <functional>
#include <string>

class CIhmProjetDoc;
class IIhmFileDialogs;

/// The project document as the main frame sees it: its mode, kind and slots, the mode
/// commands, the save prompt, and the document's own commands (save, save as, close, undo,
/// redo, check, renumber, colours, forcings, comments and block numbers shown, the ladder
/// symbol style, program configuration).
class CIhmFrameProjetDoc : public IIhmFrameProject
{
public:
    /// `closed` runs once the document has closed itself (its owner then lets it go).
    CIhmFrameProjetDoc(CIhmProjetDoc& document, IIhmFileDialogs& files,
                       std::function<void()> closed);

    CIhmProjetDoc& Document() const { return m_document; }

    int GetMode() const override;
    int GetLanguage() const override;
    bool IsImportDocument() const override;
    bool IsFrontPanelDocument() const override;
    bool HasCommExtension() const override;
    uint32_t GetFreeLibrarySlots() const override;
    uint32_t GetTotalLibrarySlots() const override;
    void OnModeCommand(uint32_t commandId) override;
    /// A modified project asks 6 save (under a new path when it has none), 7 drop, 2 cancel.
    bool SaveModified() override;
    std::vector<SFindHit> FindText(const SFindQuery& query) override;
    void SetPollPeriod(uint32_t ticks) override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

    /// The undo or redo entry's text: 39000 "&Annuler" or 39036 "Retablir", the action's label
    /// when it has one, then the key, at most 256 bytes.
    static std::string UndoRedoText(bool redo, const std::string& label);

private:
    std::string AskPath(const std::string& suggested);
    /// Commands 32941/32940: every block's comment shown or hidden.
    void ShowAllComments(bool shown);
    /// Commands 33109/33110: every block's number shown or hidden, as one undoable action.
    void ShowAllNumbers(bool shown);

    CIhmProjetDoc& m_document;
    IIhmFileDialogs& m_files;
    std::function<void()> m_closed;
};
