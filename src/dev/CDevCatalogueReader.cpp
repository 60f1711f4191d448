/*
 * Turns the open device file into catalogue objects, line by line and in one fixed order: choice
 * categories, controllers, extensions, performance tables. The section readers check keywords and
 * values as they go, and a wrong token ends the whole read through an exception from the parser.
 * Devices enter the catalogue as soon as their reference line is read and are filled afterwards,
 * so a failed read leaves incomplete ones behind. In a group of equivalents the last reference
 * gets the data, and the others then receive a copy.
 */
#include "dev/CDevCatalogueReader.h"

#include "dev/CBaseCatalogue.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/CDevRemarqBloc.h"
#include "dev/CDevRemarqExt.h"
#include "dev/DevLdIndex.h"
#include "dev/DevReference.h"
#include "dev/DevText.h"
#include "dev/IDevModelRegistry.h"
#include "dev/IDevPerformanceSource.h"
#include "shared/SModelePerf.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace
{

/// Longest name or type name of a connection, and of a performance entry: 32-byte fields.
constexpr int kMaxNameLength = 31;
constexpr long long kMaxS32 = INT_MAX;
/// Controllers are registered and looked up by their key's byte.
constexpr long long kMaxControllerKey = 255;

// Copies at most N - 1 bytes and zeroes the rest, so the field always ends in a null: a
// 40-character text keeps 31 characters in a 32-byte field.
template <std::size_t N> void CopyText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

} // namespace

// The parser is the catalogue's own, with the file already open and its header read when Read is
// called; the reader must not outlive the catalogue.
CDevCatalogueReader::CDevCatalogueReader(CDevCatalogue& catalogue)
    : m_catalogue(catalogue), m_parser(catalogue.GetParser())
{
}

void CDevCatalogueReader::Read()
{
    ReadCategories();
    ReadControllers();
    ReadExtensions();
    ReadPerformanceTables();
}

// Reads lines until one starts with a word that `find` does not know, which must then be
// `endKeyword`. The lines may come in any order and a keyword may come twice, as nothing here
// remembers what was seen. `read` gets the line after its keyword and has to take the rest of the
// tokens itself.
template <typename Key, typename LineReader>
void CDevCatalogueReader::ReadKeywordLines(const char* endKeyword,
                                           std::optional<Key> (*find)(std::string_view keyword),
                                           LineReader read)
{
    for (;;)
    {
        m_parser.ReadLine();
        std::string keyword;
        const bool more = m_parser.NextToken(keyword, true);
        const std::optional<Key> key = find(keyword);
        if (!key)
        {
            if (keyword != endKeyword)
            {
                m_parser.ThrowUnexpectedToken(keyword, endKeyword);
            }
            return;
        }
        read(*key, keyword, more);
    }
}

// Checks the flags that the line readers set during ReadKeywordLines. The index doubles as the
// key, so the key's values must run from 0 to Count - 1 without gaps; the first one missing is
// reported.
template <typename Key, std::size_t Count>
void CDevCatalogueReader::RequireEveryKeyword(const bool (&seen)[Count], const char* endKeyword,
                                              std::string_view (*keywordOf)(Key key))
{
    for (std::size_t i = 0; i < Count; ++i)
    {
        if (!seen[i])
        {
            // The section ended where this keyword was still expected.
            m_parser.ThrowUnexpectedToken(endKeyword, std::string(keywordOf(static_cast<Key>(i))));
        }
    }
}

bool CDevCatalogueReader::ReadNextEntryStart(const char* keyword, const char* endKeyword)
{
    m_parser.ReadLine();
    std::string first;
    const bool more = m_parser.NextToken(first, true);
    if (first == endKeyword)
    {
        return false;
    }
    if (first != keyword || more)
    {
        m_parser.ThrowUnexpectedToken(first, keyword);
    }
    return true;
}

void CDevCatalogueReader::ReadCategories()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_CATEGORIES_DE_CHOIX_J9", false);
    std::string first;
    bool more = false;
    while (m_parser.ReadListLine("FIN_CATALOGUE_DES_CATEGORIES_DE_CHOIX_J9", first, true, more))
    {
        if (first != "CATEGORIE_DE_CHOIX")
        {
            m_parser.ThrowUnexpectedToken(first, "CATEGORIE_DE_CHOIX");
        }
        if (!more)
        {
            m_parser.ThrowBadToken(first);
        }
        // The category is in the catalogue before its references are read. Two categories of one
        // number would both be kept, and FindCategory would give the first.
        CDevGroupe& category = m_catalogue.AddCategory(m_parser.ReadInt(false));
        std::string reference;
        while (m_parser.ReadListLine("FIN_CATEGORIE_DE_CHOIX", reference, true, more))
        {
            if (more)
            {
                m_parser.ThrowBadToken(reference);
            }
            category.AddReference(reference);
        }
    }
}

