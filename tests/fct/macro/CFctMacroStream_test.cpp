// Guards the stream form of macros: the definition record laid out field by field and read back
// the same, written once before the first of its instances, refused when its counts, entry
// sizes or links do not hold together, read without picture fields from minor 17, and an
// instance read back by the loader with its inner blocks and bound ports, from a project file
// and from a pasted payload.
#include "MacroTestSupport.h"

#include "base/BaseLoader.h"
#include "base/CBaseException.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctLienExterne.h"

#include <cstring>

namespace
{

using MacroStream = MacroTest;

// Puts four bytes together low byte first, whatever the host's own order: 17 00 00 20 gives
// 0x20000017. The index is not checked, so the caller must know that at + 3 lies inside the
// buffer.
u32 U32At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u32>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                            bytes[at + 3] << 24);
}

u16 U16At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u16>(bytes[at] | bytes[at + 1] << 8);
}

// The length counts the terminating zero. Expected values are therefore built as
// std::string("PMP\0", 4), since without an explicit length the literal would end before its zero
// and the terminator would go untested.
std::string TextAt(const std::vector<u8>& bytes, std::size_t at, std::size_t length)
{
    return std::string(bytes.begin() + static_cast<long>(at),
                       bytes.begin() + static_cast<long>(at + length));
}

// One definition with one inner block and a pin of each of two kinds, shared by the tests that
// check byte offsets. Strings are stored at their own length, so changing a name, a label or the
// number of pins here moves every later offset those tests use.
class MacroRecord : public MacroStream
{
protected:
    void SetUp() override
    {
        MacroStream::SetUp();
        definition = Definition(0x1E, 1);
        definition->SetName("Pompe");
        definition->SetIdentifier("PMP");
        // A value other than the number of blocks, so that the stored field cannot be mistaken for
        // a block count.
        definition->SetNextBlockNumber(3);
        Pin(*definition, 0, 0, kPinInput);
        Pin(*definition, 0, 1, kPinOutput, "Q");
    }
    CFctMacroDef* definition = nullptr;
};

// The offsets add up from the fixture's data: the name at 14 takes 6 bytes and the identifier 4,
// three counts follow at 24, three entry sizes at 27, and the entries start at 33. One input of 60
// bytes leads to 93, one output of 64 bytes to 157.
TEST_F(MacroRecord, FieldsAreWrittenInTheirOrder)
{
    const std::vector<u8> bytes =
        StoreWith(CBaseBuffer::kPurposeFile, [&](CBaseBuffer& s) { definition->Serialize(s); });
    ASSERT_GT(bytes.size(), 220u);
    EXPECT_EQ(U32At(bytes, 0), 0x20000017u);
    EXPECT_EQ(U32At(bytes, 4), definition->GetId());
    EXPECT_EQ(U16At(bytes, 8), 0xFB1E);
    EXPECT_EQ(U16At(bytes, 10), 3); // next block number
    EXPECT_EQ(U16At(bytes, 12), 1); // next label number
    EXPECT_EQ(TextAt(bytes, 14, 6), std::string("Pompe\0", 6));
    EXPECT_EQ(TextAt(bytes, 20, 4), std::string("PMP\0", 4));
    EXPECT_EQ(bytes[24], 1); // inputs
    EXPECT_EQ(bytes[25], 1); // outputs
    EXPECT_EQ(bytes[26], 0); // setpoint outputs
    // The size of one input, output and setpoint entry is stored beside the counts, even for a
    // kind without pins. On reading, a size that differs makes the record refused.
    EXPECT_EQ(U16At(bytes, 27), 60);
    EXPECT_EQ(U16At(bytes, 29), 64);
    EXPECT_EQ(U16At(bytes, 31), 60);
    EXPECT_EQ(TextAt(bytes, 33, 5), std::string("I1L_\0", 5)); // input entry, 60 bytes
    // The name fills the first 48 bytes of an entry, whatever its length, so the data type of the
    // input is at 33 + 48 = 81.
    EXPECT_EQ(U32At(bytes, 33 + 48), kTypeBit);
    EXPECT_EQ(TextAt(bytes, 93, 5), std::string("O1R_\0", 5)); // output entry, 64 bytes
    EXPECT_EQ(U32At(bytes, 93 + 48), kTypeBit);
    EXPECT_EQ(U32At(bytes, 157), 0u); // no picture
    EXPECT_EQ(bytes[161], 0);         // empty picture name
    EXPECT_EQ(U32At(bytes, 162), 0u); // icon mode
    EXPECT_EQ(U32At(bytes, 166), 2u); // external links
    // A link takes 14 bytes plus its label: type code, object id, inner number, pin index, kind,
    // macro pin id, then the text with its zero. The first has an empty label and runs from 170 to
    // 184; the second, labelled Q, runs from 184 to 199.
    EXPECT_EQ(U32At(bytes, 170), CFctLienExterne::kTypeCode);
    EXPECT_EQ(U16At(bytes, 178), 0); // inner number
    EXPECT_EQ(bytes[180], 0);        // pin index
    EXPECT_EQ(bytes[181], kPinInput);
    EXPECT_EQ(bytes[182], 0); // macro pin id
    EXPECT_EQ(bytes[183], 0); // empty label
    EXPECT_EQ(U32At(bytes, 184), CFctLienExterne::kTypeCode);
    EXPECT_EQ(bytes[194], 1); // pin index
    EXPECT_EQ(bytes[195], kPinOutput);
    EXPECT_EQ(TextAt(bytes, 197, 2), std::string("Q\0", 2));
    EXPECT_EQ(U32At(bytes, 199), 0u);                  // no macro view
    // The block list is a record of its own with type code, id, owner id, a 16-bit count and the
    // id of each block. The definition's own fields end just before it, at 203.
    EXPECT_EQ(U32At(bytes, 203), 0x20000000u);         // the list of the blocks
    EXPECT_EQ(U32At(bytes, 211), definition->GetId()); // its owner
    EXPECT_EQ(U16At(bytes, 215), 1);
    EXPECT_EQ(U32At(bytes, 217), definition->FindInnerBlock(0)->GetId());
    EXPECT_EQ(U32At(bytes, 221), 0x20000004u); // then the block, in a file
}

