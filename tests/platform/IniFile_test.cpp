// Guards the profile (ini) files that hold the language texts, branding, visibility, modem
// list and user profile: a text read from the wrong place or with its blanks or quotes, a
// default not given for what is missing, a write that loses or rewrites the other lines, a
// value that breaks the file's structure or is written and comes back changed, a file that could
// not be read being overwritten.
#include "platform/IniFile.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using Names = std::vector<std::string>;

} // namespace

// One file is loaded once and each row is looked up through ReadString with the fallback
// "default". An expected "default" therefore means that the key was not found, while any other
// text, the empty one included, is a value read from the file.
TEST(IniFile, ReadsValuesAsTheLanguageFilesNeedThem)
{
    const IniFile file(TestDataPath("lang_texts_crlf.ini"));
    ASSERT_TRUE(file.Exists());
    struct Case
    {
        const char* name;
        const char* section;
        const char* key;
        const char* expected;
    };
    // Keys count only up to the next section header, and of two sections with equal names only the
    // first is searched. So "36060" is found under "Chaines", "CHAINES" and "chaines", while
    // "37000", which stands in the second of them, gives the fallback.
    const Case cases[] = {
        {"plain value", "Chaines", "36060", "OK"},
        {"section and key without regard to case", "CHAINES", "36060", "OK"},
        {"blanks around key and value", "CHAINES", "38051", "Erreur inconnue"},
        {"Windows-1252 bytes kept", "CHAINES", "37095",
         "Erreur lors de l'acc\xe8s au fichier : %s"},
        {"double quotes removed", "CHAINES", "41504", "Auto"},
        {"single quotes removed", "CHAINES", "41505", "Autre..."},
        {"unbalanced quote kept", "CHAINES", "41506", "\"unbalanced"},
        {"first of two equal keys", "CHAINES", "36016", "Annuler"},
        {"commented key is absent", "CHAINES", "36017", "default"},
        {"sentinel is a value like any other", "CHAINES", "99999", "XXXXXXXXXX"},
        {"empty value", "CHAINES", "40000", ""},
        {"first of two equal sections", "chaines", "36060", "OK"},
        {"key of the second equal section is not seen", "CHAINES", "37000", "default"},
        {"other section", "custom_section", "COMPANY_NAME", "Orvanel"},
        {"missing key", "CUSTOM_SECTION", "MISSING", "default"},
        {"missing section", "MISSING", "36060", "default"},
        {"key of another section", "CUSTOM_SECTION", "36060", "default"},
        {"text without '=' is no key", "CHAINES", "not a key line", "default"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file.ReadString(c.section, c.key, "default"), c.expected);
    }
    // ReadString cannot tell a missing key from a key whose value happens to equal the fallback.
    // FindValue can: it gives no value for the commented key, but an empty text for "40000", which
    // is there with nothing after its '='.
    EXPECT_FALSE(file.FindValue("CHAINES", "36017").has_value());
    EXPECT_EQ(file.FindValue("CHAINES", "40000"), "");
}

