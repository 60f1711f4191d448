#pragma once

// The catalogue of controllers, extension modules, choice categories and performance tables
// that the program loads at start-up from the catalogue folder: "J9dc15_ctlg.tj9" and the text
// catalogue "J9Txtctl_<language>.tj9". It owns one controller (CDevJ9) per controller reference
// and one extension (CDevExtension) per extension reference, in file order, and registers
// their model records and the performance tables in the logic-model library.

#include "base/CBaseGestObjet.h"
#include "dev/CBaseCatalogue.h"

#include <string>
#include <vector>

class CDevBase;
class CDevGroupe;
class IDevIdentity;
class IDevModelRegistry;
class IDevPerformanceSource;

class CDevCatalogue : public CBaseGestObjet
{
public:
    static constexpr const char* kCatalogueFileName = "J9dc15_ctlg.tj9";
    /// Language indexes whose text catalogue stands in for a missing one, in this order.
    static constexpr unsigned kEnglish = 1;
    static constexpr unsigned kFrench = 0;

    CDevCatalogue();
    ~CDevCatalogue() override;

    /// Where the models are registered (the logic-model library's wrapper); none by default.
    void SetModelRegistry(IDevModelRegistry* registry) { m_registry = registry; }
    IDevModelRegistry* GetModelRegistry() const { return m_registry; }
    /// What merges the block libraries' entries into the performance tables; none by default.
    void SetPerformanceSource(IDevPerformanceSource* source) { m_performanceSource = source; }
    /// The user-interface language whose text catalogue is read (0 French by default).
    void SetLanguage(unsigned language) { m_language = language; }

    /// Replaces the catalogue's contents with the catalogue at `path` (the installed one for an
    /// empty path) and its text catalogue, then, with `registerModels`, registers every model.
    /// A failure is shown to the user, recorded as the parser's last error kind and answered
    /// false; the devices read before it stay in the catalogue.
    bool Load(const std::string& path, bool registerModels);
    /// Reads the device catalogue; throws the parser's exceptions. False when the file cannot
    /// be opened (the user is told).
    bool LoadCatalogue(const std::string& path);
    /// Reads the text catalogue, then checks that every device has its texts; throws the
    /// parser's exceptions. False when the file cannot be opened or texts are missing (the
    /// user is told).
    bool LoadTexts(const std::string& path);
    /// Deletes the open file.
    void Close();
    /// Registers every controller and extension model; a refused one is a kind-2 error.
    void RegisterModels();
    /// Deletes every device and category.
    void Clear();

    /// The text catalogue of the language beside a catalogue file: English, then French, when
    /// the language has none.
    std::string TextCataloguePath(const std::string& cataloguePath) const;
    /// The installed catalogue: the program folder's catalogue folder and kCatalogueFileName.
    static std::string InstalledCataloguePath();

    /// The first device with exactly that reference and, when given, that class code.
    CDevBase* FindDevice(const std::string& reference, TYPE_OBJET classCode = 0) const;
    /// The catalogue device connected at a part of the identity: part 0 the controller, whose
    /// operating mode becomes the one the identity names; 2 and 3 the extensions in those
    /// slots. Null for another part, a part without reference or a reference not in the
    /// catalogue.
    CDevBase* FindByReference(const IDevIdentity& identity, int part) const;
    /// The category of that number, or null.
    CDevGroupe* FindCategory(int number) const;
    CDevGroupe& AddCategory(int number);
    const CBaseGestObjet& GetCategories() const { return m_categories; }

    /// Without `texts`, the primary's model contents go to the other devices of the group (a
    /// controller then selects its default mode); with it, its texts but the display name.
    void PropagateToEquivalents(const CDevBase& primary, const std::vector<CDevBase*>& group,
                                bool texts);

    CBaseCatalogue& GetParser() { return m_parser; }
    const CBaseCatalogue& GetParser() const { return m_parser; }
    /// True when the last Load failed because a file was there but could not be opened or read
    /// (an I/O error, a folder in its place): nothing says that the catalogue is bad.
    bool HasReadFailed() const { return m_readFailed; }
    /// The registration flag given to the last Load.
    bool IsRegistering() const { return m_registering; }
    IDevPerformanceSource* GetPerformanceSource() const { return m_performanceSource; }

private:
    bool OpenFile(const std::string& path);

    CBaseCatalogue m_parser;
    CBaseGestObjet m_categories{true};
    bool m_registering = false;
    bool m_readFailed = false;
    IDevModelRegistry* m_registry = nullptr;
    IDevPerformanceSource* m_performanceSource = nullptr;
    unsigned m_language = kFrench;
};
