#pragma once

// Runs a page library in the test's process over its installed language files, as the program
// drives it: METIER_INIT with the FBD simulator, the block's record written (METIER_ECRIT_
// PARAMETRES), the page handed out (METIER_CREE_PAGE) and hosted in a plain QDialog whose OK
// asks the page, which may keep it open. Messages the page shows are recorded. The harness makes
// the application object of its test when there is none.

#include "blocklibs/framework/CMetierEntry.h"
#include "blocklibs/framework/CMetierLibrary.h"
#include "platform/DynamicLibrary.h"
#include "shared/IParamPage.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class IFctDrawSurface;
class QApplication;
struct RECT;

/// A block's record with the description's defaults.
std::unique_ptr<FCTMET_DES_PARAM> MetierDefaultRecord(const SModeleLogique& model);

class CMetierPageHarness : public IParamPageHost
{
public:
    /// The library with the language files of "J9DC1A<id>" in the build's program folder.
    CMetierPageHarness(CMetierPageLibrary& library, const std::string& id, uint32_t language = 1);
    ~CMetierPageHarness() override;

    /// METIER_INIT; its result.
    int Init();
    /// The record of a new block: the description's defaults.
    std::unique_ptr<FCTMET_DES_PARAM> DefaultRecord() const;
    void Write(const FCTMET_DES_PARAM& record);
    std::unique_ptr<FCTMET_DES_PARAM> Read();
    /// METIER_CREE_PAGE, then the page's widget put into a new dialog; null when it failed.
    IParamPage* Open();
    /// OK of the dialog: the page's answer; the dialog is accepted when the page accepts.
    bool PressOk();
    QDialog* Dialog() { return m_dialog.get(); }
    /// The page's child widget whose object name is the control number.
    template <typename Widget> Widget* Control(int control) const
    {
        return m_dialog->findChild<Widget*>(QString::number(control));
    }
    /// Saves the dialog as tests/screenshots/<name>.png of the build.
    void Screenshot(const std::string& name);
    /// The face of the working record measured (METIER_DESSINE) and drawn (METIER_DESSINE_RECT)
    /// on the program's painter surface into tests/screenshots/<name>.png.
    void FaceScreenshot(const std::string& name);
    /// The summary of METIER_TEXTE.
    std::string Summary();
    /// A command of the entry with a drawing record on the surface.
    int Face(uint32_t command, IFctDrawSurface& surface, RECT& rect);

    void ShowMessage(const char* text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
    const CMetierTexts& Texts() const { return m_texts; }

private:
    std::unique_ptr<QApplication> m_application;
    CMetierPageLibrary& m_library;
    DynamicLibrary m_simulator;
    CMetierEntry m_entry;
    CMetierTexts m_texts;
    uint32_t m_language;
    IParamPage* m_page = nullptr;
    std::unique_ptr<QDialog> m_dialog;
};
