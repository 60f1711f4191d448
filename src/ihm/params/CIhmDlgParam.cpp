/*
 * Runs a block's pages in one modal dialog: each Run method loads the sheet and then ends in the
 * same modal loop. Accepting passes through validation, the library pages, the common page and
 * finally the block pages, and a refusal leaves the dialog open. The common page's result is
 * copied to the caller only after acceptance. Pages accumulate in the sheet and leave it only in
 * the destructor, so one object serves one run.
 */
#include "ihm/params/CIhmDlgParam.h"

#include "app/CBaseRessources.h"
#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGestFonction.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogServices.h"
#include "ihm/params/CIhmParamCommun.h"
#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "platform/FolderScan.h"
#include "platform/ProgramFolders.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

constexpr unsigned kTextOk = 36060;         ///< "OK"
constexpr unsigned kTextCancel = 36016;     ///< "Annuler"
constexpr unsigned kTextFileError = 37095;  ///< "Erreur lors de l'accès au fichier : %s"
constexpr unsigned kTextPagesAlone = 34005; ///< "Paramètres"

std::vector<CIhmPropPage*> ProtocolPages(const std::vector<IFctParamPage*>& pages)
{
    std::vector<CIhmPropPage*> widgets;
    for (IFctParamPage* page : pages)
    {
        // A page that is not also a CIhmPropPage widget, or a null one, gives null here and is
        // left out of the sheet.
        if (auto* widget = dynamic_cast<CIhmPropPage*>(page))
        {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

} // namespace

CIhmDlgParam::CIhmDlgParam(QWidget* parent)
    : CIhmDlgHelp(parent), m_common(new CIhmParamCommun()), m_sheet(new CIhmParamPropSheet(this)),
      m_ok(new QPushButton(IhmLoadQString(kTextOk), this)),
      m_cancel(new QPushButton(IhmLoadQString(kTextCancel), this)),
      m_help(new QPushButton(QStringLiteral("?"), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_sheet, 1);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgParam::accept);
    // The pages hear of Cancel as soon as the button goes down, so that the focus leaving a
    // field on the way shows no message.
    connect(m_cancel, &QPushButton::pressed, this, &CIhmDlgParam::MarkCancelled);
    SetCancelButton(m_cancel);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgParam::OnHelpButton);
    // Escape inside the sheet and a double click on a picture arrive through these callbacks, so
    // they follow the same path as the Cancel and OK buttons.
    m_sheet->SetEscapeHandler([this] { reject(); });
    m_common->SetAcceptHandler([this] { accept(); });
}

CIhmDlgParam::~CIhmDlgParam()
{
    // This must come before the QWidget base destructor, which deletes child widgets: the block
    // pages are only borrowed and must leave the sheet first.
    m_sheet->ReleasePages(m_borrowed);
    // The common page is created without a parent and gets one only when added to the sheet. After
    // RunValues or RunPages it is still outside and has to be deleted here.
    if (m_sheet->indexOf(m_common) < 0)
    {
        delete m_common;
    }
}

void CIhmDlgParam::SetHelp(CFctBase& block, bool libraryFile)
{
    m_libraryHelpFile.clear();
    const u16 type = block.GetType();
    if (libraryFile && block.GetKind() == kKindLibrary)
    {
        char path[96];
        // Type 42 in language 1 gives "J9DC1A/J9DC1A00042/J9DC1A00042_1.chm". A u16 has at most
        // five digits, so the path stays well within the buffer.
        std::snprintf(path, sizeof path, "J9DC1A/J9DC1A%05u/J9DC1A%05u_%d.chm", unsigned{type},
                      unsigned{type}, g_Ressources.GetLanguage());
        m_libraryHelpFile = path;
        return;
    }
    SetHelpTopic(FctIsMacroType(type) ? kMacroHelpTopic : type);
}

void CIhmDlgParam::AddBlockPages(const std::vector<CIhmPropPage*>& pages)
{
    m_sheet->AddPages(pages.data(), static_cast<int>(pages.size()));
    // Remembered as plain QWidget pointers for the destructor's ReleasePages; ownership does not
    // pass to the dialog.
    m_borrowed.insert(m_borrowed.end(), pages.begin(), pages.end());
}

bool CIhmDlgParam::RunParams(CFctBase& block, const std::string& title,
                             const std::vector<IFctParamPage*>& pages, SFctCommonPage& common)
{
    SetHelp(block, true);
    m_common->SetBlock(block, common);
    // The common page has to be added first: accept starts its validation at index 1 and Run opens
    // on index 1, both counting on it being at index 0.
    m_sheet->AddPage(m_common, QString());
    m_hasCommonPage = true;
    AddBlockPages(ProtocolPages(pages));
    // On Cancel the caller's common values stay as they were.
    if (!Run(title))
    {
        return false;
    }
    common = m_common->GetResult();
    return true;
}