TEST_F(MacroRecord, ARecordReadBackIsTheSame)
{
    const std::vector<u8> bytes =
        StoreWith(CBaseBuffer::kPurposeFile, [&](CBaseBuffer& s) { definition->Serialize(s); });
    CReadStream read(bytes, CBaseBuffer::kPurposeFile, 3, 32);
    read.Get().Skip(10); // header and type number, which the loader reads
    // The type number lies in the ten skipped bytes, so the copy has to be given it through its
    // constructor for the model type to come out as 0xFB1E.
    CFctMacroDef copy(0x1E);
    copy.Serialize(read.Get());
    EXPECT_EQ(read.Get().GetPosition(), 203u); // in step with the block list that follows
    EXPECT_EQ(copy.GetName(), "Pompe");
    EXPECT_EQ(copy.GetIdentifier(), "PMP");
    EXPECT_EQ(copy.GetNextBlockNumber(), 3);
    ASSERT_NE(copy.GetModel(), nullptr);
    EXPECT_EQ(copy.GetModel()->type, 0xFB1E);
    EXPECT_EQ(copy.GetModel()->lockState, 1u);
    // The definition has one input and one output, so 60 and 64 bytes cover exactly the entries in
    // use.
    EXPECT_EQ(std::memcmp(copy.GetModel()->inputs, definition->GetModel()->inputs, 60), 0);
    EXPECT_EQ(std::memcmp(copy.GetModel()->outputs, definition->GetModel()->outputs, 64), 0);
    const std::vector<CFctLienExterne*> links = copy.GetExternalLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1]->pinIndex, 1);
    EXPECT_EQ(links[1]->pinKind, static_cast<u32>(kPinOutput));
    EXPECT_EQ(links[1]->label, "Q");
    // The links must name the object that was read, not the definition they were written from.
    EXPECT_EQ(links[1]->GetOwnerDef(), &copy);

    // Written again, the copy gives the same bytes apart from the object ids.
    const std::vector<u8> again =
        StoreWith(CBaseBuffer::kPurposeFile, [&](CBaseBuffer& s) { copy.Serialize(s); });
    // The ranges leave out bytes 0 to 8 (type code and id of the definition), 174 to 178 and 188
    // to 192 (ids of the two links). The comparison stops at 203, because the copy was read
    // without the block list.
    ASSERT_GE(again.size(), 203u);
    EXPECT_EQ(std::vector<u8>(again.begin() + 8, again.begin() + 174),
              std::vector<u8>(bytes.begin() + 8, bytes.begin() + 174));
    EXPECT_EQ(std::vector<u8>(again.begin() + 178, again.begin() + 188),
              std::vector<u8>(bytes.begin() + 178, bytes.begin() + 188));
    EXPECT_EQ(std::vector<u8>(again.begin() + 192, again.begin() + 203),
              std::vector<u8>(bytes.begin() + 192, bytes.begin() + 203));
}

