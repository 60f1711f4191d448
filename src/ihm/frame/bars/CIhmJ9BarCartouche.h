#pragma once

// The title block at the top of a program frame: the program's title, author and version, the
// program configuration, the controller and extension references as caption buttons, and the
// ladder programs' coherence button; the whole bar turns red, the button shows its marker,
// while the program is not coherent.

#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/frame/bars/CIhmN7ToolBar.h"

#include <array>
#include <string>

class CIhmJ9BarCartouche : public CIhmN7ToolBar
{
public:
    static constexpr u32 kBarId = 59639;
    static constexpr u32 kCoherence = 32980;
    static constexpr u32 kProgram = 32915;
    static constexpr u32 kConfiguration = 33134;
    static constexpr u32 kController = 32976;
    static constexpr u32 kFirstExtension = 32977;
    /// "PROGRAMME".
    static constexpr u32 kConfigurationText = 38110;
    static constexpr int kItemHeight = 25;
    static const CIhmN7Button::SPictureSet kActiveSet;
    static const CIhmN7Button::SPictureSet kFlatSet;

    explicit CIhmJ9BarCartouche(QWidget* parent = nullptr);

    /// The bar as a program frame makes it: its items, its buttons, an author of one space,
    /// version 0.0 and the configuration caption.
    bool Create();
    void SetTitle(const std::string& title);
    void SetAuthor(const std::string& author);
    void SetVersion(int major, int minor);
    /// Title - author - version on the program button, with the active pictures.
    void RefreshProgramCaption();
    void SetConfigurationCaption();
    void SetControllerRef(const std::string& reference);
    /// Index 0..2; any other does nothing.
    void SetExtensionRef(int index, const std::string& reference);
    /// The caption of that button again, active when enabled, flat when not.
    void UpdateItem(u32 command, bool enabled);
    void SetCoherent(bool coherent);
    void ShowCoherenceButton(bool show);
    /// The program button's caption as shown.
    QString GetCaption(u32 command) const;

private:
    void ShowCaption(u32 command, const std::string& text, bool active);
    std::string TextOf(u32 command) const;

    std::string m_author;
    std::string m_version;
    std::string m_title;
    std::string m_controller;
    std::array<std::string, 3> m_extensions;
};
