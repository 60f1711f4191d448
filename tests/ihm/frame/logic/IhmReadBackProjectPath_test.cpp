// Guards the project file named by a program read back from a controller: a name field
// without NUL read past its 128 bytes, a relative name that climbs out of the user folder or
// leaves it through a link, an upper-cased name not found in a folder of mixed case.
#include "ihm/frame/logic/IhmReadBackProjectPath.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

class ReadBackPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("readback_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "J9User" / "Sous");
        fs::create_directories(root / "Ailleurs");
        Touch(root / "J9User" / "Pompe.pj9");
        Touch(root / "J9User" / "Sous" / "Vanne.pj9");
        Touch(root / "Ailleurs" / "Secret.pj9");
        fs::create_symlink(root / "Ailleurs", root / "J9User" / "Lien");
        user = (root / "J9User").string();
    }
    void TearDown() override { fs::remove_all(root); }
    static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }
    /// The name in a 128-byte field, NUL-padded.
    static std::array<uint8_t, 128> Field(const std::string& name)
    {
        std::array<uint8_t, 128> field{};
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), field.size()), field.begin());
        return field;
    }

    fs::path root;
    std::string user;
};

TEST_F(ReadBackPath, FindsAnUpperCasedNameOfTheUserFolder)
{
    EXPECT_EQ(IhmReadBackProjectPath(Field("POMPE.PJ9"), user), (root / "J9User" / "Pompe.pj9"));
    EXPECT_EQ(IhmReadBackProjectPath(Field("SOUS\\VANNE.PJ9"), user),
              (root / "J9User" / "Sous" / "Vanne.pj9"));
}

TEST_F(ReadBackPath, KeepsRelativeNamesInsideTheUserFolder)
{
    EXPECT_EQ(IhmReadBackProjectPath(Field("..\\AILLEURS\\SECRET.PJ9"), user), "");
    EXPECT_EQ(IhmReadBackProjectPath(Field("../Ailleurs/Secret.pj9"), user), "");
    EXPECT_EQ(IhmReadBackProjectPath(Field("LIEN/SECRET.PJ9"), user), "");
    EXPECT_EQ(IhmReadBackProjectPath(Field("SOUS/../POMPE.PJ9"), user),
              (root / "J9User" / "Sous" / ".." / "Pompe.pj9"));
}

TEST_F(ReadBackPath, AnAbsoluteNameMustExist)
{
    const std::string secret = (root / "Ailleurs" / "Secret.pj9").string();
    EXPECT_EQ(IhmReadBackProjectPath(Field(secret), user), secret);
    EXPECT_EQ(IhmReadBackProjectPath(Field((root / "Ailleurs" / "Absent.pj9").string()), user), "");
}

TEST_F(ReadBackPath, TheFieldIsBoundedAndEmptyGivesNothing)
{
    EXPECT_EQ(IhmReadBackProjectPath(Field(""), user), "");
    // A field of 128 bytes without NUL names the file of those 128 bytes, whatever follows it.
    const std::string name(124, 'C');
    Touch(root / "J9User" / (name + ".pj9"));
    std::array<uint8_t, 200> longer{};
    longer.fill('X');
    const std::string upper = name + ".PJ9";
    std::copy(upper.begin(), upper.end(), longer.begin());
    EXPECT_EQ(IhmReadBackProjectPath(longer, user), (root / "J9User" / (name + ".pj9")));
    EXPECT_EQ(IhmReadBackProjectPath(Field("POMPE.PJ9"), ""), "");
}

} // namespace
