#include "ihm/dialogs/logic/IhmHistoryLayout.h"

#include <algorithm>

namespace
{

/// The height of a text wrapped in a column: `base`, grown by a line (less the margins) for
/// each whole column width the text's width holds.
int WrappedHeight(SIhmTextExtent extent, int base, int columnWidth, int margin)
{
    int height = base;
    if (columnWidth > 0 && columnWidth < extent.width)
        height += (extent.width / columnWidth) * (extent.height - 2 * margin);
    return height;
}

} // namespace

std::array<int, 5> IhmHistoryColumnWidths(int width)
{
    const int date = width / 8 - 2;
    const int author = width / 5 - 2;
    const int version = width / 10 - 2;
    return {0, date, author, version, width - date - author - version - 6};
}

int IhmHistoryLineHeight(const SIhmHistoryLineMetrics& metrics)
{
    SIhmTextExtent author = metrics.author;
    author.width += author.width / 5;
    SIhmTextExtent comment = metrics.comment;
    comment.width += comment.width / 10;
    const int authorHeight = WrappedHeight(author, std::max(author.height, metrics.lineHeight),
                                           metrics.authorColumnWidth, metrics.authorMargin);
    const int commentHeight = WrappedHeight(comment, std::max(metrics.lineHeight, comment.height),
                                            metrics.commentColumnWidth, metrics.commentMargin);
    return std::max(authorHeight, commentHeight);
}