void CDevCatalogueReader::ReadControllers()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_CONTROLEURS_J9", false);
    // The closing word is FIN_CATALOGUE_J9, not the opening word with FIN_ before it.
    while (ReadNextEntryStart("DEBUT_EQUIVALENTS", "FIN_CATALOGUE_J9"))
    {
        ReadController();
    }
}

// Reads one group of equivalent controllers. With references A, B and C in the file, C is the
// primary: characteristics, connections, resources and modes go into C alone, and A and B get
// their copy at the end.
void CDevCatalogueReader::ReadController()
{
    const std::vector<CDevJ9*> controllers = ReadControllerEquivalents();
    CDevJ9& primary = *controllers.back();
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_CARACTERISTIQUES", false);
    ReadControllerCharacteristics(primary);
    ReadConnections(primary);
    ReadResources(primary);
    ReadModes(primary);
    // Mode 0 is selected once all modes are known and before the copy is made, so the equivalents
    // take over a finished primary.
    primary.SelectMode(0);
    m_catalogue.PropagateToEquivalents(primary, {controllers.begin(), controllers.end()}, false);
}

// `more` must be true because the device's number follows on the same line. A controller and an
// extension may share a reference, since the search is limited to one class code.
std::string CDevCatalogueReader::ReadEquivalentReference(const std::string& token, bool more,
                                                         u32 classCode)
{
    // A second device of the same kind under one reference could never be found: every lookup,
    // the text catalogue's included, takes the first one.
    if (token.size() > kDevReferenceLength || !more ||
        m_catalogue.FindDevice(token, classCode) != nullptr)
    {
        m_parser.ThrowBadToken(token);
    }
    return token;
}

std::vector<CDevJ9*> CDevCatalogueReader::ReadControllerEquivalents()
{
    std::vector<CDevJ9*> controllers;
    std::string token;
    bool more = false;
    while (m_parser.ReadListLine("FIN_EQUIVALENTS", token, true, more))
    {
        const std::string reference = ReadEquivalentReference(token, more, CDevJ9::kTypeCode);
        // The logic-model library files and finds controllers under their key's byte: a greater
        // key would register a model that no lookup finds, and two controllers sharing the
        // byte would leave one of them unregistered.
        const auto key = static_cast<u16>(m_parser.ReadNumber(false, 0, kMaxControllerKey));
        // Controllers of this same group are in the catalogue already with their keys set, so a
        // key repeated inside the group is refused as well.
        POSITION position = m_catalogue.GetHeadPosition();
        while (position != nullptr)
        {
            const auto* other = dynamic_cast<const CDevJ9*>(m_catalogue.GetNext(position));
            if (other != nullptr && (other->GetKey() & 0xFF) == (key & 0xFF))
            {
                m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_CONTROLEUR, reference, {});
            }
        }
        auto* controller = new CDevJ9;
        // From here the catalogue owns the controller; the vector only points to it, and after an
        // exception it is left to the catalogue to delete.
        m_catalogue.Add(controller);
        controller->GetModel().modelKey = key;
        DevStringToRef(reference, controller->GetModel().reference);
        controller->StorePristineModel();
        controllers.push_back(controller);
    }
    // ReadController takes the last element without a test, so an empty group has to end here.
    if (controllers.empty())
    {
        m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_INCONNUE, {}, {});
    }
    return controllers;
}

// One line holds it all, in this order: hardware family, clock, front panel, hardware version,
// boot version. Both versions have three parts, as in 1.2.3, each a byte.
void CDevCatalogueReader::ReadControllerCharacteristics(CDevJ9& controller)
{
    SModeleControleur& model = controller.GetModel();
    m_parser.ReadLine();
    model.hardwareFamily = static_cast<u8>(m_parser.ReadNumber(true, 0, 255));
    const std::string clock = m_parser.ExpectToken(true, true);
    if (clock != "HARD_CLOCK" && clock != "NO_HARD_CLOCK")
    {
        m_parser.ThrowBadToken(clock);
    }
    controller.SetClock(clock == "HARD_CLOCK");
    const std::string panel = m_parser.ExpectToken(true, true);
    if (panel != "KEYBOARD_DISPLAY" && panel != "NO_KEYBOARD_DISPLAY")
    {
        m_parser.ThrowBadToken(panel);
    }
    controller.SetFrontPanel(panel == "KEYBOARD_DISPLAY");
    const std::string hardware = m_parser.ExpectToken(true, true);
    if (!CBaseCatalogue::ParseDottedBytes(hardware, model.hardwareVersion, 3))
    {
        m_parser.ThrowBadToken(hardware);
    }
    const std::string boot = m_parser.ExpectToken(false, true);
    if (!CBaseCatalogue::ParseDottedBytes(boot, model.bootVersion, 3))
    {
        m_parser.ThrowBadToken(boot);
    }
}

