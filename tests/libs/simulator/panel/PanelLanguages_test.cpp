// Guards the language data of the front panel: a text of any language that runs past its field
// or uses a character the LCD does not have, or a name list that does not fit the formatter.
#include "libs/simulator/panel/PanelCharset.h"
#include "libs/simulator/panel/SPanelLanguage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

void ExpectFits(const char* text, std::size_t width, const char* what)
{
    ASSERT_NE(text, nullptr) << what;
    EXPECT_GT(std::strlen(text), 0u) << what;
    EXPECT_LE(std::strlen(text), width) << what << ": " << text;
    for (const char* p = text; *p != '\0'; ++p)
        EXPECT_TRUE(PanelCharset::IsPrintable(static_cast<uint8_t>(*p))) << what << ": " << text;
}

TEST(PanelLanguages, EveryTextFitsItsField)
{
    for (int l = 0; l < kPanelLanguageCount; ++l)
    {
        const SPanelLanguage& lang = PanelLanguage(l);
        SCOPED_TRACE(lang.name);
        for (int t = 0; t < kPanelTextCount; ++t)
            ExpectFits(lang.texts[t], kPanelTextWidths[t], "text");
        for (const char* d : lang.weekdays)
            ExpectFits(d, 10, "weekday");
        for (const char* m : lang.months)
            ExpectFits(m, 10, "month");
        for (const char* r : lang.summerRules)
            ExpectFits(r, 10, "summer rule");
        EXPECT_EQ(std::strlen(lang.initials), 7u);
        for (const char* s : {lang.yes, lang.no, lang.on, lang.off})
            EXPECT_EQ(std::strlen(s), 3u) << s;
        EXPECT_EQ(std::strlen(lang.ioNames), 32u);
        for (const auto& order : lang.dateOrder)
        {
            bool seen[3] = {};
            for (uint8_t field : order)
                if (field < 3)
                    seen[field] = true;
            EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
        }
    }
}

TEST(PanelLanguages, UnknownLanguageFallsBackToFrench)
{
    EXPECT_EQ(&PanelLanguage(9), &PanelLanguage(0));
    EXPECT_STREQ(PanelLanguage(1).texts[kTxtStop], "STOP");
}

} // namespace
