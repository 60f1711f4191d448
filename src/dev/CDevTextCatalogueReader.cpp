/*
 * Reads the language text catalogue through the parser and puts names, pictures and descriptions
 * on categories and devices. It looks these objects up and creates none, so they must be in the
 * catalogue before Read runs. Categories, controllers and extensions follow the header in a fixed
 * order, because each step goes on from the line where the previous one left the shared parser.
 * Controllers and extensions use the same block reader, with callbacks for the parts that differ.
 */
#include "dev/CDevTextCatalogueReader.h"

#include "app/IhmMessages.h"
#include "dev/CBaseCatalogue.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevText.h"

#include <vector>

namespace
{

constexpr unsigned kTextController = 38130;
constexpr unsigned kTextExtension = 38140;

/// A characteristic token: a lone "_" stands for an empty one.
std::string CharacteristicText(const std::string& token)
{
    return token == "_" ? std::string() : DevUnderscoresToBlanks(token);
}

} // namespace

CDevTextCatalogueReader::CDevTextCatalogueReader(CDevCatalogue& catalogue)
    : m_catalogue(catalogue), m_parser(catalogue.GetParser())
{
}

void CDevTextCatalogueReader::Read()
{
    u16 major = 0;
    u16 minor = 0;
    m_parser.ReadHeader(&major, &minor);
    // Both numbers must equal those the parser reports; a file with a higher minor version is
    // refused as well.
    if (major != m_parser.GetVersionMajor() || minor != m_parser.GetVersionMinor())
    {
        m_parser.ThrowTextVersion();
    }
    ReadCategoryTexts();
    ReadControllerTexts();
    ReadExtensionTexts();
}

std::string CDevTextCatalogueReader::ReadPicture()
{
    m_parser.ReadLine();
    const std::string file = m_parser.ExpectToken(false, true);
    // The search is for capital letters and accepts a match anywhere in the token. A token without
    // ".BMP" gives an empty picture name, not an error.
    return file.find(".BMP") != std::string::npos ? file : std::string();
}

void CDevTextCatalogueReader::ReadCategoryTexts()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_NOMS_DES_CATEGORIES_DE_CHOIX_J9", false);
    std::string first;
    bool more = false;
    while (m_parser.ReadListLine("FIN_CATALOGUE_DES_NOMS_DES_CATEGORIES_DE_CHOIX_J9", first, true,
                                 more))
    {
        // The category number stands on the same line as the keyword, so a line that ends after
        // the keyword is refused too.
        if (first != "CATEGORIE_DE_CHOIX" || !more)
        {
            m_parser.ThrowUnexpectedToken(first, "CATEGORIE_DE_CHOIX");
        }
        const int number = m_parser.ReadInt(false);
        CDevGroupe* category = m_catalogue.FindCategory(number);
        if (category == nullptr)
        {
            m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_REFERENCE, {},
                                "CATEGORIE_DE_CHOIX " + std::to_string(number));
        }
        // Each call consumes a line, so the two pictures are read in separate statements: C++ does
        // not fix the order in which function arguments are evaluated.
        std::string firstPicture = ReadPicture();
        std::string secondPicture = ReadPicture();
        category->SetPictures(std::move(firstPicture), std::move(secondPicture));
        m_parser.ReadLine();
        category->SetName(m_parser.ExpectToken(false, false));
        m_parser.ReadLine();
        m_parser.ExpectKeyword("FIN_CATEGORIE_DE_CHOIX", false);
    }
}

void CDevTextCatalogueReader::ReadCharacteristicTexts(CDevBase& device)
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_CARACTERISTIQUES", false);
    m_parser.ReadLine();
    // Separate statements keep the token order here as well; as arguments of one call, the two
    // texts could be swapped.
    std::string first = CharacteristicText(m_parser.ExpectToken(true, true));
    std::string second = CharacteristicText(m_parser.ExpectToken(true, true));
    device.SetCharacteristics(std::move(first), std::move(second));
    device.SetSummary(DevUnderscoresToBlanks(m_parser.ExpectToken(false, true)));

    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_COMMENTAIRE", false);
    for (;;)
    {
        m_parser.ReadLine();
        // The line is copied before its first token is taken, because the comment stores the line
        // while the token only serves to spot the end keyword.
        const std::string line = m_parser.GetLine();
        std::string token;
        m_parser.NextToken(token, true);
        if (token == "FIN_COMMENTAIRE")
        {
            break;
        }
        // A line without a token is an error inside a comment, so an empty comment line cannot be
        // stored.
        if (token.empty())
        {
            m_parser.ThrowUnexpectedToken(token, "FIN_COMMENTAIRE");
        }
        device.AppendCommentLine(line);
    }

    std::string token;
    bool more = false;
    m_parser.ReadLine();
    m_parser.ExpectKeyword("ENTREES", false);
    while (m_parser.ReadListLine("FIN_ENTREES", token, false, more))
    {
        device.AppendInputLine(DevUnderscoresToBlanks(token));
    }
    m_parser.ReadLine();
    m_parser.ExpectKeyword("SORTIES", false);
    while (m_parser.ReadListLine("FIN_SORTIES", token, false, more))
    {
        device.AppendOutputLine(DevUnderscoresToBlanks(token));
    }
}

