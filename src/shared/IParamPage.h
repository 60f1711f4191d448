#pragma once

// A parameter page as the program's block-parameter dialog hosts it: the pages of the program's
// own block classes and the page a block library hands out with METIER_CREE_PAGE. The page
// keeps its state and checks in plain code; its widget is what the dialog shows in its sheet.

class QWidget;

/// What a page asks of the dialog that hosts it.
class IParamPageHost
{
public:
    virtual ~IParamPageHost() = default;
    /// Shows a message box with the text (Windows-1252) and waits for the user.
    virtual void ShowMessage(const char* text) = 0;
};

class IParamPage
{
public:
    virtual ~IParamPage() = default;

    /// The page's widget, loaded from the page's record; null when it could not be made. The
    /// dialog puts it into its sheet, which may delete it with itself.
    virtual QWidget* GetWidget() = 0;
    /// The dialog that shows the page, for its messages; null when there is none.
    virtual void SetHost(IParamPageHost* host) = 0;
    /// OK was pressed: the page checks and stores what it shows. False when the page refuses,
    /// after telling the user why: the dialog then stays open.
    virtual bool OnOK() = 0;
    /// Cancel was pressed.
    virtual void OnCancel() = 0;
    /// Apply was pressed: true when the page accepts.
    virtual bool OnApply() = 0;
};
