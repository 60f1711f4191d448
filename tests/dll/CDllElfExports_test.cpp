// Guards the reading of a library's exports from its file: a damaged or foreign file must never
// be read outside its bounds nor taken for a block library, and a real library's entries must
// be found.
#include "dll/CDllElfExports.h"

#include "platform/FileContent.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <elf.h>
#include <string>

namespace
{

// The library is read as plain bytes and is not loaded. A failed read is recorded as a test
// failure but does not stop the caller: ASSERT macros need a void function, and this one returns
// the content.
std::string FixtureLibrary(const char* name)
{
    std::string content;
    EXPECT_TRUE(ReadWholeFile(std::string(J9_METIER_FAKES_DIR) + "/" + name, content));
    return content;
}

// Stores the low byte first, whatever the byte order of the host: 60000 (0xEA60) in 4 bytes
// becomes 60 EA 00 00. The range from offset to offset + bytes must lie inside content, since
// operator[] does not grow the string.
void WriteLittleEndian(std::string& content, size_t offset, unsigned long long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        content[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

unsigned long long ReadLittleEndian(const std::string& content, size_t offset, int bytes)
{
    // Goes from the highest byte down, shifting earlier ones up. The cast to unsigned char
    // matters: a negative char would be sign-extended and its OR would set all the higher bits.
    unsigned long long value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(content[offset + i]);
    return value;
}

/// The offset of the header of the first section of that type.
size_t SectionHeader(const std::string& content, uint32_t type)
{
    const size_t table = ReadLittleEndian(content, offsetof(Elf64_Ehdr, e_shoff), 8);
    const size_t count = ReadLittleEndian(content, offsetof(Elf64_Ehdr, e_shnum), 2);
    for (size_t i = 0; i < count; ++i)
    {
        const size_t header = table + i * sizeof(Elf64_Shdr);
        if (ReadLittleEndian(content, header + offsetof(Elf64_Shdr, sh_type), 4) == type)
            return header;
    }
    // The failure is recorded but the test goes on, with offset 0, which is that of the ELF header
    // itself.
    ADD_FAILURE() << "no section of type " << type;
    return 0;
}

} // namespace

TEST(CDllElfExportsTest, TheEntriesOfARealLibraryAreListed)
{
    const CDllElfExports full = CDllElfExports::Parse(FixtureLibrary("FakeBlockLibrary.so"));
    ASSERT_EQ(full.GetStatus(), CDllElfExports::Status::Listed);
    EXPECT_TRUE(full.MayExport("J9DC1A_METIER"));
    EXPECT_TRUE(full.MayExport("J9DC1A_SIMU"));
    // Functions it only imports are not exports.
    EXPECT_FALSE(full.MayExport("dladdr"));

    // The second fixture lacks one of the two entries, so an answer of true for just any name
    // would be noticed.
    const CDllElfExports noRoutine =
        CDllElfExports::Parse(FixtureLibrary("FakeBlockLibraryNoSimulation.so"));
    EXPECT_TRUE(noRoutine.MayExport("J9DC1A_METIER"));
    EXPECT_FALSE(noRoutine.MayExport("J9DC1A_SIMU"));
}

TEST(CDllElfExportsTest, DamagedOrForeignFilesAreNotSharedObjects)
{
    const std::string library = FixtureLibrary("FakeBlockLibrary.so");
    // The cases below cut and overwrite the ELF header, which needs a file longer than that
    // header.
    ASSERT_GT(library.size(), sizeof(Elf64_Ehdr));
    const size_t symbols = SectionHeader(library, SHT_DYNSYM);
    const size_t strings = SectionHeader(library, SHT_STRTAB);

    struct Case
    {
        const char* name;
        std::string content;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"text", "not a shared object, only some text that is long enough to be read as a header "
                 "if nothing checked its magic"},
        {"truncated header", library.substr(0, sizeof(Elf64_Ehdr) - 1)},
        {"truncated before its section table", library.substr(0, library.size() / 2)},
    };
    // Each case starts from a fresh copy of the good library and changes one field, so a refusal
    // can only come from that field.
    auto damaged = [&](const char* name, size_t offset, unsigned long long value, int bytes)
    {
        std::string content = library;
        WriteLittleEndian(content, offset, value, bytes);
        cases.push_back({name, content});
    };
    damaged("an executable", offsetof(Elf64_Ehdr, e_type), ET_EXEC, 2);
    damaged("another machine", offsetof(Elf64_Ehdr, e_machine), EM_ARM, 2);
    // EI_CLASS is an index into e_ident, which opens the file, so it serves as a file offset as it
    // is.
    damaged("32-bit class", EI_CLASS, ELFCLASS32, 1);
    // The offset is so near 2^64 that adding the table's size wraps to a small number; a check of
    // offset + size against the file size would let it through.
    damaged("section table beyond the file", offsetof(Elf64_Ehdr, e_shoff), ~0ull - 8, 8);
    damaged("section table entry size", offsetof(Elf64_Ehdr, e_shentsize), 8, 2);
    // An offset equal to the file size leaves no byte for the table.
    damaged("symbols beyond the file", symbols + offsetof(Elf64_Shdr, sh_offset), library.size(),
            8);
    // Added to a non-zero offset, this size wraps to the offset minus one, which looks as if it
    // were inside the file.
    damaged("symbol table size wrapping", symbols + offsetof(Elf64_Shdr, sh_size), ~0ull, 8);
    // An Elf64_Sym takes 24 bytes, so entries of 12 would overlap.
    damaged("symbol entry size", symbols + offsetof(Elf64_Shdr, sh_entsize), 12, 8);
    damaged("string table index", symbols + offsetof(Elf64_Shdr, sh_link), 60000, 4);
    // One byte more than the whole file cannot fit at any offset.
    damaged("string table beyond the file", strings + offsetof(Elf64_Shdr, sh_size),
            library.size() + 1, 8);

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CDllElfExports exports = CDllElfExports::Parse(c.content);
        EXPECT_EQ(exports.GetStatus(), CDllElfExports::Status::NotSharedObject);
        // A refused file exports nothing, unlike an Unlisted one, for which the answer is true.
        EXPECT_FALSE(exports.MayExport("J9DC1A_METIER"));
    }
}

