/*
 * Loads the function names and pin names of one language from a text catalogue and hands them to
 * the block prototypes. Load opens the file, runs Parse and turns whatever it throws into a
 * message box, an error kind and a false result. Parse checks the version, then reads one entry
 * after another up to the end keyword, with ReadNameList and ReadChoices taking the lines that
 * depend on the type. Texts are handed over entry by entry, so after a failure the prototypes
 * already served keep their new texts.
 */
#include "fct/registry/CFctCatalogueTextes.h"

#include "app/IhmFolders.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseException.h"
#include "base/CBaseFileException.h"
#include "dev/DevText.h"
#include "dll/CDllDC41.h"
#include "fct/core/CFctBase.h"
#include "fct/registry/IFctPrototypes.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{

constexpr unsigned kTextFileAccess = 37095;
constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;
constexpr const char* kSectionKeyword = "CATALOGUE_DES_NOMS_DE_FONCTIONS_STANDARD";
constexpr const char* kEndKeyword = "FIN_CATALOGUE_DES_NOMS_DE_FONCTIONS";
constexpr const char* kChoiceKeyword = "CHOIX";
constexpr const char* kEndChoiceKeyword = "FIN_CHOIX";

/// Which name lists follow the entry of a type the logic model describes but this program
/// registers no block class for: its entry is read by its description's pin counts and its
/// texts set aside, so that such a type does not stop the reading of every other type's texts.
/// FALSE when the logic model does not describe the type either.
bool DescribedPins(u16 type, bool& hasInputs, bool& hasOutputs)
{
    // A failed allocation is treated like a type that is not described.
    std::unique_ptr<SModeleLogique> model(new (std::nothrow) SModeleLogique());
    if (!model || !g_DllModLog.GetLogicModel(type, model.get(), CDllDC41::OnFailure::Quiet))
    {
        return false;
    }
    hasInputs = model->inputCount > 0;
    // Setpoint outputs share the output name list, so either kind makes that list present, as for
    // registered types in Parse.
    hasOutputs = model->outputCount > 0 || model->setpointCount > 0;
    return true;
}

} // namespace

CFctCatalogueTextes::CFctCatalogueTextes(IFctPrototypes& prototypes, u16 catalogueMajor,
                                         u16 catalogueMinor, unsigned language)
    : m_prototypes(prototypes), m_language(language)
{
    SetVersion(catalogueMajor, catalogueMinor);
}

std::string CFctCatalogueTextes::DefaultPath(unsigned language)
{
    std::string path;
    IhmAppendCatalogueDir(path);
    // Language 2 gives the file name J9TxtVqn_2.tj9.
    return path + "J9TxtVqn_" + std::to_string(language) + ".tj9";
}

bool CFctCatalogueTextes::Load(const char* path)
{
    const std::string file = path != nullptr ? std::string(path) : DefaultPath(m_language);
    // Closes a file that may still be open from before.
    Close();
    if (!Open(file))
    {
        SetLastErrorKind(-1);
        IhmMessageBox(IhmFormat(kTextFileAccess, {file}), kErrorBox);
        return false;
    }
    bool loaded = false;
    try
    {
        Parse();
        // Reached only when Parse returns normally, so each catch below leaves the result false.
        loaded = true;
    }
    catch (const CBaseCatalogException& error)
    {
        IhmMessageBox(error.GetMessage().substr(0, kMaxMessageLength), kErrorBox);
        SetLastErrorKind(error.GetKind());
    }
    catch (const CBaseFileException& error)
    {
        IhmMessageBox(error.what(), kErrorBox);
        SetLastErrorKind(-1);
    }
    catch (...)
    {
        SetLastErrorKind(-1);
        IhmMessageBox(IhmFormat(kTextFileAccess, {file}), kErrorBox);
    }
    // Every catch falls through to here, so the file is closed after a failure too.
    Close();
    return loaded;
}

