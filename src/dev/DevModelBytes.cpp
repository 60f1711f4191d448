/*
 * Converts model records to and from their byte form by walking one field list per record type
 * with either a writer or a reader. An encode or decode function wraps the byte array in one of
 * these two operations and hands it to the matching Visit function, which calls it with each
 * field's offset and a reference to the field. Overload resolution then picks the conversion by
 * field type, and areas, connection entries and arrays break down into calls for their parts.
 * Since both directions share a list, they cannot disagree on an offset.
 */
#include "dev/DevModelBytes.h"

#include "base/BaseByteOrder.h"

#include <cstddef>

namespace
{

/// Writes each field it is given at its offset of the stored form.
class CFieldWriter
{
public:
    // Holds a view only, so the byte array must outlive the writer. Offsets are not checked: the
    // span has to cover the whole record.
    explicit CFieldWriter(std::span<u8> bytes) : m_bytes(bytes) {}

    void operator()(std::size_t offset, const u8& value) { m_bytes[offset] = value; }
    void operator()(std::size_t offset, const char& value)
    {
        m_bytes[offset] = static_cast<u8>(value);
    }
    void operator()(std::size_t offset, const u16& value)
    {
        WriteLittleEndian16(&m_bytes[offset], value);
    }
    void operator()(std::size_t offset, const s32& value)
    {
        // The cast to unsigned keeps the bit pattern, so -1 is stored as four 0xFF bytes and comes
        // back as -1 from the reader.
        WriteLittleEndian32(&m_bytes[offset], static_cast<u32>(value));
    }
    void operator()(std::size_t offset, const SAreaSize& area)
    {
        (*this)(offset + offsetof(SAreaSize, count), area.count);
        (*this)(offset + offsetof(SAreaSize, elementSize), area.elementSize);
    }
    void operator()(std::size_t offset, const SConnectionEntry& entry)
    {
        (*this)(offset + offsetof(SConnectionEntry, name), entry.name);
        (*this)(offset + offsetof(SConnectionEntry, typeCount), entry.typeCount);
        (*this)(offset + offsetof(SConnectionEntry, typeNames), entry.typeNames);
    }
    template <typename Element, std::size_t Count>
    void operator()(std::size_t offset, const Element (&elements)[Count])
    {
        // Elements lie one sizeof apart, as in memory. The extension's inputs start at 288 with
        // 289-byte entries, so entry 1 goes to 577 and entry 19 to 5779, ending at 6068 where the
        // outputs begin.
        for (std::size_t i = 0; i < Count; ++i)
        {
            (*this)(offset + i * sizeof(Element), elements[i]);
        }
    }

private:
    std::span<u8> m_bytes;
};

/// Reads each field it is given from its offset of the stored form.
class CFieldReader
{
public:
    explicit CFieldReader(std::span<const u8> bytes) : m_bytes(bytes) {}

