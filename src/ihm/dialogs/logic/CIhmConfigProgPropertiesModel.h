#pragma once

// What the program properties page shows, checks and gives back: the title (24 characters at
// most), the author (32), the comment and the version as two numbers 0..255.

#include "ihm/doc/SIhmDialogCheck.h"

#include <string>

struct SIhmProgramSettings;

class CIhmConfigProgPropertiesModel
{
public:
    enum EField
    {
        kFieldVersionMajor,
        kFieldVersionMinor,
    };
    struct SFields
    {
        std::string title; ///< Windows-1252 bytes
        std::string author;
        std::string comment;
        std::string versionMajor; ///< as typed
        std::string versionMinor;
    };

    static constexpr size_t kTitleLength = 24;
    static constexpr size_t kAuthorLength = 32;
    static constexpr int kVersionMaximum = 255;

    explicit CIhmConfigProgPropertiesModel(const SIhmProgramSettings& settings);

    SFields GetInitialFields() const;
    /// The title and author cut to their lengths, each version part an integer 0..255 (an
    /// empty field keeps its number). The members change only when the check passes.
    SIhmDialogCheck ReadBack(const SFields& fields);
    void Store(SIhmProgramSettings& settings) const;

private:
    std::string m_title;
    std::string m_author;
    std::string m_comment;
    int m_versionMajor;
    int m_versionMinor;
};