// A word other than EN_BARETTE is not refused: it gives 0, unlike the clock and panel words, which
// must be one of two.
s32 CDevCatalogueReader::ReadWiring(const char* keyword)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword(keyword, true);
    return m_parser.ExpectToken(false, true) == "EN_BARETTE" ? 1 : 0;
}

// Takes every token left on the line as a type name, so it may be called only when at least one is
// left: the first NextToken runs without a test.
void CDevCatalogueReader::ReadConnectionTypes(SConnectionEntry& entry)
{
    int count = 0;
    bool more = true;
    while (more)
    {
        std::string type;
        more = m_parser.NextToken(type, true);
        // Tested before the copy, so that nothing is written past the last slot; a line with
        // exactly kConnectionMaxTypes names passes.
        if (count == kConnectionMaxTypes)
        {
            m_parser.ThrowBadToken(type);
        }
        if (type.size() > kMaxNameLength)
        {
            m_parser.ThrowTooLong(type, kMaxNameLength);
        }
        CopyText(entry.typeNames[count], type);
        ++count;
    }
    entry.typeCount = static_cast<u8>(count);
}

// Connection names keep their case and get blanks for underscores ("A_B" becomes "A B"); type
// names are upper-cased. The result is the number of entries filled, and the entries past it are
// not touched.
u8 CDevCatalogueReader::ReadConnectionList(const char* endKeyword,
                                           SConnectionEntry (&entries)[kModelMaxConnections],
                                           bool typeRequired)
{
    int count = 0;
    std::string name;
    bool more = false;
    while (m_parser.ReadListLine(endKeyword, name, false, more))
    {
        if (count == kModelMaxConnections)
        {
            m_parser.ThrowBadToken(name);
        }
        if (name.size() > kMaxNameLength)
        {
            m_parser.ThrowTooLong(name, kMaxNameLength);
        }
        SConnectionEntry& entry = entries[count];
        // Clearing the entry also makes its first type name empty, which the case without a type
        // below counts on.
        std::memset(&entry, 0, sizeof entry);
        CopyText(entry.name, DevUnderscoresToBlanks(name));
        if (more)
        {
            ReadConnectionTypes(entry);
        }
        else if (typeRequired)
        {
            m_parser.ThrowBadToken(name);
        }
        else
        {
            // An input without type accepts one empty type name.
            entry.typeCount = 1;
        }
        ++count;
    }
    return static_cast<u8>(count);
}

void CDevCatalogueReader::ReadConnections(CDevJ9& controller)
{
    SModeleControleur& model = controller.GetModel();
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_CONNEXIONS", false);
    model.inputWiring = ReadWiring("ENTREES");
    // A controller's inputs may leave out the type; its outputs, and both lists of an extension,
    // may not.
    model.inputCount = ReadConnectionList("FIN_ENTREES", model.inputs, false);
    model.outputWiring = ReadWiring("SORTIES");
    model.outputCount = ReadConnectionList("FIN_SORTIES", model.outputs, true);
    ReadCompatibleExtensions(controller);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("FIN_CONNEXIONS", false);
}

void CDevCatalogueReader::ReadCompatibleExtensions(CDevJ9& controller)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("EXTENSIONS_COMPATIBLES", false);
    m_parser.ReadLine();
    std::string first;
    bool more = m_parser.NextToken(first, true);
    // An empty section is allowed and leaves both extension counts as they were when the
    // controller was created.
    if (first == "FIN_EXTENSIONS" && !more)
    {
        return;
    }
    if (first != "NOMBRE_EXTENSIONS_EN_PARALLELE" || !more)
    {
        m_parser.ThrowUnexpectedToken(first, "NOMBRE_EXTENSIONS_EN_PARALLELE");
    }
    controller.SetParallelExtensionCount(static_cast<u8>(m_parser.ReadNumber(false, 0, 255)));
    m_parser.ReadLine();
    m_parser.ExpectKeyword("NOMBRE_EXTENSIONS_J9_PARALLELE", true);
    controller.SetParallelJ9ExtensionCount(static_cast<u8>(m_parser.ReadNumber(false, 0, 255)));
    std::string reference;
    while (m_parser.ReadListLine("FIN_EXTENSIONS", reference, true, more))
    {
        if (more)
        {
            m_parser.ThrowBadToken(reference);
        }
        // The extensions are read only after all the controllers, so the reference is taken here
        // without looking it up.
        controller.AddCompatibleReference(reference);
    }
}