TEST(IniFile, ReadsIntegers)
{
    const IniFile file(TestDataPath("lang_texts_crlf.ini"));
    struct Case
    {
        const char* key;
        int expected;
    };
    // The fallback 99 stands for a missing key and for a blank value only. A text that does not
    // start with a number gives 0 instead, and digits at the start count without what follows
    // them, so "leading digits" reads as 12.
    const Case cases[] = {
        {"plain", 42},       {"negative", -7},       {"hex", 31},
        {"signed hex", -16}, {"leading digits", 12}, {"letters", 0},
        {"blank", 99},       {"missing", 99},        {"wrapped", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(file.ReadInt("numbers", c.key, 99), c.expected);
    }
}

TEST(IniFile, ListsSectionsKeysAndRawLines)
{
    const IniFile file(TestDataPath("lang_texts_crlf.ini"));
    // Names come back in file order and in the case the file uses, and equal sections are listed
    // once.
    EXPECT_EQ(file.SectionNames(), (Names{"Chaines", "CUSTOM_SECTION", "Numbers"}));
    EXPECT_EQ(file.KeyNames("custom_section"), (Names{"COMPANY_NAME", "PRODUCT_NAME"}));
    // The list agrees with what ReadString can find: "36016" appears once although the file has it
    // twice, and neither the commented "36017" nor "37000" from the second equal section is in it.
    EXPECT_EQ(file.KeyNames("CHAINES"), (Names{"36060", "38051", "37095", "41504", "41505", "41506",
                                               "36016", "99999", "40000"}));
    EXPECT_TRUE(file.KeyNames("missing").empty());
    EXPECT_TRUE(file.HasSection("numbers"));
    EXPECT_FALSE(file.HasSection("missing"));

    const IniFile modems(TestDataPath("modem_quoted_lines.ini"));
    // Modem lines are lists of quoted fields, not keys with values, so they must come back whole.
    // Removing quotes or splitting at '=' as for a value would damage them: the second line has an
    // '=' and still comes back uncut.
    EXPECT_EQ(modems.SectionLines("MODEM"),
              (Names{"\"Modem RTC standard\",\"RTC\",\"AT&F\"",
                     "name=\"GSM module\" \"GSM\" \"AT+CPIN?\"", "\"two fields only\",\"RTC\""}));
    EXPECT_TRUE(modems.SectionLines("missing").empty());
}

TEST(IniFile, EntriesAreTheKeysWithTheValuesTheyReadAs)
{
    const IniFile file(TestDataPath("lang_texts_crlf.ini"));
    for (const std::string& section : file.SectionNames())
    {
        SCOPED_TRACE(section);
        const std::vector<IniFile::KeyValue> entries = file.Entries(section);
        const Names keys = file.KeyNames(section);
        // This has to stop the test on a mismatch, because the loop below uses the index of a key
        // to reach into the entries.
        ASSERT_EQ(entries.size(), keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
        {
            EXPECT_EQ(entries[i].key, keys[i]);
            // An entry must carry the same text that a single lookup of its key gives, so a caller
            // may use either way of reading.
            EXPECT_EQ(entries[i].value, file.FindValue(section, keys[i]));
        }
    }
    // KEY and key equal Key without regard to case, so only "first" remains of the three. The line
    // 'x' has no '=' and gives no entry, Other loses its blanks and quotes, and Late belongs to a
    // second section equal to [T]. Two entries are left.
    const IniFile duplicates = IniFile::FromText(
        "[T]\nKey=first\nKEY=second\n'x'\nOther = 'quoted' \nkey=third\n[t]\nLate=1\n");
    const std::vector<IniFile::KeyValue> entries = duplicates.Entries("t");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "Key");
    EXPECT_EQ(entries[0].value, "first");
    EXPECT_EQ(entries[1].key, "Other");
    EXPECT_EQ(entries[1].value, "quoted");
    EXPECT_TRUE(duplicates.Entries("missing").empty());
}

// A file that is not there is a normal state and no read error. Reads then give the caller's
// fallback, and the lists are empty.
TEST(IniFile, AMissingFileReadsAsDefaults)
{
    TemporaryFolder folder;
    const IniFile file(folder / "Custom.ini");
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.ReadError().has_value());
    EXPECT_EQ(file.ReadString("CUSTOM_SECTION", "COMPANY_NAME", "Orvanel"), "Orvanel");
    EXPECT_EQ(file.ReadInt("FM", "00422", 5), 5);
    EXPECT_TRUE(file.SectionNames().empty());
    // The folder is missing here as well as the file, and the result is the same fallback.
    EXPECT_EQ(IniFile::ReadFileString(folder / "missing/Lang_1.ini", "CHAINES", "1", "d"), "d");
}

