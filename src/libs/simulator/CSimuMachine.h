#pragma once

// What a block handler works with while the interpreter runs its instruction: the shared
// variables, and the operand functions that read and write through the operands found at
// `Index` + offset. The exported `_metier` functions of the FBD simulator are these same
// functions, so built-in handlers and block-library routines behave alike.
//
// Every access by a controller address goes through the address map. A refused access reads
// 0, writes nothing, and marks `AccesRefuse`; the interpreter then ends the pass with error
// 180 after the handler returns. A handler therefore never needs to check its reads itself.

#include "libs/interf/SInterfVariables.h"

#include <cstdint>

class CSimuMachine
{
public:
    explicit CSimuMachine(SInterfVariables& vars) : m_vars(vars) {}

    SInterfVariables& Vars() { return m_vars; }

    // Bit operands (2 bytes at Index + off: bit address = byte x 8 + bit).
    /// Global bit (`IS161_Bits`): 1 when set, else 0.
    uint32_t LitBitExt(uint32_t off);
    /// Sets the global bit when the low byte of v is not 0, else clears it.
    void EcritBitExt(uint32_t off, uint32_t v);
    /// The same on the block-internal bits `IS161_BitsInt`.
    uint32_t LitBitVi(uint32_t off);
    void EcritBitVi(uint32_t off, uint32_t v);

    // Pointer operands (4-byte controller address at Index + off); values little-endian.
    /// 16-bit value zero-extended (lit_s16_ext, lit_s16_var, lit_s16_ps, lit_u16_vi).
    uint32_t LitS16Ext(uint32_t off) { return LitU16Vi(off); }
    uint32_t LitS16Var(uint32_t off) { return LitU16Vi(off); }
    uint32_t LitS16Ps(uint32_t off) { return LitU16Vi(off); }
    uint32_t LitU16Vi(uint32_t off);
    /// Stores the low 16 bits of v, low byte first (the address may be odd).
    void EcritS16Ext(uint32_t off, uint32_t v) { EcritU16Vi(off, v); }
    void EcritS16Var(uint32_t off, uint32_t v) { EcritU16Vi(off, v); }
    void EcritU16Vi(uint32_t off, uint32_t v);
    uint32_t LitU8Vi(uint32_t off);
    void EcritU8Vi(uint32_t off, uint32_t v);
    uint32_t LitU32Vi(uint32_t off);
    void EcritU32Vi(uint32_t off, uint32_t v);

    // Parameter-block operands (4-byte address of the block's record at Index + off).
    /// Byte k (low 8 bits) of the record.
    uint32_t LitU8Par(uint32_t off, uint32_t k);
    /// 16-bit value at byte k (low 8 bits) of the record, zero-extended.
    uint32_t LitS16Par(uint32_t off, uint32_t k);

    /// Adds the low 8 bits of n to `Index`; a handler ends with one call of its operand length.
    void IncIndex(uint32_t n);

    // The raw bytes of the instruction at Index + off (immediate constants, operand addresses).
    uint32_t OperandU8(uint32_t off);
    uint32_t OperandU16(uint32_t off);
    uint32_t OperandU32(uint32_t off);

    // Values by controller address, little-endian, checked as above.
    uint32_t ReadU8(uint32_t address);
    uint32_t ReadU16(uint32_t address);
    uint32_t ReadU32(uint32_t address);
    void WriteU8(uint32_t address, uint32_t v);
    void WriteU16(uint32_t address, uint32_t v);
    void WriteU32(uint32_t address, uint32_t v);

    /// Marks the running instruction as faulty: the pass ends with error 180 after it.
    void Refuse() { m_vars.AccesRefuse = 1; }
    bool Refused() const { return m_vars.AccesRefuse != 0; }

private:
    uint8_t* At(uint32_t address, uint32_t length);
    uint32_t ReadLittleEndian(uint32_t address, uint32_t length);
    void WriteLittleEndian(uint32_t address, uint32_t length, uint32_t v);
    uint32_t BitAddress(uint32_t off);

    SInterfVariables& m_vars;
};
