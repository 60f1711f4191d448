/*
 * Keeps a display copy of the block's points beside the working record and turns it into list
 * cells. Open fills that copy from the record, List reads nothing but the copy, and LoadFile
 * writes a parsed file into the record and then calls Open again. Until Open has run, List gives
 * an empty table.
 */
#include "blocklibs/01012/C01012PageLogic.h"

#include "blocklibs/01012/C01012Library.h"
#include "blocklibs/01012/IFileChooser.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "platform/FileContent.h"
#include "shared/FCTMET_DES_PARAM.h"

namespace
{
constexpr uint32_t kTextRefused = 10000;
constexpr int kTwoPairs = 25;  ///< more points than this: two pairs of columns
constexpr int kShortList = 16; ///< at most this many points: 16 rows

bool HasCsvExtension(const std::string& path)
{
    const std::string extension = ".csv";
    if (path.size() < extension.size())
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i)
    {
        // The length check above keeps this subtraction from wrapping below zero. Capitals are
        // folded by hand, so "X.CSV" passes like "x.csv".
        const char c = path[path.size() - extension.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != extension[i])
            return false;
    }
    return true;
}
} // namespace

C01012PageLogic::C01012PageLogic(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_record(record), m_texts(texts)
{
}

void C01012PageLogic::Open()
{
    const int count = m_record.params[k1012Count].value;
    // A count of 60 in the record becomes 50 and one of -3 becomes 0, which keeps the indexes
    // inside the arrays.
    m_count = count < 0 ? 0 : count > k1012Points ? k1012Points : count;
    for (int i = 0; i < k1012Points; ++i)
    {
        m_x[static_cast<std::size_t>(i)] = i < m_count ? m_record.params[k1012FirstX + i].value : 0;
        m_y[static_cast<std::size_t>(i)] = i < m_count ? m_record.params[k1012FirstY + i].value : 0;
    }
}

S1012List C01012PageLogic::List() const
{
    S1012List list;
    const auto cell = [this](int i, const std::array<int, k1012Points>& values)
    { return i < m_count ? std::to_string(values[static_cast<std::size_t>(i)]) : std::string(); };
    if (m_count > kTwoPairs)
    {
        list.columns = {"X", "Y", "", "X", "Y"};
        // With 30 points, counted from 0, row 0 pairs points 0 and 25, row 4 pairs 4 and 29, and
        // rows 5 to 24 leave the right pair empty.
        for (int j = 0; j < kTwoPairs; ++j)
            list.rows.push_back({cell(j, m_x), cell(j, m_y), "", cell(j + kTwoPairs, m_x),
                                 cell(j + kTwoPairs, m_y)});
        return list;
    }
    list.columns = {"X", "Y"};
    const int rows = m_count > kShortList ? m_count : kShortList;
    for (int j = 0; j < rows; ++j)
        list.rows.push_back({cell(j, m_x), cell(j, m_y)});
    return list;
}

std::string C01012PageLogic::LoadFile(IFileChooser& chooser)
{
    std::string path;
    if (!chooser.ChooseFile(path))
        return std::string();
    // Whatever refuses the file, the list shows the block's table again.
    Open();
    std::string content;
    if (!HasCsvExtension(path) || !ReadWholeFile(path, content))
        return m_texts.Text(kTextRefused);
    const std::optional<S1012Table> table = CTableFile::Read(content);
    if (!table)
        return m_texts.Text(kTextRefused);
    // The record is written only once the whole file has parsed, so a refusal leaves it intact.
    // All 50 points are replaced, so nothing of a longer earlier table stays past the new count.
    m_record.params[k1012Count].value = table->count;
    for (int i = 0; i < k1012Points; ++i)
    {
        m_record.params[k1012FirstX + i].value = table->x[static_cast<std::size_t>(i)];
        m_record.params[k1012FirstY + i].value = table->y[static_cast<std::size_t>(i)];
    }
    Open();
    return std::string();
}
