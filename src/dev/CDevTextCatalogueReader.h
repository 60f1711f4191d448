#pragma once

// Reader of the language text catalogue "J9Txtctl_<language>.tj9": the names and pictures of
// the choice categories, and the display texts of the controllers (with their operating modes)
// and of the extensions. Its version must be the device catalogue's. Every syntax error throws
// a CBaseCatalogException.

#include "base/BaseTypes.h"

#include <string>

class CBaseCatalogue;
class CDevBase;
class CDevCatalogue;

class CDevTextCatalogueReader
{
public:
    explicit CDevTextCatalogueReader(CDevCatalogue& catalogue);

    /// Reads the header and the three sections; whatever follows the last one is not read.
    void Read();

private:
    void ReadCategoryTexts();
    void ReadControllerTexts();
    void ReadExtensionTexts();
    /// Reads the blocks of a section of device texts up to `endKeyword`. A block opens with
    /// "DEBUT_EQUIVALENTS" and names its equivalents, one line each: the reference of a
    /// catalogue device of `classCode` (else a kind-5 error with the text `kindText` and the
    /// reference), then what `readNames` reads into that device. The texts of the last one
    /// follow, with what `readMore` reads after its characteristic texts; they go to every
    /// equivalent.
    template <typename ReadNames, typename ReadMore>
    void ReadDeviceBlocks(const char* endKeyword, u32 classCode, unsigned kindText,
                          ReadNames readNames, ReadMore readMore);
    void ReadCharacteristicTexts(CDevBase& device);
    void ReadModeTexts(CDevBase& device);
    /// A picture line: the file name when it names a ".BMP" file, else empty.
    std::string ReadPicture();

    CDevCatalogue& m_catalogue;
    CBaseCatalogue& m_parser;
};
