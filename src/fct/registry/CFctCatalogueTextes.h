#pragma once

// Reader of the block-name text catalogue "J9TxtVqn_<language>.tj9": the name, description and
// picture-choice texts of each built-in block type and the names of its pins, handed to the
// type's prototype. Its version must be the device catalogue's.

#include "base/BaseTypes.h"
#include "dev/CBaseCatalogue.h"

#include <string>

class IFctPrototypes;

class CFctCatalogueTextes : public CBaseCatalogue
{
public:
    /// Longest catalogue error message shown.
    static constexpr std::size_t kMaxMessageLength = 2048;

    /// Texts go to the registry's prototypes; the file's version must be catalogueMajor.minor;
    /// the default file is the one of that user-interface language.
    CFctCatalogueTextes(IFctPrototypes& prototypes, u16 catalogueMajor, u16 catalogueMinor,
                        unsigned language);

    /// The installed file of a language: the catalogue folder's "J9TxtVqn_<language>.tj9".
    static std::string DefaultPath(unsigned language);

    /// Reads the file (the default one when path is null); true on success. A failure is shown
    /// in a message box and its kind kept as the last error kind (-1 for a file failure). Types
    /// read before an error keep their texts.
    bool Load(const char* path);
    /// Reads the open file; throws CBaseCatalogException on a syntax error.
    void Parse();

private:
    /// Reads the next line and joins all its tokens with ";".
    std::string ReadNameList();
    /// Reads the choice lines up to "FIN_CHOIX", appending "\n" name ";" text for each.
    void ReadChoices(std::string& catalogueText);

    IFctPrototypes& m_prototypes;
    unsigned m_language;
};
