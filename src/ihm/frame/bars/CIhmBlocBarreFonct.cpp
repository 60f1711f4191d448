/*
 * Shows the program's blocks in a list and redraws the rows that a changed block touches. FillList
 * sets up the columns for the program language, then rebuilds the rows and keeps aside the blocks
 * of type 151, which refer to others by name. RefreshFunction searches only those kept blocks when
 * a type 161 block changes, so FillList has to run first for references to be found.
 */
#include "ihm/frame/bars/CIhmBlocBarreFonct.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"
#include "ihm/frame/bars/logic/IhmFunctionListRules.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cctype>

namespace
{

constexpr int kFbd = 2;
constexpr u16 kNameReferencing = 151;
constexpr u16 kNamed = 161;
constexpr int kFrame = 3;
constexpr int kHeight = 150;

// The unsigned char parameter matters: toupper is undefined for the negative values a plain char
// may hold.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

CIhmBlocBarreFonct::CIhmBlocBarreFonct(QWidget* parent)
    : QWidget(parent), m_list(new CIhmFonctUtilListCtrl(this))
{
    m_list->SetLayout(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->geometry().width() : 1024;
    resize(std::min(screenWidth, m_list->GetTotalWidth() + 25), kHeight);
}

void CIhmBlocBarreFonct::FillList(const std::vector<CFctBase*>& functions, int programLanguage)
{
    m_list->SetProgramLanguage(programLanguage);
    if (programLanguage == kFbd)
    {
        m_list->SetColumnText(2, IhmToQString(IhmLoadString(kBlockNumberText)));
        m_list->SetColumnText(0, IhmToQString(IhmLoadString(kSymbolText)));
        m_list->DeletePositionColumn();
    }
    m_list->clear();
    m_kept.clear();
    for (CFctBase* function : functions)
    {
        if (function->GetType() == kNameReferencing)
        {
            m_kept.push_back(function);
        }
        m_list->AddFunction(*function);
    }
    m_list->viewport()->update();
}

void CIhmBlocBarreFonct::RefreshFunction(CFctBase& function)
{
    m_refreshed.clear();
    // Calling an unset m_references would throw, so without it only the block's own row is
    // redrawn.
    if (function.GetType() == kNamed && m_references)
    {
        const std::string name = Upper(function.GetName());
        for (CFctBase* kept : m_kept)
        {
            // A reference outside the name list names nothing.
            for (u8 reference : m_references(*kept))
            {
                const std::string referenced = IhmReferencedName(m_names, reference);
                // An empty name is skipped, or it would match a block whose own name is empty.
                if (!referenced.empty() && Upper(referenced) == name)
                {
                    m_list->RedrawFunction(kept);
                    m_refreshed.push_back(kept);
                    // One match is enough; going on would redraw and record the same block once
                    // per matching reference.
                    break;
                }
            }
        }
    }
    m_list->RedrawFunction(&function);
    m_refreshed.push_back(&function);
}

void CIhmBlocBarreFonct::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_list->setGeometry(kFrame, kFrame, width() - 2 * kFrame, height() - 2 * kFrame + 2);
}
