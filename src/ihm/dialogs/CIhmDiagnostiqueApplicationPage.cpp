/*
 * Builds a page of labelled values and two grids once, in the constructor, and later pours a
 * ready-made page record into them. Fill formats nothing itself: it hands the record's strings to
 * shared helpers and decides whether the ladder controls are visible. It can run again with
 * another record, since it sets the values, the grid contents and that visibility anew.
 */
#include "ihm/dialogs/CIhmDiagnostiqueApplicationPage.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/IhmDiagnosticWidgets.h"
#include "ihm/doc/IhmDiagnosticPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// Ids of the page's texts, not the texts themselves: they go to the base class, to IhmLoadString
// or to the helpers that build the values and grids.
constexpr unsigned kTitle = 36298;
constexpr unsigned kTextProject = 36003;
constexpr unsigned kTextVersion = 36005;
constexpr unsigned kTextAuthor = 36004;
constexpr unsigned kTextCycle = 36032;
constexpr unsigned kTextWatchdog = 34318;
constexpr unsigned kTextFilter = 36287;
constexpr unsigned kTextMemory = 36031;
constexpr unsigned kTextComponents = 36367;
constexpr unsigned kTextRungs = 36368;
constexpr unsigned kTextFrontPanel = 36107;
constexpr unsigned kTextPassword = 36035;
constexpr unsigned kTextComponentsGrid = 36369;

} // namespace

CIhmDiagnostiqueApplicationPage::CIhmDiagnostiqueApplicationPage(QWidget* parent)
    : CIhmCtrlColorPropertyPage(kTitle, parent), m_memory(new CIhmCtrlGrid(0, 0, this)),
      m_components(new CIhmCtrlGrid(0, 0, this))
{
    auto* layout = new QVBoxLayout(this);
    auto* values = new QGridLayout;
    layout->addLayout(values);
    int row = 0;
    // The post-increment puts the values in rows 0 (project) to 7 (password), so a line inserted
    // here moves the later ones down without renumbering.
    m_title = IhmAddDiagnosticValue(*values, row++, kTextProject, this);
    m_version = IhmAddDiagnosticValue(*values, row++, kTextVersion, this);
    m_author = IhmAddDiagnosticValue(*values, row++, kTextAuthor, this);
    m_cycle = IhmAddDiagnosticValue(*values, row++, kTextCycle, this);
    m_watchdog = IhmAddDiagnosticValue(*values, row++, kTextWatchdog, this);
    // The extra argument receives the label, which is needed below to hide caption and value
    // together.
    m_filter = IhmAddDiagnosticValue(*values, row++, kTextFilter, this, &m_filterLabel);
    m_frontPanel = IhmAddDiagnosticValue(*values, row++, kTextFrontPanel, this);
    m_password = IhmAddDiagnosticValue(*values, row++, kTextPassword, this);
    values->setColumnStretch(1, 1);
    // The input filter's line stays hidden.
    m_filterLabel->hide();
    m_filter->hide();
    layout->addWidget(new QLabel(IhmToQString(IhmLoadString(kTextMemory)), this));
    layout->addWidget(m_memory);
    auto* rungs = new QGridLayout;
    layout->addLayout(rungs);
    // This line sits in a grid of its own, below the memory grid; its label is kept so that Fill
    // can hide both.
    m_rungs = IhmAddDiagnosticValue(*rungs, 0, kTextRungs, this, &m_rungsLabel);
    rungs->setColumnStretch(1, 1);
    m_componentsLabel = new QLabel(IhmToQString(IhmLoadString(kTextComponents)), this);
    layout->addWidget(m_componentsLabel);
    layout->addWidget(m_components);
    layout->addStretch(1);
}

void CIhmDiagnostiqueApplicationPage::Fill(const SIhmApplicationPage& page)
{
    IhmShowDiagnosticValue(*m_title, page.title);
    IhmShowDiagnosticValue(*m_version, page.version);
    IhmShowDiagnosticValue(*m_author, page.author);
    IhmShowDiagnosticValue(*m_cycle, page.cycle);
    IhmShowDiagnosticValue(*m_watchdog, page.watchdog);
    IhmShowDiagnosticValue(*m_filter, page.inputFilter);
    IhmShowDiagnosticValue(*m_frontPanel, page.frontPanel);
    IhmShowDiagnosticValue(*m_password, page.password);
    // The grid helper is given nested vectors, so the record's rows are copied first: a row of
    // three strings becomes an inner vector of three.
    std::vector<std::vector<std::string>> memory;
    for (const auto& row : page.memory)
        memory.push_back({row.begin(), row.end()});
    IhmFillDiagnosticGrid(*m_memory, page.memoryHeaderId, memory);
    IhmShowDiagnosticValue(*m_rungs, page.rungs);
    std::vector<std::vector<std::string>> components;
    for (const auto& row : page.components)
        components.push_back({row.begin(), row.end()});
    IhmFillDiagnosticGrid(*m_components, kTextComponentsGrid, components);
    // An FBD program has no ladder resources: the grid greyed, the ladder lines hidden.
    if (!page.ladderShown)
        IhmGreyDiagnosticGrid(*m_components);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. setVisible runs for both outcomes, so a later ladder record brings the controls
    // back.
    for (QWidget* ladder :
         {static_cast<QWidget*>(m_rungsLabel), static_cast<QWidget*>(m_rungs),
          static_cast<QWidget*>(m_componentsLabel), static_cast<QWidget*>(m_components)})
        ladder->setVisible(page.ladderShown);
}
