/*
 * Keeps the texts of a title block and shows them as captions on toolbar buttons. A setter stores
 * its text, then ShowCaption finds the button by its command and gives it the caption with the
 * active or flat pictures. TextOf builds a caption again from the stored texts, so UpdateItem can
 * change a button's look without being given its text. Create resets the author and version, so
 * their real values must be set after it.
 */
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmN7Button.h"

#include <cstdio>

const CIhmN7Button::SPictureSet CIhmJ9BarCartouche::kActiveSet = {
    851, 1068, 853, 1075, 1073, 1074, 1078, 1076, 1077, 851, 1068, 853};
const CIhmN7Button::SPictureSet CIhmJ9BarCartouche::kFlatSet = {851, 1068, 853, 851, 1068, 853,
                                                                851, 1068, 853, 851, 1068, 853};

CIhmJ9BarCartouche::CIhmJ9BarCartouche(QWidget* parent) : CIhmN7ToolBar(QString(), kBarId, parent)
{
    SetItemHeight(kItemHeight);
    SetBackgroundColour(Qt::white);
}

// The items must be set before CreateBar, and the captions after it, since ShowCaption skips a
// button that is not there. On failure no caption is set.
bool CIhmJ9BarCartouche::Create()
{
    SetItems({{0, 0, 0, 0, 0, 15, 0, 1},
              {1082, 1085, 1085, 1084, kCoherence, 0, 1081, 1},
              {0, 0, 0, 0, kProgram, 0, 0, 1},
              {0, 0, 0, 0, kConfiguration, 0, 0, 1},
              {0, 0, 0, 0, kController, 0, 0, 1},
              {0, 0, 0, 0, kFirstExtension, 0, 0, 1},
              {0, 0, 0, 0, kFirstExtension + 1, 0, 0, 1},
              {0, 0, 0, 0, kFirstExtension + 2, 0, 0, 1}});
    SetItemHeight(kItemHeight);
    if (!CreateBar())
    {
        return false;
    }
    SetAuthor(" ");
    SetVersion(0, 0);
    SetConfigurationCaption();
    return true;
}

void CIhmJ9BarCartouche::SetTitle(const std::string& title)
{
    m_title = title;
    RefreshProgramCaption();
}

void CIhmJ9BarCartouche::SetAuthor(const std::string& author)
{
    m_author = author;
    RefreshProgramCaption();
}

// The buffer holds any pair of ints: 3 + 11 + 1 + 11 characters and the end mark make 27. Version
// 2, 5 gives "V: 2.5".
void CIhmJ9BarCartouche::SetVersion(int major, int minor)
{
    char text[32];
    std::snprintf(text, sizeof text, "V: %d.%d", major, minor);
    m_version = text;
    RefreshProgramCaption();
}

// Shown as active each time, so a new title, author or version undoes an earlier UpdateItem that
// made the program button flat.
void CIhmJ9BarCartouche::RefreshProgramCaption()
{
    ShowCaption(kProgram, TextOf(kProgram), true);
}

void CIhmJ9BarCartouche::SetConfigurationCaption()
{
    ShowCaption(kConfiguration, TextOf(kConfiguration), true);
}

// Flat, unlike the extension references, until UpdateItem enables it.
void CIhmJ9BarCartouche::SetControllerRef(const std::string& reference)
{
    m_controller = reference;
    ShowCaption(kController, reference, false);
}

void CIhmJ9BarCartouche::SetExtensionRef(int index, const std::string& reference)
{
    if (index < 0 || index > 2)
    {
        return;
    }
    m_extensions[static_cast<std::size_t>(index)] = reference;
    ShowCaption(kFirstExtension + static_cast<u32>(index), reference, true);
}

void CIhmJ9BarCartouche::UpdateItem(u32 command, bool enabled)
{
    ShowCaption(command, TextOf(command), enabled);
}

std::string CIhmJ9BarCartouche::TextOf(u32 command) const
{
    if (command == kProgram)
    {
        return m_title + " - " + m_author + " - " + m_version;
    }
    if (command == kConfiguration)
    {
        return IhmLoadString(kConfigurationText);
    }
    if (command == kController)
    {
        return m_controller;
    }
    // Three commands, 32977 to 32979; the next number, 32980, is already kCoherence.
    if (command >= kFirstExtension && command < kFirstExtension + 3)
    {
        return m_extensions[command - kFirstExtension];
    }
    return {};
}

void CIhmJ9BarCartouche::ShowCaption(u32 command, const std::string& text, bool active)
{
    if (CIhmN7Button* button = FindItemButton(command))
    {
        button->SetCaption(active ? kActiveSet : kFlatSet, IhmToQString(text));
    }
}

QString CIhmJ9BarCartouche::GetCaption(u32 command) const
{
    const CIhmN7Button* button = FindItemButton(command);
    return button != nullptr ? button->GetCaption() : QString();
}

// The background changes even when there is no coherence button. repaint() draws at once instead
// of waiting for the event loop.
void CIhmJ9BarCartouche::SetCoherent(bool coherent)
{
    if (CIhmN7Button* button = FindItemButton(kCoherence))
    {
        button->SetMarker(!coherent);
        button->repaint();
    }
    SetBackgroundColour(coherent ? QColor(Qt::white) : QColor(Qt::red));
    Panel().repaint();
}

void CIhmJ9BarCartouche::ShowCoherenceButton(bool show)
{
    if (CIhmN7Button* button = FindItemButton(kCoherence))
    {
        button->setVisible(show);
    }
}
