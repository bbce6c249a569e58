// Bookmarks and the outline tree, read back from the written file.
#include "tests/printing/pdfhelpers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The links are object numbers, and 0 means that the entry is absent; no real object has the
// number 0.
struct Item {
    QByteArray title;
    int parent = 0, prev = 0, next = 0, first = 0, last = 0;
};

// Finds the first "/key n 0 R" in the object and returns n, or 0 without a match. The space after
// the key keeps a longer key with the same beginning from matching.
int reference(const QByteArray &object, const char *key)
{
    const QRegularExpression pattern(QLatin1Char('/') + QLatin1String(key) + QStringLiteral(" (\\d+) 0 R"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(object));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Writes a one-page document with the bookmarks and gives the items read
// back (object numbers) and the root's object.
std::vector<Item> outline(pdftest::Fixture &f, const std::vector<std::pair<const char *, int>> &marks, int &root)
{
    auto &pdf = f.pdf();
    // Outlines are switched on before the document begins, and the bookmarks are set while its
    // only page is open, so they share page object 7 as their target.
    pdf.PDFUseOutlines(true);
    pdf.PDFFileName(f.path(QStringLiteral("outline.pdf")));
    pdf.PDFBeginDoc();
    for (const auto &[title, level] : marks)
        EXPECT_EQ(pdf.PDFSetBookmark(QLatin1String(title), std::int16_t(level), 2), 1);
    pdf.PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("outline.pdf")));
    const QByteArray bytes = pdftest::contents(f.path(QStringLiteral("outline.pdf")));
    // 1 info, 2 and 3 the stream, 4 the font, 5 pages, 6 resources, 7 the
    // page, then the items from 8, the root and the catalog.
    std::vector<Item> items;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QByteArray object = pdftest::object(bytes, 8 + int(i));
        Item item;
        item.title = object.mid(object.indexOf("/Title (") + 8).split(')').value(0);
        item.parent = reference(object, "Parent");
        item.prev = reference(object, "Prev");
        item.next = reference(object, "Next");
        item.first = reference(object, "First");
        item.last = reference(object, "Last");
        // The bookmarks are set 2 cm from the top, which is 841.89 - 2 * 28.3465 = 785.20 points
        // from the bottom.
        EXPECT_NE(object.indexOf("/Dest [7 0 R /XYZ 0 785.20 null]"), -1) << object.toStdString();
        // The count is expected to be 0 for items with children as well.
        EXPECT_NE(object.indexOf("/Count 0>>"), -1);
        items.push_back(item);
    }
    // The root's number depends on the number of items: one bookmark gives item 8, root 9 and
    // catalog 10.
    root = 8 + int(marks.size());
    const QByteArray catalog = pdftest::object(bytes, root + 1);
    EXPECT_NE(catalog.indexOf("/Outlines " + QByteArray::number(root) + " 0 R\r\n/PageMode /UseOutlines"), -1)
        << catalog.toStdString();
    EXPECT_TRUE(pdftest::object(bytes, root).startsWith(QByteArray::number(root) + " 0 obj\r\n<</Type /Outlines"));
    return items;
}

int rootref(const QByteArray &bytes, int root, const char *key)
{
    return reference(pdftest::object(bytes, root), key);
}

TEST(Outline, NoBookmarkWritesNothing)
{
    pdftest::Fixture f;
    f.pdf().PDFUseOutlines(true);
    const QByteArray bytes = f.document(QStringLiteral("none.pdf"));
    EXPECT_EQ(bytes.indexOf("/Outlines"), -1);
    // putoutlines gives 0 when there is no bookmark, even though outlines are switched on.
    EXPECT_EQ(f.pdf().putoutlines(), 0);
}