void CFctCatalogueTextes::Parse()
{
    u16 major = 0;
    u16 minor = 0;
    ReadHeader(&major, &minor);
    // Both numbers must match exactly; a newer minor is refused as well.
    if (major != GetVersionMajor() || minor != GetVersionMinor())
    {
        ThrowTextVersion();
    }
    ReadLine();
    ExpectKeyword(kSectionKeyword, false);

    ReadLine();
    std::string token;
    bool more = NextToken(token, true);
    // The end keyword is tested before `more`, because it may stand alone on its line while an
    // entry's number must have tokens after it.
    while (token != kEndKeyword)
    {
        long long number = 0;
        // The range 1 to 65535 lets the number be cast to u16 without loss.
        if (!more || !ParseDecimal(token, 1, 0xFFFF, number))
        {
            ThrowBadToken(token);
        }
        CFctBase* prototype = m_prototypes.FindByType(static_cast<u16>(number));
        bool hasInputs = false;
        bool hasOutputs = false;
        if (prototype != nullptr)
        {
            hasInputs = prototype->GetInputCount() > 0;
            hasOutputs = prototype->GetOutputCount() > 0 || prototype->GetSetpointCount() > 0;
        }
        else if (!DescribedPins(static_cast<u16>(number), hasInputs, hasOutputs))
        {
            ThrowBadToken(token);
        }
        std::string catalogueText = ExpectToken(true, false);
        catalogueText += ';';
        catalogueText += ExpectToken(false, false);

        std::string inputNames;
        std::string outputNames;
        // The catalogue does not mark its name lists, so these flags alone decide which lines are
        // taken as names. A wrong flag would read the next entry's line as a list, or a list as an
        // entry.
        if (hasInputs)
        {
            inputNames = ReadNameList();
        }
        if (hasOutputs)
        {
            outputNames = ReadNameList();
        }

        // Reads one line ahead: it holds either the choice keyword, the next entry or the end
        // keyword. After a choice block the following line is fetched again, so the loop condition
        // sees the right token.
        ReadLine();
        more = NextToken(token, true);
        if (token == kChoiceKeyword)
        {
            ReadChoices(catalogueText);
            ReadLine();
            more = NextToken(token, true);
        }
        // Done after the choices are appended, so their underscores become spaces too: A_B;C turns
        // into A B;C. The pin name lists keep theirs.
        std::replace(catalogueText.begin(), catalogueText.end(), '_', ' ');
        // For a type without a prototype the entry has been read only to get past it.
        if (prototype != nullptr)
        {
            prototype->SetCatalogueTexts(catalogueText, inputNames, outputNames);
        }
    }
}

std::string CFctCatalogueTextes::ReadNameList()
{
    ReadLine();
    std::string names;
    std::string token;
    bool more = true;
    // The last token comes with `more` false and is still appended before the loop ends. Tokens A,
    // B and C give A;B;C.
    while (more)
    {
        more = NextToken(token, false);
        if (token.empty())
        {
            // Only the end of the file leaves a line without token.
            ThrowUnexpectedToken(token, kEndKeyword);
        }
        if (!names.empty())
        {
            names += ';';
        }
        names += token;
    }
    return names;
}

void CFctCatalogueTextes::ReadChoices(std::string& catalogueText)
{
    for (;;)
    {
        ReadLine();
        std::string name;
        const bool more = NextToken(name, false);
        // Compared before the checks below, since this keyword may end its line while a choice
        // name must have a text after it. The upper-casing applies to this comparison only; the
        // stored name keeps its case.
        if (DevUpperCase(name) == kEndChoiceKeyword)
        {
            return;
        }
        if (name.empty())
        {
            ThrowUnexpectedToken(name, kEndChoiceKeyword);
        }
        if (!more)
        {
            ThrowBadToken(name);
        }
        const std::string text = ExpectToken(false, false);
        // Each choice adds a line of its own: entry A;B with choice X and text Y becomes A;B, a
        // newline, then X;Y.
        catalogueText += '\n';
        catalogueText += name;
        catalogueText += ';';
        catalogueText += text;
    }
}