// The four writes change the text in memory only. Comparing the whole text at the end shows both
// where new lines went and that the comment, the blanks and the quoted modem line stayed byte for
// byte.
TEST(IniFile, WritesKeepEveryOtherLine)
{
    IniFile file = IniFile::FromText("; settings\r\n"
                                     "[FM]\r\n"
                                     "00422 = TRUE   ; stays as written\r\n"
                                     "00413=FALSE\r\n"
                                     "\r\n"
                                     "[Modem]\r\n"
                                     "\"a\",\"RTC\",\"ATZ\"\r\n");
    // The section is found without regard to case, and only the value of the existing line is
    // replaced; the header keeps its own spelling "[FM]".
    EXPECT_TRUE(file.WriteString("fm", "00413", "TRUE"));
    // A new key goes behind the last line of its section and in front of the empty line that
    // separates it from [Modem], so the gap between the sections stays.
    EXPECT_TRUE(file.WriteString("FM", "00530", "0"));
    // A section that does not exist yet is added at the end after an empty line. Its lines end in
    // CR LF like the rest of the text.
    EXPECT_TRUE(file.WriteString("New", "Key", "caf\xe9"));
    // An empty value is allowed and written as "extra=". It lands in [Modem], although [New] now
    // follows that section.
    EXPECT_TRUE(file.WriteString("modem", "extra", ""));
    EXPECT_EQ(file.Text(), "; settings\r\n"
                           "[FM]\r\n"
                           "00422 = TRUE   ; stays as written\r\n"
                           "00413=TRUE\r\n"
                           "00530=0\r\n"
                           "\r\n"
                           "[Modem]\r\n"
                           "\"a\",\"RTC\",\"ATZ\"\r\n"
                           "extra=\r\n"
                           "\r\n"
                           "[New]\r\n"
                           "Key=caf\xe9\r\n");
    EXPECT_EQ(file.ReadString("new", "KEY", ""), "caf\xe9");
}

// An empty section name stands for the lines above the first header. This text starts with a
// header, so the first write has to insert above it; added at the end, Lang would become a key of
// [Recent File List].
TEST(IniFile, TheUnnamedSectionIsTheTopOfTheFile)
{
    IniFile file = IniFile::FromText("[Recent File List]\nFile1=/home/a.pj9\n");
    EXPECT_TRUE(file.WriteString("", "Lang", "7"));
    EXPECT_TRUE(file.WriteString("", "Other", "x"));
    EXPECT_EQ(file.Text(), "Lang=7\nOther=x\n[Recent File List]\nFile1=/home/a.pj9\n");
    EXPECT_EQ(file.ReadInt("", "lang", 0), 7);
    EXPECT_EQ(file.KeyNames(""), (Names{"Lang", "Other"}));
    // The lines at the top can be read through the name "", but they are not listed as a section.
    EXPECT_EQ(file.SectionNames(), (Names{"Recent File List"}));
    EXPECT_TRUE(file.DeleteSection(""));
    EXPECT_EQ(file.Text(), "[Recent File List]\nFile1=/home/a.pj9\n");
}

TEST(IniFile, DeletesKeysAndSections)
{
    IniFile file = IniFile::FromText("[A]\nk=1\nK=2\nj=3\n[b]\nk=4\n[a]\nk=5\n[C]\nx=6");
    // Both k=1 and K=2 go in one call. If only the first were removed, the second would come into
    // view and the key would still have a value. The k=5 of the later [a] stays, as lookups do not
    // reach it.
    EXPECT_TRUE(file.DeleteKey("a", "K"));
    // False means that there was nothing to delete, here because the call before took both lines.
    EXPECT_FALSE(file.DeleteKey("a", "K"));
    EXPECT_FALSE(file.DeleteKey("missing", "K"));
    EXPECT_EQ(file.Text(), "[A]\nj=3\n[b]\nk=4\n[a]\nk=5\n[C]\nx=6");
    // Deleting a section removes every section of that name, [A] and the later [a] alike;
    // otherwise the hidden k=5 would become readable once [A] is gone.
    EXPECT_TRUE(file.DeleteSection("A"));
    EXPECT_EQ(file.Text(), "[b]\nk=4\n[C]\nx=6");
    EXPECT_FALSE(file.DeleteSection("A"));
    // The last section also takes the line end in front of its header with it, so a text that had
    // no line end at its end still has none.
    EXPECT_TRUE(file.DeleteSection("c"));
    EXPECT_EQ(file.Text(), "[b]\nk=4") << "the file ended without a line end";
}