// Reads the rest of a memory line in the form that its key asks for: a memory area has a number
// and an element size ("512 U16" gives value 512, element size 2), the byte order has YES or NO,
// and the others have a number alone. Controllers and modes share it, so both obey the same
// ranges.
CDevCatalogueReader::SMemoryValue
CDevCatalogueReader::ReadMemoryValue(EDevMemoryKey key, const std::string& keyword, bool more)
{
    if (!more)
    {
        m_parser.ThrowBadToken(keyword);
    }
    SMemoryValue value{key};
    if (DevIsMemoryArea(key))
    {
        value.value = static_cast<s32>(m_parser.ReadNumber(true, 0, kMaxS32));
        const std::string size = m_parser.ExpectToken(false, true);
        if (size == "U8")
        {
            value.elementSize = 1;
        }
        else if (size == "U16")
        {
            value.elementSize = 2;
        }
        else if (size == "U32")
        {
            value.elementSize = 4;
        }
        else
        {
            m_parser.ThrowBadToken(size);
        }
    }
    else if (key == EDevMemoryKey::LittleEndian)
    {
        const std::string answer = m_parser.ExpectToken(false, true);
        if (answer != "YES" && answer != "NO")
        {
            m_parser.ThrowBadToken(answer);
        }
        value.value = answer == "YES" ? 1 : 0;
    }
    else
    {
        value.value =
            static_cast<s32>(m_parser.ReadNumber(false, 0, DevIsByteField(key) ? 255 : kMaxS32));
    }
    return value;
}

s32 CDevCatalogueReader::ReadPerformanceValue(EDevPerformanceKey key, const std::string& keyword,
                                              bool more)
{
    if (!more)
    {
        m_parser.ThrowBadToken(keyword);
    }
    return static_cast<s32>(m_parser.ReadNumber(false, 0, DevIsByteField(key) ? 255 : kMaxS32));
}

// A controller must give every memory and performance keyword, in whatever order; a mode's
// sections, read with the same helpers, may give just those that it changes.
void CDevCatalogueReader::ReadResources(CDevJ9& controller)
{
    SModeleControleur& model = controller.GetModel();
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_RESSOURCES", false);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CONTRAINTES_MEMOIRES", false);
    bool memorySeen[kDevMemoryKeyCount] = {};
    ReadKeywordLines("FIN_CONTRAINTES_MEMOIRES", DevFindMemoryKey,
                     [&](EDevMemoryKey key, const std::string& keyword, bool more)
                     {
                         const SMemoryValue value = ReadMemoryValue(key, keyword, more);
                         DevSetMemoryValue(model, value.key, value.value, value.elementSize);
                         memorySeen[static_cast<int>(key)] = true;
                     });
    RequireEveryKeyword(memorySeen, "FIN_CONTRAINTES_MEMOIRES", DevMemoryKeyword);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("PERFORMANCES_D_EXECUTION", false);
    bool performanceSeen[kDevPerformanceKeyCount] = {};
    ReadKeywordLines("FIN_PERFORMANCES_D_EXECUTION", DevFindPerformanceKey,
                     [&](EDevPerformanceKey key, const std::string& keyword, bool more)
                     {
                         DevSetPerformanceValue(model, key,
                                                ReadPerformanceValue(key, keyword, more));
                         performanceSeen[static_cast<int>(key)] = true;
                     });
    RequireEveryKeyword(performanceSeen, "FIN_PERFORMANCES_D_EXECUTION", DevPerformanceKeyword);
    // Waits until all keywords are in, because the check compares several values and their lines
    // come in no set order.
    CheckCycle(model);
    // Called again now that characteristics, connections and resources are in the model; at the
    // call in ReadControllerEquivalents only the key and the reference had been filled in.
    controller.StorePristineModel();
    m_parser.ReadLine();
    m_parser.ExpectKeyword("FIN_RESSOURCES", false);
}

void CDevCatalogueReader::ReadModes(CDevJ9& controller)
{
    for (;;)
    {
        m_parser.ReadLine();
        std::string first;
        const bool more = m_parser.NextToken(first, true);
        if (first != "DEBUT_MODEFONC")
        {
            // The line that ends the modes ("FIN_CARACTERISTIQUES") is taken as it is.
            return;
        }
        if (!more)
        {
            m_parser.ThrowBadToken(first);
        }
        const auto id = static_cast<s32>(m_parser.ReadNumber(false, 0, 0xFFFF));
        ReadMode(controller, controller.AddMode(id));
    }
}

