/*
 * Finds out which functions a library exports by reading its ELF headers as plain bytes. Read
 * fetches the content and passes it to Parse, which checks the file header, copies the section
 * table, follows the dynamic symbol table to its string table and collects the names that
 * IsExportedFunction accepts. The result starts as NotSharedObject, and the names and the Listed
 * status are stored together at the very end, so damage met half-way leaves no partial list.
 * MayExport answers from that result.
 */
#include "dll/CDllElfExports.h"

#include "platform/FileContent.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <elf.h>

namespace
{

#if defined(__x86_64__)
constexpr uint16_t kThisMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kThisMachine = EM_AARCH64;
#else
#error "the machine code of the block libraries of this build is not known"
#endif

/// Little-endian reads at offsets the caller checked with Has.
class ElfReader
{
public:
    explicit ElfReader(std::string_view content) : m_content(content) {}

    // The size is compared with what remains after the offset, because offset + size could wrap
    // past 64 bits. In a 100-byte file, offset 96 with size 8 fails, as only 4 bytes remain.
    bool Has(uint64_t offset, uint64_t size) const
    {
        return offset <= m_content.size() && size <= m_content.size() - offset;
    }
    uint64_t Read(uint64_t offset, int bytes) const
    {
        uint64_t value = 0;
        // The last byte is the most significant: bytes 34 12 give 0x12, then 0x1234. The cast
        // keeps a byte of 0x80 or more from spreading its sign over the higher bits.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | static_cast<uint8_t>(m_content[offset + i]);
        return value;
    }
    uint8_t U8(uint64_t offset) const { return static_cast<uint8_t>(Read(offset, 1)); }
    uint16_t U16(uint64_t offset) const { return static_cast<uint16_t>(Read(offset, 2)); }
    uint32_t U32(uint64_t offset) const { return static_cast<uint32_t>(Read(offset, 4)); }
    uint64_t U64(uint64_t offset) const { return Read(offset, 8); }
    std::string_view Bytes(uint64_t offset, uint64_t size) const
    {
        return m_content.substr(offset, size);
    }

private:
    std::string_view m_content;
};

/// One section header, read field by field.
struct SSection
{
    uint32_t type = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
    uint32_t link = 0;
    uint64_t entrySize = 0;
};

SSection ReadSection(const ElfReader& elf, uint64_t header)
{
    SSection section;
    section.type = elf.U32(header + offsetof(Elf64_Shdr, sh_type));
    section.offset = elf.U64(header + offsetof(Elf64_Shdr, sh_offset));
    section.size = elf.U64(header + offsetof(Elf64_Shdr, sh_size));
    section.link = elf.U32(header + offsetof(Elf64_Shdr, sh_link));
    section.entrySize = elf.U64(header + offsetof(Elf64_Shdr, sh_entsize));
    return section;
}

// An undefined section index marks a symbol that the library imports; local bindings and hidden or
// internal visibility keep a function out of reach of other modules.
bool IsExportedFunction(uint8_t info, uint8_t other, uint16_t sectionIndex)
{
    const unsigned type = ELF64_ST_TYPE(info);
    const unsigned binding = ELF64_ST_BIND(info);
    const unsigned visibility = ELF64_ST_VISIBILITY(other);
    return (type == STT_FUNC || type == STT_GNU_IFUNC) &&
           (binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE) &&
           (visibility == STV_DEFAULT || visibility == STV_PROTECTED) && sectionIndex != SHN_UNDEF;
}

bool IsSharedObjectOfThisMachine(const ElfReader& elf)
{
    // This one check also covers the file header fields that Parse reads afterwards.
    if (!elf.Has(0, sizeof(Elf64_Ehdr)))
        return false;
    return elf.Bytes(0, SELFMAG) == std::string_view(ELFMAG, SELFMAG) &&
           elf.U8(EI_CLASS) == ELFCLASS64 && elf.U8(EI_DATA) == ELFDATA2LSB &&
           elf.U16(offsetof(Elf64_Ehdr, e_type)) == ET_DYN &&
           elf.U16(offsetof(Elf64_Ehdr, e_machine)) == kThisMachine;
}

} // namespace