TEST(IniFile, RefusesWhatWouldBreakTheFile)
{
    struct Case
    {
        const char* name;
        std::string section;
        std::string key;
        // These are std::string and not C strings so that a row can hold a NUL inside its value.
        std::string value;
    };
    // The first row would read back as a new section [Injected] with its own key. Blanks and
    // paired quotes at the ends of a value are refused for another reason: reading strips them, so
    // "v" in quotes would come back as plain v.
    const Case cases[] = {
        {"line feed in the value", "S", "k", "a\n[Injected]\nk=b"},
        {"carriage return in the value", "S", "k", "a\rb"},
        {"NUL in the value", "S", "k", std::string("a\0b", 3)},
        {"']' in the section", "S]x", "k", "v"},
        {"line feed in the section", "S\n", "k", "v"},
        {"'=' in the key", "S", "k=x", "v"},
        {"key starting a section", "S", "[k", "v"},
        {"key starting a comment", "S", ";k", "v"},
        {"empty key", "S", "", "v"},
        {"blank around the key", "S", " k", "v"},
        {"blank around the section", "S ", "k", "v"},
        {"blank before the value", "S", "k", " v"},
        {"tab after the value", "S", "k", "v\t"},
        {"value in double quotes", "S", "k", "\"v\""},
        {"value in single quotes", "S", "k", "'v'"},
        {"value of two quotes", "S", "k", "\"\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh text, so a write that is wrongly accepted cannot influence
        // the rows after it.
        IniFile file = IniFile::FromText("[S]\nk=old\n");
        EXPECT_FALSE(file.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(file.Text(), "[S]\nk=old\n");
    }
}

TEST(IniFile, ValuesWithQuotesInsideOrAtOneEndComeBackAsWritten)
{
    // Reading removes quotes only when the same quote stands at both ends. A single quote
    // character is no pair, "v' has two different ones, and the fifth text starts with a quote but
    // ends in b, so all of these can be written.
    const std::string values[] = {"\"", "'", "\"v'", "say \"hi\"", "\"a\" and \"b", "a b", ""};
    for (const std::string& value : values)
    {
        SCOPED_TRACE(value);
        IniFile file = IniFile::FromText("[S]\nk=old\n");
        ASSERT_TRUE(file.WriteString("S", "k", value));
        // The written text is parsed again by a new object, as a later run of the program would
        // do. The fallback "missing" keeps a lost key apart from the empty value in the list.
        EXPECT_EQ(IniFile::FromText(file.Text()).ReadString("S", "k", "missing"), value);
    }
}

TEST(IniFile, OneCallWritesCreateAndChangeTheFile)
{
    TemporaryFolder folder;
    const std::string path = folder / "FMVis.ini";
    PlatformError error;
    // The file does not exist yet, so this call creates it. With no earlier text to follow, lines
    // end in a plain line feed, and no empty line is put before the first section.
    ASSERT_TRUE(IniFile::WriteFileString(path, "FM", "00422", "FALSE", &error)) << error.text;
    ASSERT_TRUE(IniFile::WriteFileString(path, "FM", "00413", "TRUE", &error)) << error.text;
    EXPECT_EQ(ReadTestFile(path), "[FM]\n00422=FALSE\n00413=TRUE\n");
    EXPECT_EQ(IniFile::ReadFileString(path, "fm", "00422", "VIDE"), "FALSE");
    // "TRUE" is a value without a number, which reads as 0; the fallback 3 would appear only if
    // the key were missing or blank.
    EXPECT_EQ(IniFile::ReadFileInt(path, "fm", "00413", 3), 0);

    ASSERT_TRUE(IniFile::DeleteFileKey(path, "FM", "00422", &error)) << error.text;
    EXPECT_EQ(ReadTestFile(path), "[FM]\n00413=TRUE\n");
    ASSERT_TRUE(IniFile::DeleteFileSection(path, "FM", &error)) << error.text;
    EXPECT_EQ(ReadTestFile(path), "");

    EXPECT_TRUE(IniFile::DeleteFileKey(folder / "absent.ini", "FM", "1"));
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.ini")) << "nothing to delete, no file";

    // The value is refused as in WriteString, and the caller also gets an error text to show.
    EXPECT_FALSE(IniFile::WriteFileString(path, "FM", "00422", "a\nb", &error));
    EXPECT_FALSE(error.text.empty());
}

TEST(IniFile, AFileThatCannotBeReadIsNeverOverwritten)
{
    TemporaryFolder folder;
    // A folder in place of the file cannot be read; a save must not replace what is there.
    const std::string path = folder / "Lang_1.ini";
    std::filesystem::create_directory(path);
    IniFile file(path);
    EXPECT_FALSE(file.Exists());
    // Exists() is false for this path as for a missing file; ReadError() is what tells the two
    // apart.
    ASSERT_TRUE(file.ReadError().has_value());
    // WriteString works on the text in memory and succeeds. The refusal comes from Save, so
    // callers must check its result.
    EXPECT_TRUE(file.WriteString("CHAINES", "1", "x"));
    PlatformError error;
    EXPECT_FALSE(file.Save(&error));
    EXPECT_NE(error.code, 0);
    EXPECT_FALSE(IniFile::WriteFileString(path, "CHAINES", "1", "x", &error));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(IniFile, SaveWritesTheChangedTextAtomically)
{
    TemporaryFolder folder;
    const std::string path = folder / "Custom.ini";
    // The file uses CR LF, and the key added below must follow that style.
    WriteTestFile(path, "[CUSTOM_SECTION]\r\nCOMPANY_NAME=Orvanel\r\n");
    IniFile file(path);
    ASSERT_TRUE(file.Exists());
    ASSERT_TRUE(file.WriteString("CUSTOM_SECTION", "PRODUCT_NAME", "J9"));
    PlatformError error;
    ASSERT_TRUE(file.Save(&error)) << error.text;
    EXPECT_EQ(ReadTestFile(path),
              "[CUSTOM_SECTION]\r\nCOMPANY_NAME=Orvanel\r\nPRODUCT_NAME=J9\r\n");
    EXPECT_EQ(IniFile(path).ReadString("custom_section", "product_name", ""), "J9");
}

TEST(IniFile, AByteOrderMarkAtTheStartHidesNoSection)
{
    // After a UTF-8 byte-order mark the first line was no section header: every text of the
    // file's first section was silently ignored.
    TemporaryFolder folder;
    const std::string path = folder / "Lang_1.ini";
    WriteTestFile(path, "\xEF\xBB\xBF[CHAINES]\r\n57344=Fabrium Workbench J9\r\n");
    EXPECT_EQ(IniFile::ReadFileString(path, "CHAINES", "57344", "absent"), "Fabrium Workbench J9");
    // The mark must not become part of the section's name either.
    EXPECT_EQ(IniFile(path).SectionNames(), Names{"CHAINES"});

    // A write keeps the mark and the rest of the file as they were.
    ASSERT_TRUE(IniFile::WriteFileString(path, "CHAINES", "61712", "x"));
    EXPECT_EQ(ReadTestFile(path),
              "\xEF\xBB\xBF[CHAINES]\r\n57344=Fabrium Workbench J9\r\n61712=x\r\n");
}
