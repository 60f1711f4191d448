// Guards the two forms of print template fields: a field that does not come back as itself from
// the neutral form, two fields read as one, a picture file name lost, or a language without a
// field text garbling the template, would print other headers than the user typed.

#include "fct/drawing/FctTemplateTokens.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using Texts = std::map<u32, std::string>;

// The French fields as the program's texts give them.
const Texts kFrench = {
    {36078, "{num\xE9ro de page}"}, {36079, "{nombre de page}"},
    {36080, "{date}"},               {36081, "{heure}"},
    {36082, "{image:}"},             {36099, "{Document}"},
    {36397, "{auteur}"},             {36398, "{date fichier}"},
    {36399, "{date impression}"},    {36400, "{heure impression}"},
    {36401, "{titre}"},              {36402, "{version}"},
};
// Holds the same twelve numbers as the French map, because LanguageTexts starts from it and
// replaces only the fields the language table lists.
const Texts kEnglish = {
    {36078, "{page number}"}, {36079, "{number of pages}"}, {36080, "{date}"},
    {36081, "{time}"},        {36082, "{image:}"},          {36099, "{Document}"},
    {36397, "{author}"},      {36398, "{file date}"},       {36399, "{print date}"},
    {36400, "{print time}"},  {36401, "{title}"},           {36402, "{version}"},
};

// The map is captured by value, so the lookup stays valid after the caller's map is gone. A number
// without an entry gives an empty string, which is how a language lacking a field appears to the
// conversion.
FctFieldTextLookup Lookup(const Texts& texts)
{
    return [texts](u32 id) {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    };
}

// A language of the fixed table: its six fields, the six others in English.
Texts LanguageTexts(int language)
{
    if (language == kFctTemplateFrench)
        return kFrench;
    Texts texts = kEnglish;
    // The table keeps the picture field open, without its closing brace, because a file name
    // follows. The brace is added here to give it the form of the maps, "{image:}".
    for (const SFctTemplateLanguageRow& row : FctTemplateLanguageTable)
        texts[row.number] =
            std::string(row.texts[language]) + (row.number == kFctPictureField ? "}" : "");
    return texts;
}

// The neutral form a field is expected to take: "{36078}" for a plain one, "{36082:logo.bmp}" for
// the picture with its file name.
std::string Token(u32 number, const std::string& picture = "logo.bmp")
{
    return number == kFctPictureField ? "{36082:" + picture + "}"
                                      : "{" + std::to_string(number) + "}";
}

// The field as a user would type it. For the picture the name goes in before the last character,
// so "{image:}" becomes "{image:logo.bmp}".
std::string Field(const Texts& texts, u32 number, const std::string& picture = "logo.bmp")
{
    std::string field = texts.at(number);
    if (number == kFctPictureField)
        field.insert(field.size() - 1, picture);
    return field;
}

// Each field makes the round trip alone first, then all of them in one text. The joined text shows
// whether a field is mistaken for another that begins alike, such as "{date}" and "{date
// fichier}", or whether replacing one disturbs its neighbours.
TEST(FctTemplateTokens, EveryFieldOfEveryLanguageComesBack)
{
    for (int language = 0; language < kFctTemplateLanguageCount; ++language)
    {
        SCOPED_TRACE(language);
        const Texts texts = LanguageTexts(language);
        const FctFieldTextLookup lookup = Lookup(texts);
        std::string all;
        std::string allTokens;
        for (u32 number : FctTemplateFields)
        {
            SCOPED_TRACE(number);
            std::string text = "Page " + Field(texts, number) + " fin";
            // With false, only the texts of the given lookup are recognised, so each language is
            // tested against its own fields.
            FctTemplateTokensToNeutral(text, false, lookup);
            EXPECT_EQ(text, "Page " + Token(number) + " fin");
            FctTemplateTokensToLocal(text, lookup);
            EXPECT_EQ(text, "Page " + Field(texts, number) + " fin");
            all += Field(texts, number) + " - ";
            allTokens += Token(number) + " - ";
        }
        std::string text = all;
        FctTemplateTokensToNeutral(text, false, lookup);
        EXPECT_EQ(text, allTokens);
        FctTemplateTokensToLocal(text, lookup);
        EXPECT_EQ(text, all);
    }
}

