#pragma once

// The base of every page of a block's parameter or values dialog: the edited block, the
// cancelled flag that stops reading the controls once Cancel was pressed, the document mode
// read when the page's controls are made, and the page's answers at OK. Controls are made the
// first time the page's tab is shown; a page never shown keeps what it loaded.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"
#include "ihm/params/logic/IhmParamTabTitles.h"

class CFctBase;
class CIhmParamPropSheet;
class CIhmSpinBox;
class QLabel;

class CIhmPropPage : public CIhmCtrlColorPropertyPage
{
public:
    /// Document mode before the page's controls exist.
    static constexpr int kModeEdition = 3;

    explicit CIhmPropPage(unsigned captionId = 0, QWidget* parent = nullptr);

    void SetBlock(CFctBase* block) { m_block = block; }
    CFctBase* GetBlock() const { return m_block; }

    /// True when the page accepts its content; a page that refuses has told the user why.
    virtual bool Validate() { return true; }
    /// OK: reads the controls into the members; false (after the message) when a field holds
    /// what the page cannot take.
    virtual bool OnOK() { return true; }
    /// Cancel: from now on nothing is read from the controls.
    void OnCancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }

    /// Makes the controls once: the document mode first, then the page's own controls.
    void Initialise();
    bool IsInitialised() const { return m_initialised; }
    /// 1 monitoring, 2 simulation, 3 edition.
    int GetDocumentMode() const { return m_mode; }

    /// The page kinds whose tab takes a title of its own.
    virtual EIhmTabPage GetTabKind() const { return EIhmTabPage::kOther; }

    /// The sheet that shows the page, given when the page is added.
    void SetSheet(CIhmParamPropSheet* sheet) { m_sheet = sheet; }

    /// A numeric field's range, its held-arrow steps, and its range label (none when null).
    static void SetupSpin(CIhmSpinBox* spin, QLabel* label, int minimum, int maximum);

protected:
    /// The page's controls, made once when its tab is first shown.
    virtual void OnInitDialog() {}
    CIhmParamPropSheet* GetSheet() const { return m_sheet; }

private:
    /// What a base does before the page's own controls are made.
    virtual void OnBaseInit() {}

    CFctBase* m_block = nullptr;
    CIhmParamPropSheet* m_sheet = nullptr;
    bool m_cancelled = false;
    bool m_initialised = false;
    int m_mode = kModeEdition;
};