TEST(CDllElfExportsTest, NamesOutsideTheStringTableAreRefused)
{
    std::string library = FixtureLibrary("FakeBlockLibrary.so");
    const size_t symbols = SectionHeader(library, SHT_DYNSYM);
    const size_t table = ReadLittleEndian(library, symbols + offsetof(Elf64_Shdr, sh_offset), 8);
    // The loop below starts one entry in, because entry 0 of an ELF symbol table is the reserved
    // null symbol. The offset written is close to 2^32, so adding a name length to it in 32 bits
    // would wrap.
    const size_t size = ReadLittleEndian(library, symbols + offsetof(Elf64_Shdr, sh_size), 8);
    // Every exported function's name offset points past the string table.
    for (size_t at = table + sizeof(Elf64_Sym); at < table + size; at += sizeof(Elf64_Sym))
        WriteLittleEndian(library, at + offsetof(Elf64_Sym, st_name), 0xFFFFFFF0u, 4);
    EXPECT_EQ(CDllElfExports::Parse(library).GetStatus(), CDllElfExports::Status::NotSharedObject);
}

TEST(CDllElfExportsTest, ALibraryWithoutSectionTableCannotBeListed)
{
    std::string library = FixtureLibrary("FakeBlockLibrary.so");
    // With a section count of 0 the file is still a shared object, since loading relies on the
    // program headers. Its names just cannot be listed, so MayExport must answer true rather than
    // rule out an entry that may exist.
    WriteLittleEndian(library, offsetof(Elf64_Ehdr, e_shnum), 0, 2);
    const CDllElfExports exports = CDllElfExports::Parse(library);
    EXPECT_EQ(exports.GetStatus(), CDllElfExports::Status::Unlisted);
    EXPECT_TRUE(exports.MayExport("J9DC1A_METIER"));
}
