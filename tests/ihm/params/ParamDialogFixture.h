#pragma once

// The set-up of the block dialogs' tests: the views' harness (document, graphics, pictures and
// texts of the program), the document made active, the dialogs installed with the model, and a
// way to act inside the modal dialog once it shows.

#include "ViewFixture.h"

#include "app/IActiveDocument.h"
#include "fct/core/CFctBase.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamDialogs.h"
#include "ihm/params/CIhmParamPropSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>

/// The document as the application core sees it.
class CActiveSource : public IActiveDocumentSource
{
public:
    explicit CActiveSource(const CIhmProjetDoc& document) : m_document(document) {}
    const IActiveDocument* GetActiveDocument() const override
    {
        return &m_document.AsActiveDocument();
    }

private:
    const CIhmProjetDoc& m_document;
};

class CIhmSpinBox;
class QAbstractButton;

class ParamDialogTest : public ViewTest
{
protected:
    explicit ParamDialogTest(bool ladder = false) : harness(ladder), source(*harness.document) {}
    void SetUp() override;
    void TearDown() override;

    CIhmProjetDoc& doc() { return *harness.document; }
    /// Acts in the block dialog once it is shown; a dialog left open by drive is cancelled.
    void WhenShown(std::function<void(CIhmDlgParam&)> drive);
    /// Forgets the action still waiting for a dialog (none was shown).
    void Disarm();
    /// The dialog grabbed into the screenshots folder under that name.
    static void Screenshot(QWidget& dialog, const std::string& name);
    /// Clicks a check box or radio button on its indicator, as a person does (the middle of a
    /// wide button lies beyond its text, where a click does nothing).
    static void Click(QAbstractButton* button);
    /// Types the text over a number field's and leaves it with Tab, as a person does.
    static void TypeInto(CIhmSpinBox* field, const QString& text);

    /// The block's page of that class, its tab chosen with the mouse; null (and a failure) when
    /// the dialog has none.
    template <class Page> static Page* OpenPage(CIhmDlgParam& dialog)
    {
        CIhmParamPropSheet& sheet = dialog.GetSheet();
        for (int i = 0; i < sheet.count(); ++i)
        {
            if (auto* page = dynamic_cast<Page*>(sheet.widget(i)))
            {
                QTabBar* tabs = sheet.tabBar();
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return page;
            }
        }
        ADD_FAILURE() << "the dialog has no page of that kind";
        return nullptr;
    }

    /// A block type and the class of the page its dialog shows after the common page.
    struct SPageCase
    {
        u16 type;
        const std::type_info& page;
    };
    /// Places each block on the FBD sheet shown in a canvas and double clicks it: its dialog
    /// shows the common page and that page, in front; Escape closes it.
    void ExpectDoubleClickOpens(std::span<const SPageCase> cases);
    /// A block of that type placed on the FBD sheet.
    CFctBase& Place(u16 type);
    /// The block's programmed parameter of that name (a failure and -1 when it has none).
    static int ParamNamed(CFctBase& block, const char* name);
    /// The block's parameter of that name set to the value as a programmed value, as a file
    /// would bring it.
    static void SetParamNamed(CFctBase& block, const char* name, int value);

    /// Opens the block's dialog and lets drive act on its page of that class.
    template <class Page>
    void Edit(CFctBase& block, std::function<void(CIhmDlgParam&, Page&)> drive)
    {
        WhenShown(
            [drive](CIhmDlgParam& dialog)
            {
                Page* page = OpenPage<Page>(dialog);
                ASSERT_NE(page, nullptr);
                drive(dialog, *page);
            });
        block.OpenParameters(0);
    }
    /// A click on the dialog's OK button.
    static void Ok(CIhmDlgParam& dialog) { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); }
    /// Escape pressed in the page in front.
    static void Escape(CIhmDlgParam& dialog)
    {
        QTest::keyClick(dialog.GetSheet().currentWidget(), Qt::Key_Escape);
    }

    SViewHarness harness;
    CActiveSource source;
    CIhmParamDialogs dialogs;

private:
    std::shared_ptr<bool> m_armed;
};