/// A definition body as stored after its type number.
struct SBody
{
    // The defaults form an acceptable record, so a case needs to change only the field it is
    // about.
    u8 inputs = 0;
    u8 outputs = 0;
    u8 setpoints = 0;
    u16 sizes[3] = {60, 64, 60};
    bool pictureFields = true;
    u32 links = 0;
    u8 linkKind = 0;

    std::vector<u8> Bytes() const
    {
        CStreamBytes bytes;
        bytes.U16(0).U16(1).Str("M").Str("ID");
        bytes.U8(inputs).U8(outputs).U8(setpoints);
        bytes.U16(sizes[0]).U16(sizes[1]).U16(sizes[2]);
        // Entry bytes are written for at most 20 pins of a kind, and with the regular sizes rather
        // than those in the sizes array. A count of 21 or 200 is thus a false claim in the header
        // and not a longer record. Twenty of each kind give 1200 + 1280 + 1200 = 3680 bytes.
        const int entries = std::min<int>(inputs, 20) * 60 + std::min<int>(outputs, 20) * 64 +
                            std::min<int>(setpoints, 20) * 60;
        for (int k = 0; k < entries; ++k)
        {
            bytes.U8(0);
        }
        // Picture, picture name and icon mode, 9 bytes when empty, the same stretch as offsets 157
        // to 166 of the full record.
        if (pictureFields)
        {
            bytes.U32(0).Str("").U32(0);
        }
        bytes.U32(links);
        // At most two links are really stored, whatever count was announced just before.
        for (u32 k = 0; k < std::min<u32>(links, 2); ++k)
        {
            bytes.U32(CFctLienExterne::kTypeCode).U32(100 + k);
            bytes.U16(0).U8(0).U8(linkKind).U8(0).Str("");
        }
        bytes.U32(0); // no macro view
        return bytes.Get();
    }
};