    // Non-const references bind only to their exact type, so a field whose type has no overload
    // here fails to compile instead of being converted.
    void operator()(std::size_t offset, u8& value) { value = m_bytes[offset]; }
    void operator()(std::size_t offset, char& value) { value = static_cast<char>(m_bytes[offset]); }
    void operator()(std::size_t offset, u16& value)
    {
        value = ReadLittleEndian16(&m_bytes[offset]);
    }
    void operator()(std::size_t offset, s32& value)
    {
        value = static_cast<s32>(ReadLittleEndian32(&m_bytes[offset]));
    }
    void operator()(std::size_t offset, SAreaSize& area)
    {
        (*this)(offset + offsetof(SAreaSize, count), area.count);
        (*this)(offset + offsetof(SAreaSize, elementSize), area.elementSize);
    }
    void operator()(std::size_t offset, SConnectionEntry& entry)
    {
        (*this)(offset + offsetof(SConnectionEntry, name), entry.name);
        (*this)(offset + offsetof(SConnectionEntry, typeCount), entry.typeCount);
        (*this)(offset + offsetof(SConnectionEntry, typeNames), entry.typeNames);
    }
    template <typename Element, std::size_t Count>
    void operator()(std::size_t offset, Element (&elements)[Count])
    {
        // The element may itself be an array or a struct; the call then recurses until it reaches
        // bytes, characters or integers.
        for (std::size_t i = 0; i < Count; ++i)
        {
            (*this)(offset + i * sizeof(Element), elements[i]);
        }
    }

private:
    std::span<const u8> m_bytes;
};

/// Every field of the controller record with its offset, in record order.
template <typename Model, typename Operation> void VisitControllerFields(Model& m, Operation& field)
{
    using R = SModeleControleur;
    // Model is const when encoding and plain when decoding, hence R for offsetof. A field added to
    // the record must be added here too: left out, its bytes would stay as the caller set them on
    // encoding, and the model's field would keep its old value on decoding.
    field(offsetof(R, name), m.name);
    field(offsetof(R, modelKey), m.modelKey);
    field(offsetof(R, reference), m.reference);
    field(offsetof(R, hardwareFamily), m.hardwareFamily);
    field(offsetof(R, inputCount), m.inputCount);
    field(offsetof(R, inputWiring), m.inputWiring);
    field(offsetof(R, outputCount), m.outputCount);
    // The unused and zero fields are visited like the others, so whatever they hold survives an
    // encode followed by a decode.
    field(offsetof(R, unused273), m.unused273);
    field(offsetof(R, outputWiring), m.outputWiring);
    field(offsetof(R, zero280), m.zero280);
    field(offsetof(R, inputs), m.inputs);
    field(offsetof(R, outputs), m.outputs);
    field(offsetof(R, zeroTables), m.zeroTables);
    field(offsetof(R, parallelExtensionsJ9), m.parallelExtensionsJ9);
    field(offsetof(R, parallelExtensions), m.parallelExtensions);
    field(offsetof(R, hardwareVersion), m.hardwareVersion);
    field(offsetof(R, bootVersion), m.bootVersion);
    field(offsetof(R, softwareVersion), m.softwareVersion);
    field(offsetof(R, modeText), m.modeText);
    field(offsetof(R, firmwareVersion), m.firmwareVersion);
    field(offsetof(R, parameters), m.parameters);
    field(offsetof(R, bitVariables), m.bitVariables);
    field(offsetof(R, byteVariables), m.byteVariables);
    field(offsetof(R, bitOutputs), m.bitOutputs);
    field(offsetof(R, byteOutputs), m.byteOutputs);
    field(offsetof(R, programSize), m.programSize);
    field(offsetof(R, initProgramSize), m.initProgramSize);
    field(offsetof(R, flashSize), m.flashSize);
    field(offsetof(R, librarySlotCount), m.librarySlotCount);
    field(offsetof(R, zero27781), m.zero27781);
    field(offsetof(R, littleEndian), m.littleEndian);
    field(offsetof(R, baseCycleMs), m.baseCycleMs);
    field(offsetof(R, minCycleFactor), m.minCycleFactor);
    field(offsetof(R, maxCycleFactor), m.maxCycleFactor);
    field(offsetof(R, defaultCycleFactor), m.defaultCycleFactor);
    field(offsetof(R, zero27795), m.zero27795);
    field(offsetof(R, unavailableCycle), m.unavailableCycle);
    field(offsetof(R, perfTableNumber), m.perfTableNumber);
    field(offsetof(R, zero27801), m.zero27801);
}

/// Every field of the extension record with its offset, in record order.
template <typename Model, typename Operation> void VisitExtensionFields(Model& m, Operation& field)
{
    using R = SModeleExtension;
    field(offsetof(R, name), m.name);
    field(offsetof(R, positionCode), m.positionCode);
    field(offsetof(R, equivalentNumber), m.equivalentNumber);
    field(offsetof(R, unused261), m.unused261);
    field(offsetof(R, subKey), m.subKey);
    field(offsetof(R, reference), m.reference);
    field(offsetof(R, inputCount), m.inputCount);
    field(offsetof(R, unused273), m.unused273);
    field(offsetof(R, inputWiring), m.inputWiring);
    field(offsetof(R, outputCount), m.outputCount);
    field(offsetof(R, unused281), m.unused281);
    field(offsetof(R, outputWiring), m.outputWiring);
    field(offsetof(R, inputs), m.inputs);
    field(offsetof(R, outputs), m.outputs);
    field(offsetof(R, hardwareVersion), m.hardwareVersion);
    field(offsetof(R, softwareVersion), m.softwareVersion);
    field(offsetof(R, bootVersion), m.bootVersion);
    field(offsetof(R, unused11854), m.unused11854);
    // Offset 11856 plus four bytes reaches the record size of 11860.
    field(offsetof(R, unavailableCycle), m.unavailableCycle);
}

} // namespace

void DevEncodeControllerModel(const SModeleControleur& model, DevControllerBytes& bytes)
{
    CFieldWriter writer(bytes);
    VisitControllerFields(model, writer);
}

// Replaces every listed field of the model. A caller that has only part of a record encodes its
// current model first and patches the bytes, so that the remaining fields decode to what they
// were.
void DevDecodeControllerModel(const DevControllerBytes& bytes, SModeleControleur& model)
{
    CFieldReader reader(bytes);
    VisitControllerFields(model, reader);
}

void DevEncodeExtensionModel(const SModeleExtension& model, DevExtensionBytes& bytes)
{
    CFieldWriter writer(bytes);
    VisitExtensionFields(model, writer);
}

void DevDecodeExtensionModel(const DevExtensionBytes& bytes, SModeleExtension& model)
{
    CFieldReader reader(bytes);
    VisitExtensionFields(model, reader);
}