// The first line has six tokens: one that must be there but is not kept, the software version in
// two parts, a second two-part version that is checked and dropped, the mode text, the firmware
// version in three parts and the firmware prefix. Five sections of limits follow in a fixed order.
void CDevCatalogueReader::ReadMode(CDevJ9& controller, CDevModeFonc& mode)
{
    m_parser.ReadLine();
    m_parser.ExpectToken(true, true);
    const std::string software = m_parser.ExpectToken(true, true);
    u8 version[3] = {};
    if (!CBaseCatalogue::ParseDottedBytes(software, version, 2))
    {
        m_parser.ThrowBadToken(software);
    }
    // Stored before the next parse, which writes into the same array.
    mode.SetSoftwareVersion(version[0], version[1]);
    const std::string unused = m_parser.ExpectToken(true, true);
    if (!CBaseCatalogue::ParseDottedBytes(unused, version, 2))
    {
        m_parser.ThrowBadToken(unused);
    }
    const std::string text = m_parser.ExpectToken(true, true);
    if (text.size() > CDevModeFonc::kMaxModeTextLength)
    {
        m_parser.ThrowTooLong(text, static_cast<int>(CDevModeFonc::kMaxModeTextLength));
    }
    mode.SetModeText(text);
    const std::string firmware = m_parser.ExpectToken(true, true);
    if (!CBaseCatalogue::ParseDottedBytes(firmware, version, 3))
    {
        m_parser.ThrowBadToken(firmware);
    }
    mode.SetFirmwareVersion(version[0], version[1], version[2]);
    mode.SetFirmwarePrefix(m_parser.ExpectToken(false, true));

    ReadConnectionLimits(controller, mode);
    ReadExtensionLimits(mode);
    ReadMemoryLimits(mode);
    ReadPerformanceLimits(controller, mode);
    ReadBlockLimits(mode);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("FIN_MODEFONC", false);
}

// Each line names one of the controller's connections, which must have been read already, and then
// its types in this mode. The limit refers to the connection by index and direction; the name in
// the entry stays empty.
void CDevCatalogueReader::ReadConnectionLimits(CDevJ9& controller, CDevModeFonc& mode)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_ES_REMARQUABLES", false);
    std::string name;
    bool more = false;
    while (m_parser.ReadListLine("FIN_ES_REMARQUABLES", name, true, more))
    {
        u8 index = 0;
        bool input = false;
        if (controller.FindConnection(name, index, input) == nullptr || !more)
        {
            m_parser.ThrowBadToken(name);
        }
        SConnectionEntry entry{};
        ReadConnectionTypes(entry);
        mode.AddIoLimit(entry, index, input);
    }
}

void CDevCatalogueReader::ReadExtensionLimits(CDevModeFonc& mode)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_EXT_REMARQUABLES", false);
    std::string reference;
    bool more = false;
    while (m_parser.ReadListLine("FIN_EXT_REMARQUABLES", reference, true, more))
    {
        if (!more)
        {
            m_parser.ThrowBadToken(reference);
        }
        const std::string rule = m_parser.ExpectToken(false, true);
        // INTERDITE is the one rule accepted. The reference itself is not looked up, as the
        // extensions have not been read yet.
        if (rule != "INTERDITE")
        {
            m_parser.ThrowBadToken(rule);
        }
        mode.AddExtLimit(reference, CDevRemarqExt::kForbidden);
    }
}

void CDevCatalogueReader::ReadMemoryLimits(CDevModeFonc& mode)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_MEMOIRES_REMARQUABLES", false);
    ReadKeywordLines("FIN_MEMOIRES_REMARQUABLES", DevFindMemoryKey,
                     [&](EDevMemoryKey key, const std::string& keyword, bool more)
                     {
                         const SMemoryValue value = ReadMemoryValue(key, keyword, more);
                         mode.AddMemLimit(value.key, value.value, value.elementSize);
                     });
}

// A mode's values may be wrong only in combination with the controller's: with a default factor of
// 5 and a maximum of 10, a mode that gives just a maximum of 4 is refused, as 5 is above 4. The
// limits are laid over a copy, so the controller's own model does not change.
void CDevCatalogueReader::ReadPerformanceLimits(const CDevJ9& controller, CDevModeFonc& mode)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_PERFORMANCES_REMARQUABLES", false);
    // The mode's values over the controller's own, as selecting the mode will give them.
    SModeleControleur inMode = controller.GetModel();
    ReadKeywordLines("FIN_PERFORMANCES_REMARQUABLES", DevFindPerformanceKey,
                     [&](EDevPerformanceKey key, const std::string& keyword, bool more)
                     {
                         const s32 value = ReadPerformanceValue(key, keyword, more);
                         mode.AddPerfLimit(value, key);
                         DevSetPerformanceValue(inMode, key, value);
                     });
    CheckCycle(inMode);
}

