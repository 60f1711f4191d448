#pragma once

// Reader of the device catalogue "J9dc15_ctlg.tj9", after its header: the choice categories,
// the controllers with their connections, resources and operating modes, the extensions and the
// performance tables, in that fixed order. It fills a CDevCatalogue and registers the
// performance tables when the catalogue is loaded with registration. Every syntax error throws
// a CBaseCatalogException.

#include "base/BaseTypes.h"
#include "dev/DevModelFields.h"
#include "shared/SConnectionEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBaseCatalogue;
class CDevBase;
class CDevCatalogue;
class CDevJ9;
class CDevModeFonc;
struct SModelePerf;

class CDevCatalogueReader
{
public:
    explicit CDevCatalogueReader(CDevCatalogue& catalogue);

    /// Reads the four sections; whatever follows the last one is not read.
    void Read();

private:
    /// A memory value as a line gives it.
    struct SMemoryValue
    {
        EDevMemoryKey key;
        s32 value = 0;
        s32 elementSize = 0;
    };

    void ReadCategories();
    void ReadControllers();
    void ReadController();
    std::vector<CDevJ9*> ReadControllerEquivalents();
    void ReadControllerCharacteristics(CDevJ9& controller);
    void ReadConnections(CDevJ9& controller);
    void ReadCompatibleExtensions(CDevJ9& controller);
    void ReadResources(CDevJ9& controller);
    void ReadModes(CDevJ9& controller);
    void ReadMode(CDevJ9& controller, CDevModeFonc& mode);
    void ReadConnectionLimits(CDevJ9& controller, CDevModeFonc& mode);
    void ReadExtensionLimits(CDevModeFonc& mode);
    void ReadMemoryLimits(CDevModeFonc& mode);
    void ReadPerformanceLimits(const CDevJ9& controller, CDevModeFonc& mode);
    /// A base cycle of 0, a smallest cycle factor above the greatest or a default factor
    /// outside them is a kind-0 error naming the keyword.
    void CheckCycle(const SModeleControleur& model) const;
    void ReadBlockLimits(CDevModeFonc& mode);
    void ReadBlockProperty(const std::string& token, std::vector<std::pair<s32, s32>>& properties);
    void ReadExtensions();
    void ReadExtension();
    void ReadPerformanceTables();
    void ReadPerformanceEntry(SModelePerf& table, const std::string& label);
    void FinishPerformanceTable(SModelePerf& table);

    /// The list of connections up to `endKeyword`, into a table of kModelMaxConnections.
    u8 ReadConnectionList(const char* endKeyword, SConnectionEntry (&entries)[kModelMaxConnections],
                          bool typeRequired);
    /// The accepted types that follow a connection's name on its line.
    void ReadConnectionTypes(SConnectionEntry& entry);
    /// The rest of a memory line whose keyword has been read.
    SMemoryValue ReadMemoryValue(EDevMemoryKey key, const std::string& keyword, bool more);
    /// The rest of an execution line whose keyword has been read.
    s32 ReadPerformanceValue(EDevPerformanceKey key, const std::string& keyword, bool more);
    /// "EN_BARETTE" gives 1, any other word 0.
    s32 ReadWiring(const char* keyword);
    /// The reference of an equivalents line; a reference too long, alone on its line or already
    /// given to a device of that class is a kind-0 error.
    std::string ReadEquivalentReference(const std::string& token, bool more, u32 classCode);
    /// Reads the lines of a section up to the line of `endKeyword`: each line's first token,
    /// upper-cased, must be a keyword that `find` knows; `read` gets its key, the keyword and
    /// whether more text follows it. Any other token is a kind-1 error naming `endKeyword`.
    template <typename Key, typename LineReader>
    void ReadKeywordLines(const char* endKeyword,
                          std::optional<Key> (*find)(std::string_view keyword), LineReader read);
    /// A kind-1 error at the end of a section, naming the first keyword it lacks.
    template <typename Key, std::size_t Count>
    void RequireEveryKeyword(const bool (&seen)[Count], const char* endKeyword,
                             std::string_view (*keywordOf)(Key key));
    /// Reads the next line; its first token (upper-cased) must be `keyword` or `endKeyword`.
    /// True for `keyword`, which must stand alone on its line.
    bool ReadNextEntryStart(const char* keyword, const char* endKeyword);

    CDevCatalogue& m_catalogue;
    CBaseCatalogue& m_parser;
};
