#pragma once

// What the parameter page of block 1012 shows and loads: its table as a list, and the button
// that loads a table file into the working record, refusing with text 10000 a file of another
// extension, one that cannot be read or one the table file's rules refuse, the record and the
// list then kept as they were.

#include "blocklibs/01012/CTableFile.h"

#include <array>
#include <string>
#include <vector>

struct FCTMET_DES_PARAM;
class CMetierTexts;
class IFileChooser;

/// The list as the page shows it: its column titles and its rows of cells.
struct S1012List
{
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

class C01012PageLogic
{
public:
    C01012PageLogic(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    /// The shown table from the working record, as the page opens.
    void Open();
    /// The list of the shown table: more than 25 points in two pairs of columns over 25 rows,
    /// 17 to 25 one row per point, fewer 16 rows; rows without a point empty.
    S1012List List() const;
    /// The button: a file chosen and loaded. The message refusing it, empty when the table was
    /// loaded or the choice cancelled.
    std::string LoadFile(IFileChooser& chooser);

private:
    FCTMET_DES_PARAM& m_record;
    const CMetierTexts& m_texts;
    int m_count = 0;
    std::array<int, k1012Points> m_x{};
    std::array<int, k1012Points> m_y{};
};
