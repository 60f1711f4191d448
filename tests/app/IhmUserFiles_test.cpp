// Guards the copies kept of bad user files: a later copy must never replace one kept earlier.
#include "app/IhmUserFiles.h"

#include "AppTestFolders.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Places a bad file beside copies kept earlier, calls IhmKeepBadUserFile, and checks where the
// file went. The bad file must move to the first free name, the earlier copies must keep their
// content, and one error box must appear.
TEST(IhmUserFiles, ABadFileIsKeptUnderTheFirstFreeNameAndEarlierCopiesStay)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> taken; ///< suffixes of copies kept earlier; '/' for a folder
        const char* keptAs;
    };
    const Case cases[] = {
        {"first copy", {}, ".bad"},
        {"one kept before", {".bad"}, ".bad.1"},
        {"two kept before", {".bad", ".bad.1"}, ".bad.2"},
        {"the first name free again", {".bad.1"}, ".bad"},
        {"a folder holds the name", {".bad/"}, ".bad.1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each row, since copies left by an earlier row would take names and shift
        // the expected one.
        AppTestFolders folders;
        CRecordingMessageSink sink;
        IhmSetMessageSink(&sink);
        const std::string path = folders.DataFolder() + "J9User/PhoneBook.aj9";
        AppTestFolders::WriteFile(path, "the bad file");
        for (const std::string& suffix : c.taken)
        {
            if (suffix.back() == '/')
                std::filesystem::create_directories(path + suffix);
            else
                AppTestFolders::WriteFile(path + suffix, "kept earlier as " + suffix);
        }

        // The second argument is the preferred name; when it is taken, by a file or a folder,
        // ".1", ".2" and so on are added to it.
        IhmKeepBadUserFile(path, path + ".bad", "cut short at byte 12");
        // The sink is local to this pass of the loop, so it is unregistered before it goes out of
        // scope.
        IhmSetMessageSink(nullptr);

        // The file is moved, not copied.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(AppTestFolders::ReadFile(path + c.keptAs), "the bad file");
        for (const std::string& suffix : c.taken)
        {
            if (suffix.back() == '/')
                EXPECT_TRUE(std::filesystem::is_directory(path + suffix));
            else
                EXPECT_EQ(AppTestFolders::ReadFile(path + suffix), "kept earlier as " + suffix);
        }
        ASSERT_EQ(sink.GetMessages().size(), 1u);
        EXPECT_EQ(sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
    }
}