// Accepts minimum <= default <= maximum, equal values included: 1, 1, 1 passes. The error carries
// a keyword instead of a token read, because the values compared come from different lines.
void CDevCatalogueReader::CheckCycle(const SModeleControleur& model) const
{
    // The compiler divides by the base cycle and scales it by the factors.
    if (model.baseCycleMs == 0)
    {
        m_parser.ThrowBadToken(std::string(DevPerformanceKeyword(EDevPerformanceKey::BaseCycle)));
    }
    if (model.minCycleFactor > model.maxCycleFactor)
    {
        m_parser.ThrowBadToken(
            std::string(DevPerformanceKeyword(EDevPerformanceKey::MinCycleFactor)));
    }
    if (model.defaultCycleFactor < model.minCycleFactor ||
        model.defaultCycleFactor > model.maxCycleFactor)
    {
        m_parser.ThrowBadToken(
            std::string(DevPerformanceKeyword(EDevPerformanceKey::DefaultCycleFactor)));
    }
}

// Splits the token at its first colon: MAXLIGNELD:7 gives the pair (kPropMaxLadderLine, 7). The
// pairs are collected because the limit they belong to does not exist until the whole line is
// read.
void CDevCatalogueReader::ReadBlockProperty(const std::string& token,
                                            std::vector<std::pair<s32, s32>>& properties)
{
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos)
    {
        m_parser.ThrowBadToken(token);
    }
    const std::string key = token.substr(0, colon);
    const std::string value = token.substr(colon + 1);
    long long number = 0;
    if (key == "MAXLIGNELD")
    {
        if (!CBaseCatalogue::ParseDecimal(value, 0, kMaxS32, number))
        {
            m_parser.ThrowBadToken(token);
        }
        properties.emplace_back(CDevRemarqBloc::kPropMaxLadderLine, static_cast<s32>(number));
    }
    else if (key == "DEBUT_NUMERO")
    {
        // A character that numbers no ladder element would silently mean the first number.
        const std::optional<u8> position =
            value.size() == 1 ? DevFindLdIndexChar(value[0]) : std::nullopt;
        if (!position)
        {
            m_parser.ThrowBadToken(token);
        }
        properties.emplace_back(CDevRemarqBloc::kPropFirstNumber, *position);
    }
    else if (key == "LETTRE")
    {
        if (value.size() != 1)
        {
            m_parser.ThrowBadToken(token);
        }
        // The character's code is stored: LETTRE:A gives 65. The caller has upper-cased the token,
        // so LETTRE:a gives the same.
        properties.emplace_back(CDevRemarqBloc::kPropLetter, static_cast<u8>(value[0]));
    }
    else if (key == "EXTENSION")
    {
        // A value other than the three names is no error and leaves 0. The numbers are those of
        // the position code in ReadExtension.
        s32 position = 0;
        if (value == "XCS1")
        {
            position = 1;
        }
        else if (value == "XCS2")
        {
            position = 2;
        }
        else if (value == "XNCONT")
        {
            position = 3;
        }
        properties.emplace_back(CDevRemarqBloc::kPropExtension, position);
    }
    else
    {
        if (!CBaseCatalogue::ParseDecimal(value, INT_MIN, kMaxS32, number))
        {
            m_parser.ThrowBadToken(token);
        }
        // Any other key is accepted when its value is a number, but the key's name is not kept,
        // only the value.
        properties.emplace_back(CDevRemarqBloc::kPropOther, static_cast<s32>(number));
    }
}

