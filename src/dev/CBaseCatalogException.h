#pragma once

// A syntax or content error of a text catalogue: its kind, the line where it was met, the texts
// it names and the name of the file. Thrown by value by CBaseCatalogue and the grammars built
// on it; the catalogue that owns the parser catches it, shows the message and keeps the kind.

#include "base/CBaseException.h"

#include <string>

class CBaseCatalogException : public CBaseException
{
public:
    /// A token that is not acceptable in its place (text 37158).
    static constexpr int CATALOGUE_ERR_CHAINE = 0;
    /// A keyword other than the one expected (text 37159).
    static constexpr int CATALOGUE_ERR_ATTENDU = 1;
    /// A controller or extension model that could not be registered (text 37160).
    static constexpr int CATALOGUE_ERR_CONTROLEUR = 2;
    /// A performance table that could not be registered (text 37161).
    static constexpr int CATALOGUE_ERR_PERF = 3;
    /// A catalogue format version that this program does not read (text 37166).
    static constexpr int CATALOGUE_ERR_VERSION = 4;
    /// A reference or number of the text catalogue that the catalogue lacks (text 37219).
    static constexpr int CATALOGUE_ERR_REFERENCE = 5;
    /// A text longer than its field (text 37220).
    static constexpr int CATALOGUE_ERR_TROP_LONG = 6;
    /// A text catalogue whose version differs from the catalogue's (text 37549).
    static constexpr int CATALOGUE_ERR_VERSION_TEXTE = 7;
    /// A kind-0 or kind-1 error raised before any token of the line was read (text 38051).
    static constexpr int CATALOGUE_ERR_INCONNUE = -1;

    /// The message is built here, from the numbered texts of the moment.
    CBaseCatalogException(int kind, int line, std::string firstText, std::string secondText,
                          int maximumLength, std::string fileName);

    int GetKind() const { return m_kind; }
    int GetLine() const { return m_line; }
    const std::string& GetFirstText() const { return m_firstText; }
    const std::string& GetSecondText() const { return m_secondText; }
    int GetMaximumLength() const { return m_maximumLength; }
    const std::string& GetFileName() const { return m_fileName; }

    /// The kind's text with its arguments, after "<file name> : " for every kind but 4 (and
    /// alone when there is no file name).
    const std::string& GetMessage() const { return m_message; }

    /// Copies the message, at most size - 1 bytes and a NUL; returns true.
    bool GetErrorMessage(char* buffer, u32 size, u32* helpContext = nullptr) const;

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string BuildMessage() const;

    int m_kind;
    int m_line; ///< 0 for the kinds that carry no line
    std::string m_firstText;
    std::string m_secondText;
    int m_maximumLength; ///< kind 6 only
    std::string m_fileName;
    std::string m_message;
};
