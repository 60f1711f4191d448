/*
 * Runs a block library that has a page inside the test's process, sending it the commands of its
 * entry and showing its page in a real dialog. The constructor prepares the application, the
 * entry, the texts and the simulator module, whose handle Init passes on. A typical test then
 * writes a record, opens the page, presses OK and reads the record back through the same entry.
 * Open must have returned a page before PressOk or Screenshot is called, since both work on the
 * page and dialog it keeps. The face and the summary need no dialog.
 */
#include "CMetierPageHarness.h"

#include "gfx/CGfxPainterSurface.h"
#include "shared/SParamPageList.h"
#include "shared/SimuEntries.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>
#include <filesystem>

namespace
{
std::string ModulePath(const std::string& id)
{
    return std::string(J9_PROGRAM_DIR) + "/J9DC1A/J9DC1A" + id + "/J9DC1A" + id + ".so";
}
/// The application object's arguments, which must outlive it.
int g_argc = 1;
// A writable array, because QApplication takes a char** and may remove the arguments it
// recognises.
char g_name[] = "blocklib_tests";
char* g_argv[] = {g_name, nullptr};

// Qt allows one application object per process. If one already exists, the result is null and the
// harness neither owns nor destroys it.
std::unique_ptr<QApplication> MakeApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    return std::make_unique<QApplication>(g_argc, g_argv);
}
} // namespace

// Copies the model's default values into an otherwise blank record. Both loops stop at the smaller
// of the model's count and the record's capacity.
std::unique_ptr<FCTMET_DES_PARAM> MetierDefaultRecord(const SModeleLogique& model)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    for (int i = 0; i < model.paramCount && i < kBlocMaxParams; ++i)
        record->params[i] = {model.params[i].name, model.params[i].defaultValue};
    for (int i = 0; i < model.setpointCount && i < kBlocMaxSetpoints; ++i)
        record->setpoints[i] = {model.setpoints[i].name, model.setpoints[i].initialValue};
    return record;
}

CMetierPageHarness::CMetierPageHarness(CMetierPageLibrary& library, const std::string& id,
                                       uint32_t language)
    : m_application(MakeApplication()), m_library(library), m_entry(library, ModulePath(id)),
      m_texts(CMetierTexts::LanguageFilePath(ModulePath(id), language), library.Data().model.type),
      m_language(language)
{
    char simulator[64];
    std::snprintf(simulator, sizeof simulator, kSimuFbdFileFormat, 0);
    m_simulator.Open(std::string(J9_PROGRAM_DIR) + "/" + simulator);
}

CMetierPageHarness::~CMetierPageHarness()
{
    // The layout made the page's widget a child of the dialog, so the widget is destroyed here,
    // before the library is told to release what it holds. Without an opened page this does
    // nothing.
    m_dialog.reset();
    SMetierCall release;
    release.command = METIER_LIBERE;
    m_entry.Command(release);
}

int CMetierPageHarness::Init()
{
    SInitMetier init{m_language, 0, 0};
    SMetierCall call;
    call.command = METIER_INIT;
    call.init = &init;
    call.simulatorModule = m_simulator.Handle();
    return m_entry.Command(call);
}

std::unique_ptr<FCTMET_DES_PARAM> CMetierPageHarness::DefaultRecord() const
{
    return MetierDefaultRecord(m_library.Data().model);
}

void CMetierPageHarness::Write(const FCTMET_DES_PARAM& record)
{
    // The command takes a pointer to a record it could change, so it gets a copy and the caller's
    // record stays as it was.
    auto copy = std::make_unique<FCTMET_DES_PARAM>(record);
    SMetierCall call;
    call.command = METIER_ECRIT_PARAMETRES;
    call.parameters = copy.get();
    m_entry.Command(call);
}

std::unique_ptr<FCTMET_DES_PARAM> CMetierPageHarness::Read()
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    SMetierCall call;
    call.command = METIER_LIT_PARAMETRES;
    call.parameters = record.get();
    m_entry.Command(call);
    return record;
}

// Returns null when the command fails or does not give exactly one page. The list starts zeroed,
// so a library that adds nothing leaves the count at 0.
IParamPage* CMetierPageHarness::Open()
{
    SParamPageList pages{};
    SMetierCall call;
    call.command = METIER_CREE_PAGE;
    call.pages = &pages;
    if (m_entry.Command(call) != METIER_OK || pages.count != 1)
        return nullptr;
    m_page = pages.pages[0];
    m_page->SetHost(this);
    m_dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(m_dialog.get());
    layout->addWidget(m_page->GetWidget());
    m_dialog->show();
    return m_page;
}

bool CMetierPageHarness::PressOk()
{
    // The page decides first: if it refuses, the dialog stays open, as it would for a user.
    const bool accepted = m_page->OnOK();
    if (accepted)
        m_dialog->accept();
    return accepted;
}

void CMetierPageHarness::Screenshot(const std::string& name)
{
    std::filesystem::create_directories(J9_SCREENSHOT_DIR);
    m_dialog->adjustSize();
    m_dialog->grab().save(
        QString::fromStdString(std::string(J9_SCREENSHOT_DIR) + "/" + name + ".png"), "PNG");
}

int CMetierPageHarness::Face(uint32_t command, IFctDrawSurface& surface, RECT& rect)
{
    SDessinMetier drawing{&surface, &rect, nullptr};
    SMetierCall call;
    call.command = command;
    call.drawing = &drawing;
    return m_entry.Command(call);
}

void CMetierPageHarness::FaceScreenshot(const std::string& name)
{
    // The face is drawn twice. The first pass, on a scratch image of one pixel, serves to get the
    // size back in this rectangle; the second draws into an image made to that size.
    RECT size{};
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        CGfxPainterSurface surface(painter);
        Face(METIER_DESSINE, surface, size);
    }
    const int margin = 4;
    // A face of 16 by 23 gives an image of 24 by 31, with 4 pixels free on each side.
    QImage image(size.right - size.left + 2 * margin, size.bottom - size.top + 2 * margin,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved. The translation brings the
        // face's top left corner to (4, 4), wherever its rectangle starts.
        QPainter painter(&image);
        painter.translate(margin - size.left, margin - size.top);
        CGfxPainterSurface surface(painter);
        Face(METIER_DESSINE_RECT, surface, size);
    }
    std::filesystem::create_directories(J9_SCREENSHOT_DIR);
    image.save(QString::fromStdString(std::string(J9_SCREENSHOT_DIR) + "/" + name + ".png"), "PNG");
}

std::string CMetierPageHarness::Summary()
{
    // Zeroed first, so a library that writes nothing gives an empty summary.
    char text[kMetierTextSize] = {};
    SDessinMetier drawing{nullptr, nullptr, text};
    SMetierCall call;
    call.command = METIER_TEXTE;
    call.drawing = &drawing;
    m_entry.Command(call);
    return text;
}
