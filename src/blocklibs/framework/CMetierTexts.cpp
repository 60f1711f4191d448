/*
 * Turns the keys stored in a block library's records into the texts of one language, read from an
 * ini file. LoadTexts walks the records and hands each fixed-width field to ReplaceField, which
 * finds the text through ReadText and Unescape and writes it over the key in place. A record can
 * therefore be translated only once, because afterwards its fields hold texts and no longer keys.
 * CheckMarkedLanguages runs the same walk on scratch copies, and Text serves single lookups by
 * number.
 */
#include "blocklibs/framework/CMetierTexts.h"

#include "blocklibs/framework/SMetierLibraryData.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
/// Widths of the replaced fields: the most bytes a text takes there, its terminator included.
constexpr std::size_t kBlockNameWidth = 25;
constexpr std::size_t kPinNameWidth = 48;
constexpr std::size_t kLabelWidth = 32;
constexpr std::size_t kCommentWidth = 64;
constexpr std::size_t kUnitWidth = 16;
constexpr std::size_t kChoiceTextWidth = 32;

/// Replaces one field, recording a failure without stopping.
template <std::size_t N>
void Replace(const IniFile& file, char (&field)[N], std::size_t width, bool& ok)
{
    static_assert(N > 0);
    // The smaller of the array's size and the given width counts, so a width constant larger than
    // the array cannot cause a write past its end. The flag is only ever cleared here, so a later
    // success does not hide an earlier failure.
    if (!CMetierTexts::ReplaceField(file, field, width < N ? width : N))
        ok = false;
}

void ReplaceDescription(const IniFile& file, SDescParamMetier& d, bool& ok)
{
    for (SDescParamChoix& choice : d.choices)
    {
        Replace(file, choice.label, kLabelWidth, ok);
        Replace(file, choice.comment, kCommentWidth, ok);
        // A stored count above kDescParamMaxChoices is capped, and choice texts past the count
        // keep their keys.
        const int count =
            choice.choiceCount < kDescParamMaxChoices ? choice.choiceCount : kDescParamMaxChoices;
        for (int i = 0; i < count; ++i)
            Replace(file, choice.choices[i].text, kChoiceTextWidth, ok);
    }
    for (SDescParamListe& list : d.lists)
    {
        Replace(file, list.label, kLabelWidth, ok);
        Replace(file, list.comment, kCommentWidth, ok);
    }
    for (SDescParamNum& numeric : d.numerics)
    {
        Replace(file, numeric.label, kLabelWidth, ok);
        Replace(file, numeric.unit, kUnitWidth, ok);
        Replace(file, numeric.comment, kCommentWidth, ok);
    }
    // The list holds plain pointers, which lose the array length, so kDescParamEntries has to
    // bound the inner loop.
    for (SDescParamTexte* texts : {d.texts, d.secondTexts})
    {
        for (int i = 0; i < kDescParamEntries; ++i)
        {
            Replace(file, texts[i].label, kLabelWidth, ok);
            Replace(file, texts[i].shortText, kUnitWidth, ok);
            Replace(file, texts[i].longText, kCommentWidth, ok);
        }
    }
}
} // namespace

std::string CMetierTexts::LanguageFilePath(const std::string& modulePath, uint32_t language)
{
    const std::size_t slash = modulePath.rfind('/');
    const std::size_t dot = modulePath.rfind('.');
    // A dot counts only after the last slash: "/v1.2/block" with language 3 gives
    // "/v1.2/block_3.ini", and "/lib/block.so" gives "/lib/block_3.ini".
    const bool dotInName = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return modulePath.substr(0, dotInName ? dot : modulePath.size()) + "_" +
           std::to_string(language) + ".ini";
}