TEST_F(MacroStream, ARecordThatDoesNotHoldTogetherIsAStreamError)
{
    struct Case
    {
        const char* name;
        SBody body;
        bool throws;
    };
    SBody full;
    // Twenty of each kind is the highest count still accepted, so this body checks the limit from
    // the inside and the bodies with 21 from the outside.
    full.inputs = full.outputs = full.setpoints = 20;
    SBody inputs = full;
    inputs.inputs = 21;
    SBody outputs;
    outputs.outputs = 21;
    SBody setpoints;
    setpoints.setpoints = 200;
    SBody sizes;
    // This body has no outputs at all: a wrong entry size is refused even when no entry would be
    // read with it.
    sizes.sizes[1] = 60;
    SBody links;
    // Three kinds of 20 pins make 60 links at most, so 61 is the first count that cannot be right.
    links.links = 61;
    SBody kind;
    kind.links = 1;
    kind.linkKind = 7;
    SBody pins;
    pins.links = 2;
    pins.linkKind = 2;
    const Case cases[] = {
        {"20 pins of each kind", full, false},
        {"21 inputs", inputs, true},
        {"21 outputs", outputs, true},
        {"200 setpoint outputs", setpoints, true},
        {"an output entry of 60 bytes", sizes, true},
        {"61 external links", links, true},
        {"a link of kind 7", kind, true},
        {"two setpoint links", pins, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CReadStream read(c.body.Bytes(), CBaseBuffer::kPurposeFile, 3, 32);
        CFctMacroDef copy(0x21);
        if (c.throws)
        {
            EXPECT_THROW(copy.Serialize(read.Get()), CBaseException);
        }
        else
        {
            EXPECT_NO_THROW(copy.Serialize(read.Get()));
            // Not throwing is not enough: a reader that took too few bytes would leave the stream
            // out of step for whatever follows the definition.
            EXPECT_TRUE(read.Get().IsAtEnd());
        }
    }
}

TEST_F(MacroStream, MinorSeventeenHasNoPictureFields)
{
    SBody body;
    body.outputs = 1;
    // If the reader still expected the picture fields here, it would take the link count and part
    // of the link for them and lose its place, which the end-of-stream and link-count checks below
    // would show.
    body.pictureFields = false;
    body.links = 1;
    CReadStream read(body.Bytes(), CBaseBuffer::kPurposeFile, 3, 17);
    auto* copy = new CFctMacroDef(0x22);
    copy->SetOwner(&document);
    document.graph.GetMacroDefs().Add(copy);
    copy->Serialize(read.Get());
    EXPECT_TRUE(read.Get().IsAtEnd());
    ASSERT_EQ(copy->GetExternalLinks().size(), 1u);
    // The icon is checked only after this second step. The icon mode, which the stream did not
    // hold, is 0, and the icon is requested with the identifier "ID" and not with the name "M".
    copy->ResolveAfterLoad(read.Get());
    EXPECT_EQ(copy->GetIconMode(), 0u);
    ASSERT_NE(copy->GetIcon(), nullptr);
    EXPECT_EQ(services.icons.back(), "ID");
}

TEST_F(MacroStream, TheDefinitionIsWrittenOnceBeforeItsFirstInstance)
{
    CFctMacroDef* const definition = Definition(0x23, 1);
    Pin(*definition, 0, 0, kPinOutput);
    CFctMacro* const first = Place(*definition);
    CFctMacro* const second = Place(*definition);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::vector<u8> bytes =
        StoreWith(CBaseBuffer::kPurposeFile,
                  [&](CBaseBuffer& s)
                  {
                      s.WriteU32(0); // a stream never starts with a record
                      first->Serialize(s);
                      second->Serialize(s);
                  });
    std::vector<std::size_t> headers;
    // Records are not aligned, so every byte position is tried. Type code and id are matched
    // together because the id alone also occurs elsewhere, for instance as the owner of the block
    // list.
    for (std::size_t at = 0; at + 8 <= bytes.size(); ++at)
    {
        if (U32At(bytes, at) == CFctMacroDef::kTypeCode &&
            U32At(bytes, at + 4) == definition->GetId())
        {
            headers.push_back(at);
        }
    }
    // One match means that the second instance did not write the definition again. Position 4,
    // right after the leading zero word, means that it comes ahead of the first instance's own
    // record.
    EXPECT_EQ(headers, std::vector<std::size_t>{4});
}

TEST_F(MacroStream, TheLoaderGivesAnInstanceItsInnerBlocksBack)
{
    // The loader can only create objects of registered types, so both registrations come before
    // the load. They are undone in reverse order at the end.
    FctRegisterObjectTypes();
    FctRegisterMacroClasses();
    CFctMacroDef* const definition = Definition(0x24, 2);
    Pin(*definition, 1, 1, kPinInput);
    Pin(*definition, 0, 0, kPinOutput);
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    // Set on the instance's inner block and not on the definition's. Finding 77 after the load
    // proves that the inner blocks were read from the stream rather than copied afresh from the
    // definition.
    instance->GetInnerBlocks().GetBlocks().back()->SetParam(0, 77);
    const std::vector<u8> bytes =
        StoreWith(CBaseBuffer::kPurposeFile, [&](CBaseBuffer& s) { instance->Serialize(s); });

    CReadStream read(bytes, CBaseBuffer::kPurposeFile, 3, 32);
    BaseLoadObjects(read.Get(), 0, nullptr);
    // Loaded objects are looked up by the ids they were stored under, while the load is still
    // open.
    auto* const loaded = dynamic_cast<CFctMacro*>(BaseFindLoadedObject(instance->GetId()));
    auto* const loadedDefinition =
        dynamic_cast<CFctMacroDef*>(BaseFindLoadedObject(definition->GetId()));
    BaseEndLoad(read.Get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loadedDefinition, nullptr);
    EXPECT_EQ(loaded->GetMacroDef(), loadedDefinition);
    EXPECT_EQ(loadedDefinition->GetBlockCount(), 2u);
    CFctGestFonction& inner = loaded->GetInnerBlocks();
    ASSERT_EQ(inner.GetBlockCount(), 2u);
    EXPECT_EQ(loaded->GetNumber(), instance->GetNumber());
    CFctBase* const inner1 = inner.FindByNumberMasked(instance->GetNumber() | 1, 0xFFFF, 0);
    CFctBase* const inner0 = inner.FindByNumberMasked(instance->GetNumber() | 0, 0xFFFF, 0);
    ASSERT_NE(inner0, nullptr);
    ASSERT_NE(inner1, nullptr);
    EXPECT_EQ(inner1->GetParam(0), 77);
    // The pointers themselves are compared: a port of the instance is the inner block's own pin,
    // so a link drawn to the macro lands on the block. Macro input 0 was made from input 1 of
    // block 1.
    EXPECT_EQ(loaded->GetInputSource(0), inner1->GetInputSource(1));
    EXPECT_EQ(loaded->GetOutputLinks(0), inner0->GetOutputLinks(0));
    // The instance goes first because it still refers to its definition.
    delete loaded;
    delete loadedDefinition;
    FctUnregisterMacroClasses();
    FctUnregisterObjectTypes();
}

TEST_F(MacroStream, APastedInstanceBringsItsDefinitionWithItsBlocks)
{
    // A copied instance carries its definition, and the definition its blocks: pasted into the
    // program that holds the definition it becomes a second definition of a type of its own;
    // pasted into a program without it, the definition of that program. Either way the original
    // stays as it was and the pasted one holds copies of its blocks and pins (the links between
    // them travel with the macro view's graphics).
    FctRegisterObjectTypes();
    FctRegisterMacroClasses();
    CFctMacroDef* const definition = Definition(0x25, 2);
    Pin(*definition, 0, 1, kPinInput);
    Pin(*definition, 1, 0, kPinOutput);
    definition->SetIdentifier("PMP");
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    CFctGestFonction& innerOfCopied = instance->GetInnerBlocks();
    // Different values, 77 in the instance and 55 in the definition, show that each gets its own
    // parameters back.
    innerOfCopied.GetBlocks().back()->SetParam(0, 77);
    definition->GetBlocks().front()->SetParam(0, 55);
    const std::vector<u8> bytes =
        StoreWith(CBaseBuffer::kPurposePayload, [&](CBaseBuffer& s) { instance->Serialize(s); });

    CFakeProjectDocument elsewhere;
    ASSERT_EQ(elsewhere.graph.InitDiagramme(&elsewhere), 1);
    struct Case
    {
        const char* name;
        IFctProjectDocument* target;
        u16 type;
    };
    // The original has number 0xFB25, which leaves 0xFB01 as the first free one in both programs.
    // The pasted definition takes that number even where 0xFB25 is not in use.
    const Case cases[] = {
        {"into the program that holds the definition", &document, 0xFB01},
        {"into a program without it", &elsewhere, 0xFB01},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Must be set before the load, as the active document decides which program the pasted
        // definition joins and gets its number from.
        services.active = c.target;
        CReadStream read(bytes, CBaseBuffer::kPurposePayload, 3, 32);
        CFctMacro* pasted = nullptr;
        CFctMacroDef* pastedDefinition = nullptr;
        try
        {
            BaseLoadObjects(read.Get(), 0, nullptr);
            pasted = dynamic_cast<CFctMacro*>(BaseFindLoadedObject(instance->GetId()));
            pastedDefinition =
                dynamic_cast<CFctMacroDef*>(BaseFindLoadedObject(definition->GetId()));
            BaseEndLoad(read.Get());
        }
        catch (const CBaseException& error)
        {
            // The load is still open when an exception arrives here, and FAIL leaves the test at
            // once, so it has to be cancelled first.
            BaseCancelLoad();
            FAIL() << "the paste was refused: " << error.what();
        }
        ASSERT_NE(pasted, nullptr);
        ASSERT_NE(pastedDefinition, nullptr);
        EXPECT_NE(pastedDefinition, definition);
        EXPECT_EQ(pasted->GetMacroDef(), pastedDefinition);
        EXPECT_EQ(pastedDefinition->GetMacroType(), c.type);
        EXPECT_EQ(pastedDefinition->GetIdentifier(), "PMP");
        ASSERT_EQ(pastedDefinition->GetBlockCount(), 2u);
        EXPECT_EQ(pastedDefinition->FindInnerBlock(0)->GetParam(0), 55);
        EXPECT_EQ(pastedDefinition->GetExternalLinks().size(), 2u);
        CFctGestFonction& inner = pasted->GetInnerBlocks();
        ASSERT_EQ(inner.GetBlockCount(), 2u);
        EXPECT_EQ(inner.GetBlocks().back()->GetParam(0), 77);
        // Only the low byte is compared, because the high byte belongs to the pasted instance and
        // need not be that of the copied one.
        ASSERT_NE(inner.FindByNumberMasked(0, 0x00FF, 0), nullptr);
        EXPECT_EQ(pasted->GetInputSource(0),
                  inner.FindByNumberMasked(0, 0x00FF, 0)->GetInputSource(1));
        // The original is untouched.
        EXPECT_EQ(definition->GetMacroType(), 0xFB25);
        EXPECT_EQ(definition->GetBlockCount(), 2u);
        EXPECT_EQ(instance->GetMacroDef(), definition);
        delete pasted;
        FctDeleteMacroDef(pastedDefinition);
    }
    // The second program is a local of this test, so the active document must not go on pointing
    // to it once the test returns.
    services.active = &document;
    FctUnregisterMacroClasses();
    FctUnregisterObjectTypes();
}

} // namespace
