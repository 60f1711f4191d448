#pragma once

#include "libs/compiler/CompilInitChoice.h"
#include "libs/compiler/SCompilInstr.h"
#include "shared/SDiagramme.h"
#include "shared/SProgImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// Writes the generated instruction records into the program image: the parameter table, the
/// initialisation program and the cyclic program, each within its slot limit (84 beyond).
/// The image's tables must be zero before (the slot after the last instruction ends each
/// program).
class CCompilTableWriter
{
public:
    CCompilTableWriter(const std::vector<SCompilInstr>& records, SProgImage& image);

    /// Copies the fields of the diagram header that the image carries; the seven size counters
    /// and the bytes marked not copied stay as they are.
    static void CopyHeader(const SDiagramme& diagram, SProgImageHeader& header);

    /// The three tables in order: 0, or the first error (84, 83, 81, 80).
    int Write();

    int WriteParams();
    int WriteInit();
    int WriteCyclic();

private:
    int PutInit(uint32_t value);
    int PutCyclic(uint32_t value);
    int WriteInitInstruction(const SCompilInstr& record, const SCompilOperande& operand,
                             CompilInitTarget target);

    const std::vector<SCompilInstr>& m_records;
    SProgImage& m_image;
    size_t m_initUsed = 0;
    size_t m_cyclicUsed = 0;
};
