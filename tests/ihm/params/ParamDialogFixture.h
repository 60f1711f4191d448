#pragma once

// The set-up of the block dialogs' tests: the views' harness (document, graphics, pictures and
// texts of the program), the document made active, the dialogs installed with the model, and a
// way to act inside the modal dialog once it shows.

#include "ViewFixture.h"

#include "app/IActiveDocument.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamDialogs.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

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

    SViewHarness harness;
    CActiveSource source;
    CIhmParamDialogs dialogs;

private:
    std::shared_ptr<bool> m_armed;
};
