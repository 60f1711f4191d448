#pragma once

class CDevJ9;

/// What the application core needs of the open project document: its mode, its program language
/// and its controller. The document side registers a source of the active document
/// (IhmSetActiveDocumentSource); the core never sees the document class itself.
class IActiveDocument
{
public:
    static constexpr int kModeMonitoring = 1;
    static constexpr int kModeSimulation = 2;
    static constexpr int kModeEdition = 3;
    static constexpr int kLanguageLadder = 1;
    static constexpr int kLanguageFbd = 2;

    virtual ~IActiveDocument() = default;
    /// 1 monitoring, 2 simulation, 3 edition.
    virtual int GetMode() const = 0;
    /// 1 ladder, 2 FBD.
    virtual int GetProgramLanguage() const = 0;
    /// The project's controller, with its extensions; null when the document has none.
    virtual const CDevJ9* GetController() const { return nullptr; }
};

/// Gives the active project document, or null when none is open (or the main window is not
/// the main frame yet).
class IActiveDocumentSource
{
public:
    virtual ~IActiveDocumentSource() = default;
    virtual const IActiveDocument* GetActiveDocument() const = 0;
};