std::string CMetierTexts::Unescape(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        const char c = value[i];
        if (c != '\\' || i + 1 == value.size())
        {
            out += c;
            continue;
        }
        const char next = value[i + 1];
        if (next == 'n' || next == 'N')
            out += '\n';
        else if (next == 't' || next == 'T')
            out += '\t';
        else if (next == '\\')
            out += '\\';
        else
        {
            // An escape of no meaning keeps both of its characters.
            out += c;
            out += next;
        }
        // The second character is consumed with the first, so two backslashes followed by an n
        // give one backslash and the letter n, not a new line.
        ++i;
    }
    return out;
}

std::optional<std::string> CMetierTexts::ReadText(const IniFile& file, std::string_view key)
{
    // With kNoText as the default, a missing key and a stored "NULL" come out the same. The
    // comparison is made on the raw value, before any escape is resolved.
    const std::string value = file.ReadString(kSection, key, kNoText);
    if (value == kNoText)
        return std::nullopt;
    return Unescape(value);
}

bool CMetierTexts::ReplaceField(const IniFile& file, char* field, std::size_t width)
{
    if (field == nullptr || width == 0)
        return false;
    // The length is bounded by the width, so a field filled without a terminator is not read past
    // its end. The key is a copy, since the field is overwritten below.
    const std::string key(field, strnlen(field, width));
    if (key.empty() || key == kNoText)
        return true;
    const std::optional<std::string> text = ReadText(file, key);
    if (!text)
        return false;
    // One byte is kept for the terminator: a width of 25 takes at most 24 bytes of text.
    const std::size_t length = text->size() < width - 1 ? text->size() : width - 1;
    std::memcpy(field, text->data(), length);
    field[length] = '\0';
    return true;
}

bool CMetierTexts::LoadTexts(const IniFile& file, SModeleLogique& model,
                             SDescParamMetier* description)
{
    // A failure does not undo the fields already replaced, so the records may end up half
    // translated. A caller that must keep its keys passes copies.
    bool ok = true;
    Replace(file, model.name, kBlockNameWidth, ok);
    for (SModeleEntree& input : model.inputs)
        Replace(file, input.name, kPinNameWidth, ok);
    for (SModeleSortie& output : model.outputs)
        Replace(file, output.name, kPinNameWidth, ok);
    for (SModeleConsigne& setpoint : model.setpoints)
        Replace(file, setpoint.name, kPinNameWidth, ok);
    if (description != nullptr)
        ReplaceDescription(file, *description, ok);
    return ok;
}

bool CMetierTexts::CheckMarkedLanguages(const uint8_t* markers, const std::string& modulePath,
                                        const SModeleLogique& model,
                                        const SDescParamMetier* description)
{
    for (uint8_t language = 0; language < kMetierCheckedLanguages; ++language)
    {
        // A marker array of zeros still selects language 0, because byte 0 then equals its own
        // index.
        if (markers[language] != language)
            continue;
        const IniFile file(LanguageFilePath(modulePath, language));
        // Each language needs fresh copies, because LoadTexts overwrites the keys that the next
        // language has to look up.
        const auto modelCopy = std::make_unique<SModeleLogique>(model);
        std::unique_ptr<SDescParamMetier> descriptionCopy;
        if (description != nullptr)
            descriptionCopy = std::make_unique<SDescParamMetier>(*description);
        if (!LoadTexts(file, *modelCopy, descriptionCopy.get()))
            return false;
    }
    return true;
}

// m_file is built from the member, since the parameter has been moved from by then; this relies on
// m_path being declared before m_file.
CMetierTexts::CMetierTexts(std::string path, uint16_t blockNumber)
    : m_path(std::move(path)), m_file(m_path), m_blockNumber(blockNumber)
{
}

std::string CMetierTexts::Text(uint32_t number) const
{
    // The key has no leading zeros: 7 looks up "7", not "007".
    const std::string key = std::to_string(number);
    if (std::optional<std::string> text = ReadText(m_file, key))
        return *text;
    std::fprintf(stderr, "FM N° %u. La chaîne suivante %s est introuvable dans le fichier %s\n",
                 static_cast<unsigned>(m_blockNumber), key.c_str(), m_path.c_str());
    return std::string();
}