TEST(Outline, OneItem)
{
    pdftest::Fixture f;
    int root = 0;
    const std::vector<Item> items = outline(f, {{"Only", 0}}, root);
    EXPECT_EQ(items[0].title, "Only");
    EXPECT_EQ(items[0].parent, root);
    EXPECT_EQ(items[0].prev, 0);
    EXPECT_EQ(items[0].next, 0);
    const QByteArray bytes = pdftest::contents(f.path(QStringLiteral("outline.pdf")));
    // A single item is both the first and the last child of the root.
    EXPECT_EQ(rootref(bytes, root, "First"), 8);
    EXPECT_EQ(rootref(bytes, root, "Last"), 8);
}

TEST(Outline, TwoTopLevelItemsLinkedBothWays)
{
    pdftest::Fixture f;
    int root = 0;
    const std::vector<Item> items = outline(f, {{"One", 0}, {"Two (b)", 0}}, root);
    EXPECT_EQ(items[0].next, 9);
    EXPECT_EQ(items[1].prev, 8);
    EXPECT_EQ(items[1].title, "Two \\(b\\");
    EXPECT_EQ(items[0].parent, root);
    EXPECT_EQ(items[1].parent, root);
}

TEST(Outline, NestedListReadBack)
{
    pdftest::Fixture f;
    int root = 0;
    // A B C D at levels 0 1 1 0: objects 8 9 10 11.
    const std::vector<Item> items = outline(f, {{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}}, root);
    // Siblings are linked past the children between them: the next of A (8) is D (11), while B (9)
    // and C (10) hang below A as its first and last. The root is object 12.
    const struct {
        int parent, prev, next, first, last;
    } expected[] = {{root, 0, 11, 9, 10}, {8, 0, 10, 0, 0}, {8, 9, 0, 0, 0}, {root, 8, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(items[std::size_t(i)].title.toStdString());
        const Item &item = items[std::size_t(i)];
        EXPECT_EQ(item.parent, expected[i].parent);
        EXPECT_EQ(item.prev, expected[i].prev);
        EXPECT_EQ(item.next, expected[i].next);
        EXPECT_EQ(item.first, expected[i].first);
        EXPECT_EQ(item.last, expected[i].last);
    }
    const QByteArray bytes = pdftest::contents(f.path(QStringLiteral("outline.pdf")));
    EXPECT_EQ(rootref(bytes, root, "First"), 8);
    // The root's last child is the last item of level 0, here D, and not simply the last one
    // written before it.
    EXPECT_EQ(rootref(bytes, root, "Last"), 11);
}

TEST(Outline, LevelJumpsAreBroughtBack)
{
    pdftest::Fixture f;
    int root = 0;
    // 2 first becomes 0, 3 after it 1, -4 becomes 0.
    const std::vector<Item> items = outline(f, {{"A", 2}, {"B", 3}, {"C", -4}}, root);
    // The corrected levels are stored in the bookmarks themselves. An item may go at most one
    // level below the one before it: after A at 0, the 3 of B becomes 1.
    EXPECT_EQ(f.pdf().bookmarks[0].level, 0);
    EXPECT_EQ(f.pdf().bookmarks[1].level, 1);
    EXPECT_EQ(f.pdf().bookmarks[2].level, 0);
    EXPECT_EQ(items[1].parent, 8);
    EXPECT_EQ(items[0].first, 9);
    // C is back at level 0, so its previous sibling is A, not B, which was set just before it.
    EXPECT_EQ(items[2].prev, 8);
}

TEST(Outline, MinusOneIsTheCurrentPosition)
{
    pdftest::Fixture f;
    // The position is set by hand because no document is open yet. The bookmark must outlive
    // PDFBeginDoc, which document() calls later.
    f.pdf().cury = 5;
    f.pdf().PDFSetBookmark(QStringLiteral("here"), 0, -1);
    EXPECT_EQ(f.pdf().bookmarks[0].y, 5);
    f.pdf().PDFUseOutlines(true);
    const QByteArray bytes = f.document(QStringLiteral("here.pdf"));
    // 5 cm from the top gives 841.89 - 5 * 28.3465 = 700.16, so -1 was replaced by the position
    // when the bookmark was set.
    EXPECT_NE(pdftest::object(bytes, 8).indexOf("/XYZ 0 700.16 null]"), -1);
}

} // namespace