void CDevTextCatalogueReader::ReadModeTexts(CDevBase& device)
{
    // The cast is unchecked. It holds because ReadControllerTexts alone passes this method on, and
    // its devices are looked up with CDevJ9::kTypeCode.
    auto& controller = static_cast<CDevJ9&>(device);
    m_parser.ReadLine();
    m_parser.ExpectKeyword("DEBUT_MODEFONC", false);
    std::string token;
    bool more = false;
    while (m_parser.ReadListLine("FIN_MODEFONC", token, true, more))
    {
        long long id = 0;
        // The upper bound of 0xFFFF lets the id narrow to u16 below without loss.
        if (!more || !CBaseCatalogue::ParseDecimal(token, 0, 0xFFFF, id))
        {
            m_parser.ThrowBadToken(token);
        }
        const std::string text = DevUnderscoresToBlanks(m_parser.ExpectToken(false, false));
        // A text for a mode that the controller lacks is dropped.
        if (CDevModeFonc* mode = controller.GetModeById(static_cast<u16>(id), false))
        {
            mode->GetDisplayText().SetText(text);
        }
    }
}

// Each block lists equivalent devices, one per line, followed by a single set of characteristics.
// readNames runs for each device on the rest of its line, while readMore runs once, on the last
// device, just before FIN_CARACTERISTIQUES. For a block listing A, B and C, all three get their
// own names, C receives the characteristics, and PropagateToEquivalents is then given C as the
// source for the list.
template <typename ReadNames, typename ReadMore>
void CDevTextCatalogueReader::ReadDeviceBlocks(const char* endKeyword, u32 classCode,
                                               unsigned kindText, ReadNames readNames,
                                               ReadMore readMore)
{
    std::string first;
    bool more = false;
    while (m_parser.ReadListLine(endKeyword, first, true, more))
    {
        if (first != "DEBUT_EQUIVALENTS" || more)
        {
            m_parser.ThrowUnexpectedToken(first, "DEBUT_EQUIVALENTS");
        }
        std::vector<CDevBase*> devices;
        std::string reference;
        while (m_parser.ReadListLine("FIN_EQUIVALENTS", reference, true, more))
        {
            CDevBase* device = m_catalogue.FindDevice(reference, classCode);
            if (device == nullptr)
            {
                m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_REFERENCE, {},
                                    IhmLoadString(kindText) + " " + reference);
            }
            if (!more)
            {
                m_parser.ThrowBadToken(reference);
            }
            readNames(*device);
            devices.push_back(device);
        }
        // This check must come before back(), which is undefined on an empty vector.
        if (devices.empty())
        {
            m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_INCONNUE, {}, {});
        }
        CDevBase& last = *devices.back();
        ReadCharacteristicTexts(last);
        readMore(last);
        m_parser.ReadLine();
        m_parser.ExpectKeyword("FIN_CARACTERISTIQUES", false);
        // Propagation waits until the closing keyword is read, when the last device holds all its
        // texts. The list passed on includes that source device itself.
        m_catalogue.PropagateToEquivalents(last, devices, true);
    }
}

void CDevTextCatalogueReader::ReadControllerTexts()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_NOMS_DES_CONTROLEURS_J9", false);
    ReadDeviceBlocks(
        "FIN_CATALOGUE_DES_NOMS_DES_CONTROLEURS_J9", CDevJ9::kTypeCode, kTextController,
        [this](CDevBase& controller)
        {
            const std::string name = m_parser.ExpectToken(true, true);
            std::string designation;
            // ReadCharacteristicTexts checks the result of NextToken for an empty token; here an
            // empty designation is accepted.
            m_parser.NextToken(designation, false);
            controller.SetName(DevUnderscoresToBlanks(name));
            controller.SetDesignation(DevUnderscoresToBlanks(designation));
        },
        [this](CDevBase& last) { ReadModeTexts(last); });
}

void CDevTextCatalogueReader::ReadExtensionTexts()
{
    m_parser.ReadLine();
    m_parser.ExpectKeyword("CATALOGUE_DES_NOMS_DES_EXTENSIONS", false);
    ReadDeviceBlocks(
        "FIN_CATALOGUE_DES_NOMS_DES_EXTENSIONS", CDevExtension::kTypeCode, kTextExtension,
        [this](CDevBase& extension)
        {
            const std::string name = m_parser.ExpectToken(true, true);
            std::string designation;
            m_parser.NextToken(designation, true);
            extension.SetName(DevUnderscoresToBlanks(name));
            // Unlike a controller's designation, this one is passed on without turning underscores
            // into blanks.
            extension.SetDesignation(designation);
            // The label is what GetLine returns once the name and the designation have been taken,
            // so this call must stay behind both reads.
            extension.SetLabel(m_parser.GetLine());
        },
        [](CDevBase&) {});
}