// A line holds a label, a block type, a rule, then perhaps a count, then perhaps KEY:value
// properties. A line ending in "LIMITE 4 LETTRE:A" gives count 4 and one property. The label is
// not stored; it serves the error message.
void CDevCatalogueReader::ReadBlockLimits(CDevModeFonc& mode)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_BLOCS_REMARQUABLES", false);
    std::string label;
    bool more = false;
    while (m_parser.ReadListLine("FIN_BLOCS_REMARQUABLES", label, true, more))
    {
        if (!more)
        {
            m_parser.ThrowBadToken(label);
        }
        // Codes above 0x7FFF turn negative in an s16: 0xFFFF becomes -1.
        const auto blockType = static_cast<s16>(m_parser.ReadNumber(true, 0, 0xFFFF));
        std::string rule;
        more = m_parser.NextToken(rule, true);
        s32 ruleValue = 0;
        if (rule == "INTERDITE")
        {
            ruleValue = CDevRemarqBloc::kRuleForbidden;
        }
        else if (rule == "LIMITE")
        {
            ruleValue = CDevRemarqBloc::kRuleLimited;
        }
        else
        {
            m_parser.ThrowBadToken(rule);
        }
        // Without a count the count is the block type code.
        s16 count = blockType;
        std::vector<std::pair<s32, s32>> properties;
        bool first = true;
        while (more)
        {
            std::string token;
            more = m_parser.NextToken(token, true);
            long long number = 0;
            // The count can only be the first token after the rule. Later on, a token without a
            // colon goes to ReadBlockProperty, which refuses it.
            if (first && token.find(':') == std::string::npos)
            {
                if (!CBaseCatalogue::ParseDecimal(token, 0, 0x7FFF, number))
                {
                    m_parser.ThrowBadToken(token);
                }
                count = static_cast<s16>(number);
            }
            else
            {
                ReadBlockProperty(token, properties);
            }
            first = false;
        }
        // Created only now that the line has been accepted whole, so a bad token leaves no
        // half-read limit in the mode.
        CDevRemarqBloc& limit = mode.AddBlockLimit(blockType, ruleValue, count);
        for (const auto& [key, value] : properties)
        {
            limit.AddProperty(key, value);
        }
        // Counted after the add, so the limit counts itself: the first of a mode gets ordinal 1.
        limit.AddProperty(CDevRemarqBloc::kPropOrdinal, mode.CountBlockLimits());
    }
}

void CDevCatalogueReader::ReadExtensions()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_EXTENSIONS", false);
    while (ReadNextEntryStart("DEBUT_EQUIVALENTS", "FIN_CATALOGUE_EXTENSION"))
    {
        ReadExtension();
    }
}

// Works like ReadController, with the last reference as the primary, but an extension has no
// modes, and the number beside each reference is not tested against those of other extensions.
void CDevCatalogueReader::ReadExtension()
{
    std::vector<CDevBase*> extensions;
    std::string token;
    bool more = false;
    while (m_parser.ReadListLine("FIN_EQUIVALENTS", token, true, more))
    {
        const std::string reference =
            ReadEquivalentReference(token, more, CDevExtension::kTypeCode);
        const auto number = static_cast<u8>(m_parser.ReadNumber(false, 0, 255));
        auto* extension = new CDevExtension;
        m_catalogue.Add(extension);
        extension->GetModel().equivalentNumber = number;
        DevStringToRef(reference, extension->GetModel().reference);
        extensions.push_back(extension);
    }
    if (extensions.empty())
    {
        m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_INCONNUE, {}, {});
    }
    auto& primary = static_cast<CDevExtension&>(*extensions.back());
    SModeleExtension& model = primary.GetModel();
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_CARACTERISTIQUES", false);
    m_parser.ReadLine();
    // The position word is compared as written: "xcs1" is no position.
    const std::string position = m_parser.ExpectToken(true, false);
    // Another word is not refused; it gives 0.
    model.positionCode = position == "XCS1"     ? 1
                         : position == "XCS2"   ? 2
                         : position == "XNCONT" ? 3
                                                : 0;
    model.subKey = static_cast<u16>(m_parser.ReadNumber(true, 0, 0xFFFF));
    u8* const pairs[3] = {model.hardwareVersion, model.softwareVersion, model.bootVersion};
    for (int i = 0; i < 3; ++i)
    {
        const std::string version = m_parser.ExpectToken(i < 2, true);
        if (!CBaseCatalogue::ParseDottedBytes(version, pairs[i], 2))
        {
            m_parser.ThrowBadToken(version);
        }
    }
    model.inputWiring = ReadWiring("ENTREES");
    model.inputCount = ReadConnectionList("FIN_ENTREES", model.inputs, true);
    model.outputWiring = ReadWiring("SORTIES");
    model.outputCount = ReadConnectionList("FIN_SORTIES", model.outputs, true);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("PERFORMANCES_D_EXECUTION", false);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CYCLE_NON_DISPO_LIE_XT", true);
    model.unavailableCycle = static_cast<s32>(m_parser.ReadNumber(false, 0, kMaxS32));
    m_parser.ReadLine();
    m_parser.ExpectKeyword("FIN_PERFORMANCES_D_EXECUTION", false);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("FIN_CARACTERISTIQUES", false);
    m_catalogue.PropagateToEquivalents(primary, extensions, false);
    // Every reference of the entry starts from the defaults of its own kind, equivalents too.
    for (CDevBase* extension : extensions)
    {
        static_cast<CDevExtension*>(extension)->ResetCommSettings();
    }
}

