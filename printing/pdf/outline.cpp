// Bookmarks and the document outline: the bookmarks set while drawing
// become a tree of outline items, each opening its page at its height.
#include "printing/pdf/lunokpdf.h"

#include "printing/pdf/pdftext.h"

#include <algorithm>
#include <vector>

namespace printing {

// A level that breaks the tree's rule (a first level other than 0, a
// negative one, a jump of more than one) is brought back to the nearest
// level the tree can hold, so that every item has a parent.
std::int16_t LunokPDF::PDFSetBookmark(const QString &text, std::int16_t level, double y)
{
    if (y == -1)
        y = cury;
    const std::int16_t highest = bookmarkcount == 0 ? 0 : std::int16_t(bookmarks[bookmarkcount - 1].level + 1);
    if (level < 0)
        level = 0;
    level = std::min(level, highest);
    if (bookmarks.size() == 0 || bookmarks.ubound() < bookmarkcount)
        bookmarks.redim(0, bookmarkcount, true);
    bookmarkrec &mark = bookmarks[bookmarkcount];
    mark = {};
    mark.text = text;
    mark.level = level;
    mark.y = y;
    // A bookmark set before the document began belongs to its first page.
    mark.page = std::max<std::int16_t>(pageno, 1);
    ++bookmarkcount;
    return 1;
}

std::int16_t LunokPDF::putoutlines()
{
    const int count = bookmarkcount;
    if (count == 0)
        return 0;
    // First pass: parents, children and siblings from the levels.
    std::vector<int> lastseen;
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        bookmarkrec &item = bookmarks[i];
        if (item.level > 0) {
            bookmarkrec &parent = bookmarks[lastseen[std::size_t(item.level - 1)]];
            item.parent = std::int16_t(lastseen[std::size_t(item.level - 1)]);
            parent.last = std::int16_t(i);
            parent.haslast = true;
            if (item.level > previous) {
                parent.first = std::int16_t(i);
                parent.hasfirst = true;
            }
        } else {
            item.parent = std::int16_t(count);
        }
        if (item.level <= previous && i > 0) {
            const int sibling = lastseen[std::size_t(item.level)];
            bookmarks[sibling].next = std::int16_t(i);
            bookmarks[sibling].hasnext = true;
            item.prev = std::int16_t(sibling);
            item.hasprev = true;
        }
        lastseen.resize(std::size_t(item.level + 1));
        lastseen[std::size_t(item.level)] = i;
        previous = item.level;
    }
    // Second pass: item i is object first + i, the root first + count.
    const int first = objcount + 1;
    const auto ref = [first](int index) { return QString::number(first + index) + QStringLiteral(" 0 R"); };
    int lasttop = 0;
    for (int i = 0; i < count; ++i) {
        const bookmarkrec &item = bookmarks[i];
        if (item.level == 0)
            lasttop = i;
        startobject();
        appendline(objbuf, QStringLiteral("<</Title (") + pdfescape(item.text) + QLatin1Char(')'));
        appendline(objbuf, QStringLiteral("/Parent ") + ref(item.parent));
        if (item.hasprev)
            appendline(objbuf, QStringLiteral("/Prev ") + ref(item.prev));
        if (item.hasnext)
            appendline(objbuf, QStringLiteral("/Next ") + ref(item.next));
        if (item.hasfirst)
            appendline(objbuf, QStringLiteral("/First ") + ref(item.first));
        if (item.haslast)
            appendline(objbuf, QStringLiteral("/Last ") + ref(item.last));
        const int entry = std::min(int(item.page), pageh.ubound());
        appendline(objbuf, QStringLiteral("/Dest [") + QString::number(pageobjs[item.page])
                               + QStringLiteral(" 0 R /XYZ 0 ") + pdfnum(pageh[entry] - item.y * unitscale, 2)
                               + QStringLiteral(" null]"));
        appendline(objbuf, QStringLiteral("/Count 0>>"));
        appendline(objbuf, QStringLiteral("endobj"));
        writeobject();
    }
    startobject();
    bookmarkcount = std::int16_t(objcount);
    appendline(objbuf, QStringLiteral("<</Type /Outlines /First ") + ref(0));
    appendline(objbuf, QStringLiteral("/Last ") + ref(lasttop) + QStringLiteral(">>"));
    appendline(objbuf, QStringLiteral("endobj"));
    writeobject();
    return 1;
}

} // namespace printing