// The lookup stays French whatever the language of the text, so the other languages can only be
// recognised through the fixed table, which the true argument brings in.
TEST(FctTemplateTokens, OlderTemplatesOfAnyLanguageBecomeTokens)
{
    for (const SFctTemplateLanguageRow& row : FctTemplateLanguageTable)
        for (int language = 0; language < kFctTemplateLanguageCount; ++language)
        {
            SCOPED_TRACE(row.texts[language]);
            EXPECT_LT(std::string(row.texts[language]).size(), kFctTemplateTextSize);
            std::string text = row.texts[language];
            if (row.number == kFctPictureField)
                text += "C:\\logo.bmp}";
            // The path holds a colon of its own. Only the field's colon separates the name, so the
            // result has to be "{36082:C:\logo.bmp}" with the path whole.
            FctTemplateTokensToNeutral(text, true, Lookup(kFrench));
            EXPECT_EQ(text, Token(row.number, "C:\\logo.bmp"));
        }
}

TEST(FctTemplateTokens, ItalianPageNumberOfOlderVersionsIsThePageNumber)
{
    // Older Italian resources named both page fields "{numero di pagina}": it reads as 36078.
    std::string text = "{numero di pagina} / {numero di pagina}";
    FctTemplateTokensToNeutral(text, true, Lookup(kFrench));
    EXPECT_EQ(text, "{36078} / {36078}");
}

TEST(FctTemplateTokens, PictureFieldKeepsItsFileName)
{
    // The file name contains a blank and another field follows it: the name must end at its own
    // closing brace and not run on into "{titre}".
    std::string text = "{image:logo 2.bmp} {titre}";
    FctTemplateTokensToNeutral(text, false, Lookup(kFrench));
    EXPECT_EQ(text, "{36082:logo 2.bmp} {36401}");
    FctTemplateTokensToLocal(text, Lookup(kFrench));
    EXPECT_EQ(text, "{image:logo 2.bmp} {titre}");

    text = "{Bilddatei:bild.bmp}";
    FctTemplateTokensToNeutral(text, true, Lookup(kFrench));
    EXPECT_EQ(text, "{36082:bild.bmp}");
}

TEST(FctTemplateTokens, OtherTextsStayAsTheyAre)
{
    struct Case
    {
        const char* text;
    };
    // Near misses: 36083 follows the picture's number, 3607 is only the beginning of 36078,
    // "{Date}" and "{DATE}" differ from "{date}" in case, and "{titre" lacks its brace.
    const Case cases[] = {{"{12345} {36083} {3607}"}, {"Projet sans champ"}, {""},
                          {"{Date} {DATE} {titre"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Both settings are tried, since searching all languages gives more patterns that could
        // match by mistake.
        for (bool all : {false, true})
        {
            std::string text = c.text;
            FctTemplateTokensToNeutral(text, all, Lookup(kFrench));
            EXPECT_EQ(text, c.text);
        }
        std::string text = c.text;
        FctTemplateTokensToLocal(text, Lookup(kFrench));
        EXPECT_EQ(text, c.text);
    }
}

TEST(FctTemplateTokens, LanguageWithoutAFieldChangesNothingOfIt)
{
    // No text for the picture and the title: neither an empty pattern nor an empty name is used.
    Texts texts = kFrench;
    // Once erased, these two numbers give an empty string from the lookup. Used as a name it would
    // wipe the token out of the template, and used as a pattern it would match anywhere.
    texts.erase(36082);
    texts.erase(36401);
    std::string text = "{36082:a.bmp} {36401} {36080}";
    FctTemplateTokensToLocal(text, Lookup(texts));
    EXPECT_EQ(text, "{36082:a.bmp} {36401} {date}");
    // On the way back only "{date}" is a known field. The other two are still in neutral form and
    // pass through unchanged, so the template ends as it began.
    FctTemplateTokensToNeutral(text, false, Lookup(texts));
    EXPECT_EQ(text, "{36082:a.bmp} {36401} {36080}");
}

} // namespace