// The caller has already taken the label, which is used for the error message and not stored. The
// count goes up last, so an entry that fails half way is not counted in the table.
void CDevCatalogueReader::ReadPerformanceEntry(SModelePerf& table, const std::string& label)
{
    if (table.entryCount >= kPerfMaxEntries)
    {
        m_parser.ThrowBadToken(label);
    }
    SModelePerfEntry& entry = table.entries[table.entryCount];
    entry = SModelePerfEntry{};
    // The range admits the signed and the unsigned spelling of the same 16 bits: 65535 and -1 both
    // become -1.
    entry.key = static_cast<s16>(m_parser.ReadNumber(true, -0x8000, 0xFFFF));
    const std::string version = m_parser.ExpectToken(true, true);
    u8 numbers[3] = {};
    if (!CBaseCatalogue::ParseDottedBytes(version, numbers, 2))
    {
        m_parser.ThrowBadToken(version);
    }
    entry.versionMajor = numbers[0];
    entry.versionMinor = numbers[1];
    const std::string name = m_parser.ExpectToken(true, false);
    if (name.size() > kMaxNameLength)
    {
        m_parser.ThrowTooLong(name, kMaxNameLength);
    }
    CopyText(entry.name, name);
    const std::string triple = m_parser.ExpectToken(true, true);
    if (!CBaseCatalogue::ParseDottedBytes(triple, numbers, 3))
    {
        m_parser.ThrowBadToken(triple);
    }
    entry.tripleX = numbers[0];
    entry.tripleY = numbers[1];
    entry.tripleZ = numbers[2];
    entry.value = static_cast<s32>(m_parser.ReadNumber(false, INT_MIN, kMaxS32));
    ++table.entryCount;
}

// In a load without registration the tables are read and checked, then dropped here. Otherwise the
// block libraries' entries are merged in first, so that the registry receives the finished table;
// having no registry is the same error as a refusal. Tables are registered during the read, while
// the models wait until the texts are loaded.
void CDevCatalogueReader::FinishPerformanceTable(SModelePerf& table)
{
    if (!m_catalogue.IsRegistering())
    {
        return;
    }
    if (IDevPerformanceSource* source = m_catalogue.GetPerformanceSource())
    {
        source->CollectFunctions(table);
    }
    IDevModelRegistry* registry = m_catalogue.GetModelRegistry();
    if (registry == nullptr || !registry->AddPerformanceTable(table.tableNumber, table))
    {
        m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_PERF,
                            std::to_string(table.tableNumber), {});
    }
}

// `first` and `more` describe the header line of the table to come, and the inner loop sets them
// again before it breaks. For example, "CATEGORIE_PERFORMANCE 3" opens table 3, entry lines
// follow, "CATEGORIE_PERFORMANCE" closes it, and the next line is either the header of another
// table or FIN_CATALOGUE_PERFORMANCES.
void CDevCatalogueReader::ReadPerformanceTables()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_PERFORMANCES_J9", false);
    m_parser.ReadLine();
    std::string first;
    bool more = m_parser.NextToken(first, true);
    auto table = std::make_unique<SModelePerf>();
    for (;;)
    {
        if (first == "FIN_CATALOGUE_PERFORMANCES")
        {
            return;
        }
        if (first != "CATEGORIE_PERFORMANCE" || !more)
        {
            m_parser.ThrowUnexpectedToken(first, "CATEGORIE_PERFORMANCE");
        }
        *table = SModelePerf{};
        table->tableNumber = static_cast<u8>(m_parser.ReadNumber(false, 0, 255));
        for (;;)
        {
            m_parser.ReadLine();
            std::string label;
            // Read as written, so that an error message shows the label unchanged; the upper-case
            // copy is for comparing keywords only.
            more = m_parser.NextToken(label, false);
            const std::string keyword = DevUpperCase(label);
            if (keyword == "CATEGORIE_PERFORMANCE")
            {
                // This line only closes the table; the next one is the next table's header.
                FinishPerformanceTable(*table);
                m_parser.ReadLine();
                more = m_parser.NextToken(first, true);
                break;
            }
            // The last table needs no closing line of its own: the end of the catalogue finishes
            // it too.
            if (keyword == "FIN_CATALOGUE_PERFORMANCES")
            {
                FinishPerformanceTable(*table);
                return;
            }
            if (label.empty())
            {
                m_parser.ThrowUnexpectedToken(label, "FIN_CATALOGUE_PERFORMANCES");
            }
            if (!more)
            {
                m_parser.ThrowBadToken(label);
            }
            ReadPerformanceEntry(*table, label);
        }
    }
}