CDllElfExports CDllElfExports::Read(const std::string& path)
{
    std::string content;
    if (!ReadWholeFile(path, content))
    {
        CDllElfExports unreadable;
        unreadable.m_status = Status::Unreadable;
        return unreadable;
    }
    return Parse(content);
}

CDllElfExports CDllElfExports::Parse(std::string_view content)
{
    CDllElfExports exports;
    const ElfReader elf(content);
    if (!IsSharedObjectOfThisMachine(elf))
        return exports;

    const uint64_t tableOffset = elf.U64(offsetof(Elf64_Ehdr, e_shoff));
    const uint16_t entrySize = elf.U16(offsetof(Elf64_Ehdr, e_shentsize));
    const uint16_t count = elf.U16(offsetof(Elf64_Ehdr, e_shnum));
    if (tableOffset == 0 || count == 0)
    {
        exports.m_status = Status::Unlisted;
        return exports;
    }
    if (entrySize != sizeof(Elf64_Shdr) || !elf.Has(tableOffset, uint64_t{count} * entrySize))
        return exports;

    std::vector<SSection> sections;
    for (uint16_t i = 0; i < count; ++i)
        sections.push_back(ReadSection(elf, tableOffset + uint64_t{i} * entrySize));

    // Without a dynamic symbol table the list stays empty but the status becomes Listed, so
    // MayExport refuses every name.
    const auto symbols = std::find_if(sections.begin(), sections.end(),
                                      [](const SSection& s) { return s.type == SHT_DYNSYM; });
    std::vector<std::string> functions;
    if (symbols != sections.end())
    {
        // These checks keep the loop's sums and reads inside the file and make the link a valid
        // index into the sections.
        if (symbols->entrySize != sizeof(Elf64_Sym) || symbols->size % sizeof(Elf64_Sym) != 0 ||
            !elf.Has(symbols->offset, symbols->size) || symbols->link >= sections.size())
            return exports;
        const SSection& strings = sections[symbols->link];
        if (strings.type != SHT_STRTAB || !elf.Has(strings.offset, strings.size))
            return exports;
        const std::string_view names = elf.Bytes(strings.offset, strings.size);

        // Entry 0 is the reserved null symbol. A table of 72 bytes holds three 24-byte entries, so
        // the loop reads those at 24 and 48; an empty table gives no turn.
        for (uint64_t at = symbols->offset + sizeof(Elf64_Sym);
             at < symbols->offset + symbols->size; at += sizeof(Elf64_Sym))
        {
            const uint32_t nameOffset = elf.U32(at + offsetof(Elf64_Sym, st_name));
            if (!IsExportedFunction(elf.U8(at + offsetof(Elf64_Sym, st_info)),
                                    elf.U8(at + offsetof(Elf64_Sym, st_other)),
                                    elf.U16(at + offsetof(Elf64_Sym, st_shndx))))
                continue;
            // A name must start inside the string table and end there with a zero byte, otherwise
            // the whole file counts as damaged. With the start at 6 and the zero at 9, the name
            // has 3 characters.
            const size_t end =
                nameOffset < names.size() ? names.find('\0', nameOffset) : std::string_view::npos;
            if (end == std::string_view::npos)
                return exports;
            functions.emplace_back(names.substr(nameOffset, end - nameOffset));
        }
    }
    exports.m_functions = std::move(functions);
    exports.m_status = Status::Listed;
    return exports;
}

bool CDllElfExports::MayExport(std::string_view name) const
{
    // NotSharedObject and Unreadable leave the list empty, so they give false for any name.
    if (m_status == Status::Unlisted)
        return true;
    return std::find(m_functions.begin(), m_functions.end(), name) != m_functions.end();
}