bool CIhmDlgParam::RunValues(CFctBase& block, const std::string& title,
                             const std::vector<IFctValuePage*>& pages)
{
    SetHelp(block, false);
    std::vector<CIhmPropPage*> widgets;
    for (IFctValuePage* page : pages)
    {
        if (auto* widget = dynamic_cast<CIhmPropPage*>(page))
        {
            widgets.push_back(widget);
        }
    }
    AddBlockPages(widgets);
    return Run(title);
}

bool CIhmDlgParam::RunPages(CFctBase& /*block*/, const std::string& title,
                            const std::vector<IFctParamPage*>& pages)
{
    AddBlockPages(ProtocolPages(pages));
    m_sheet->SetFirstTabTitleId(kTextPagesAlone);
    return Run(title);
}

bool CIhmDlgParam::RunLibraryPages(CFctBase& block, const std::string& title,
                                   const std::vector<IParamPage*>& pages, SFctCommonPage& common)
{
    SetHelp(block, true);
    m_common->SetBlock(block, common);
    m_sheet->AddPage(m_common, QString());
    m_hasCommonPage = true;
    for (IParamPage* page : pages)
    {
        // A null page or one without a widget is skipped entirely: it gets no host, no tab and no
        // OnOK or OnCancel.
        QWidget* widget = page != nullptr ? page->GetWidget() : nullptr;
        if (widget == nullptr)
        {
            continue;
        }
        // The host is set before the widget enters the sheet, so the page can already call
        // ShowMessage when it is shown.
        page->SetHost(this);
        m_libraryPages.push_back(page);
        m_sheet->AddPage(widget, widget->windowTitle());
    }
    if (!Run(title))
    {
        return false;
    }
    common = m_common->GetResult();
    return true;
}

bool CIhmDlgParam::Run(const std::string& title)
{
    setWindowTitle(IhmToQString(title));
    if (m_hasCommonPage)
    {
        m_common->Initialise();
    }
    // With several tabs the second one opens, which after a common page is the block's first own
    // page; a single tab opens at 0.
    m_sheet->Initialise(m_sheet->count() > 1 ? 1 : 0);
    return exec() == QDialog::Accepted;
}

void CIhmDlgParam::accept()
{
    const std::vector<CIhmPropPage*>& pages = m_sheet->GetProtocolPages();
    // Every block page is asked, even after one refused, so that each shows its reason.
    bool valid = true;
    // The cast also filters out null entries of the list, and pages of another class are not
    // validated.
    for (std::size_t i = 1; i < pages.size(); ++i)
    {
        if (dynamic_cast<CIhmParamPropPage*>(pages[i]) != nullptr && !pages[i]->Validate())
        {
            valid = false;
        }
    }
    if (!valid)
    {
        return;
    }
    // The first refusal stops the loop after earlier pages have had their OnOK, and they get it
    // again at the next OK, so a page's OnOK must bear being repeated.
    for (IParamPage* page : m_libraryPages)
    {
        if (!page->OnOK())
        {
            return;
        }
    }
    if (m_hasCommonPage)
    {
        m_common->OnOK();
    }
    // A field the page cannot take keeps the dialog open on its page, so that what was
    // refused never reaches the block.
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        // A page not yet initialised has no controls to read and is passed over. The index in this
        // list also serves as the tab index, so the two must stay aligned.
        if (pages[i] != nullptr && pages[i]->IsInitialised() && !pages[i]->OnOK())
        {
            m_sheet->setCurrentIndex(static_cast<int>(i));
            return;
        }
    }
    CIhmDlgHelp::accept();
}

// Called when Cancel goes down and again from reject, which Escape reaches without the button, so
// a page may get OnCancel more than once.
void CIhmDlgParam::MarkCancelled()
{
    for (IParamPage* page : m_libraryPages)
    {
        page->OnCancel();
    }
    for (CIhmPropPage* page : m_sheet->GetProtocolPages())
    {
        if (page != nullptr)
        {
            page->OnCancel();
        }
    }
}

void CIhmDlgParam::reject()
{
    MarkCancelled();
    CIhmDlgHelp::reject();
}

void CIhmDlgParam::OnHelpButton()
{
    if (m_libraryHelpFile.empty())
    {
        OnHelp();
        return;
    }
    const std::string folder = ProgramFolders::ProgramFolder();
    // The name is looked up without regard to case, as the installed file may be spelled
    // differently on a case-sensitive file system. A file not found and one that cannot be opened
    // end in the same message.
    const std::optional<std::string> path = ResolvePathNoCase(folder, m_libraryHelpFile);
    if (!path || !QDesktopServices::openUrl(QUrl::fromLocalFile(IhmToQString(*path))))
    {
        IhmMessageBox(IhmFormat(kTextFileError, {folder + m_libraryHelpFile}),
                      MB_OK | MB_ICONEXCLAMATION);
    }
}

void CIhmDlgParam::ShowMessage(const char* text)
{
    IhmMessageBoxText(text, MB_OK | MB_ICONEXCLAMATION);
}
