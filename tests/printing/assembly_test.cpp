// The document assembly, byte for byte against hand-written text: the
// objects in their numbering and order, the stream lengths, the page tree,
// the resources, the pages with their link annotations, the catalog's
// viewing settings, and the cross-reference table that every test document
// is checked against (tests/printing/pdfhelpers.cpp).
#include "tests/printing/pdfhelpers.h"

#include "printing/pdf/links.h"
#include "printing/pdf/pdftext.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

using printing::appendline;

namespace {

// The information object when no value was set. The creation date changes with the run, so the
// comparison uses text in which its digits are masked by x.
const QByteArray emptyinfo = "1 0 obj\r\n<<\r\n/Producer ()\r\n/Author ()\r\n/CreationDate (D:xxxxxxxxxxxxxx)\r\n"
                             "/Creator ()\r\n/Keywords ()\r\n/Subject ()\r\n/Title ()\r\n/ModDate ()\r\n>>\r\n"
                             "endobj\r\n\r\n";

// The content of a page takes two objects: the stream n and, after it, n + 1 with its length,
// which the stream refers to. So three pages use 2 to 7. The length counts the line ends of the
// content: "q\r\nQ\r\n" gives 6.
QByteArray stream(int n, const QByteArray &content)
{
    return QByteArray::number(n) + " 0 obj\r\n<< /Length " + QByteArray::number(n + 1) + " 0 R\r\n >>\r\nstream\r\n"
           + content + "endstream\r\nendobj\r\n\r\n" + QByteArray::number(n + 1) + " 0 obj\r\n"
           + QByteArray::number(content.size()) + "\r\nendobj\r\n\r\n";
}

TEST(Assembly, ThreePagesInObjectOrder)
{
    pdftest::Fixture f;
    // Put in the page buffer before the document begins, this line must be gone afterwards: the
    // expected stream of page 1 holds just the q and Q added after PDFBeginDoc.
    appendline(f.pdf().pagebuf, QStringLiteral("q"));
    f.pdf().PDFFileName(f.path(QStringLiteral("three.pdf")));
    f.pdf().PDFBeginDoc();
    appendline(f.pdf().pagebuf, QStringLiteral("q"));
    appendline(f.pdf().pagebuf, QStringLiteral("Q"));
    f.pdf().PDFEndPage();
    // A page with nothing on it still gets its stream, with length 0, and its place in the page
    // tree.
    f.pdf().PDFNewPage();
    f.pdf().PDFEndPage();
    // The new format holds from the next page on: page 3 is 612 by 792, while the two pages before
    // it keep 595.28 by 841.89.
    f.pdf().PDFFormatPage(3);
    f.pdf().PDFNewPage();
    appendline(f.pdf().pagebuf, QStringLiteral("0 g"));
    // PDFNbPage is no running count: it still reads 1 while the third page is being filled, and
    // gives 3 once PDFEndDoc is through.
    EXPECT_EQ(f.pdf().PDFNbPage(), 1);
    // Page 3 has had no PDFEndPage; ending the document closes it and writes its stream.
    f.pdf().PDFEndDoc();
    EXPECT_EQ(f.pdf().PDFNbPage(), 3);
    EXPECT_EQ(f.pdf().PDFPageNumber(), 3);
    const QString path = f.path(QStringLiteral("three.pdf"));
    pdftest::check(path);
    const QByteArray bytes = pdftest::withoutdate(pdftest::contents(path));

    // Object 1 is the information, 2 to 7 the streams, 8 the font, 9 the page tree, 10 the
    // resources, 11 to 13 the pages and 14 the catalog. The table has 15 entries because it counts
    // the free entry 0. Object 1 starts at offset 10, the length of "%PDF-1.3\r\n". The text stops
    // after that first offset, as the later ones are left to pdftest::check.
    const QByteArray expected =
        "%PDF-1.3\r\n" + emptyinfo + stream(2, "q\r\nQ\r\n") + stream(4, "") + stream(6, "0 g\r\n")
        + "8 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F1\r\n/BaseFont /Helvetica\r\n"
          "/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n\r\n"
          "9 0 obj\r\n<< /Type /Pages\r\n/Kids [\r\n11 0 R\r\n12 0 R\r\n13 0 R\r\n]\r\n/Count 3\r\n>>\r\n"
          "endobj\r\n\r\n"
          "10 0 obj\r\n<< /ProcSet [ /PDF /Text /ImageC]\r\n/XObject << \r\n>>\r\n/Font << \r\n/F1 8 0 R \r\n"
          ">>\r\n>>\r\nendobj\r\n\r\n"
          "11 0 obj\r\n<< /Type /Page\r\n/Parent 9 0 R\r\n/MediaBox [ 0 0 595.28 841.89]\r\n/Resources 10 0 R\r\n"
          "/Contents 2 0 R\r\n>>\r\nendobj\r\n\r\n"
          "12 0 obj\r\n<< /Type /Page\r\n/Parent 9 0 R\r\n/MediaBox [ 0 0 595.28 841.89]\r\n/Resources 10 0 R\r\n"
          "/Contents 4 0 R\r\n>>\r\nendobj\r\n\r\n"
          "13 0 obj\r\n<< /Type /Page\r\n/Parent 9 0 R\r\n/MediaBox [ 0 0 612 792]\r\n/Resources 10 0 R\r\n"
          "/Contents 6 0 R\r\n>>\r\nendobj\r\n\r\n"
          "14 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 9 0 R\r\n/OpenAction [11 0 R /Fit]\r\n"
          "/PageLayout /SinglePage\r\n>>\r\nendobj\r\n\r\n"
          "xref\r\n0 15\r\n0000000000 65535 f\r\n0000000010 00000 n\r\n";
    ASSERT_TRUE(bytes.startsWith(expected)) << bytes.toStdString();
    const QByteArray tail = bytes.mid(bytes.indexOf("trailer"));
    // Finds the table itself, since "startxref" comes after it. The offset written in the file can
    // match this position only because the masked date is as long as the real one.
    const qsizetype xref = bytes.indexOf("xref\r\n");
    EXPECT_EQ(tail, "trailer\r\n<< /Size 15\r\n/Root 14 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n"
                        + QByteArray::number(xref) + "\r\n\r\n%%EOF\r\n");
}

// One page: 1 information, 2 and 3 the stream, 4 the font, 5 the page tree,
// 6 the resources, 7 the page, 8 the catalog.
QByteArray catalogof(pdftest::Fixture &f, const QString &name)
{
    // The numbers hold for a document of one page without further objects; one object more ahead
    // of the catalog would move it away from 8.
    const QByteArray bytes = f.document(name);
    const QByteArray catalog = pdftest::object(bytes, 8);
    const QByteArray head = "8 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 5 0 R\r\n";
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(catalog.startsWith(head)) << catalog.toStdString();
    EXPECT_TRUE(catalog.endsWith(">>\r\nendobj\r\n\r\n"));
    return catalog.mid(head.size(), catalog.size() - head.size() - 14);
}

TEST(Assembly, CatalogViewingSettings)
{
    // Zoom 0, 1 and 2 choose a way to fit or show the page, while the larger values here are
    // percentages, written as a factor with two decimals: 150 gives 1.50 and 75 gives 0.75. Layout
    // 3 writes no /PageLayout line, which keeps the rows about other settings short.
    const struct {
        const char *name;
        int zoom;
        int layout;
        int prefs; // -1: none given
        bool thumbs;
        bool outlines;
        const char *lines;
    } rows[] = {
        {"fit", 0, 0, -1, false, false, "/OpenAction [7 0 R /Fit]\r\n/PageLayout /SinglePage\r\n"},
        {"fitwidth", 1, 1, -1, false, false, "/OpenAction [7 0 R /FitH null]\r\n/PageLayout /OneColumn\r\n"},
        {"actual", 2, 2, -1, false, false,
         "/OpenAction [7 0 R /XYZ null null 1]\r\n/PageLayout /TwoColumnLeft\r\n"},
        {"zoom150", 150, 3, -1, false, false, "/OpenAction [7 0 R /XYZ null null 1.50]\r\n"},
        {"zoom75", 75, 3, -1, false, false, "/OpenAction [7 0 R /XYZ null null 0.75]\r\n"},
        {"prefs0", 0, 3, 0, false, false, "/OpenAction [7 0 R /Fit]\r\n/ViewerPreferences<<\r\n>>\r\n"},
        {"prefs246", 0, 3, 246, false, false,
         "/OpenAction [7 0 R /Fit]\r\n/ViewerPreferences<<\r\n/HideMenubar true\r\n/DisplayDocTitle true\r\n"
         "/FitWindow true\r\n>>\r\n"},
        {"prefs22", 0, 3, 22, false, false,
         "/OpenAction [7 0 R /Fit]\r\n/ViewerPreferences<<\r\n/HideMenubar true\r\n>>\r\n"},
        {"prefs135", 0, 3, 135, false, false,
         "/OpenAction [7 0 R /Fit]\r\n/ViewerPreferences<<\r\n/HideToolbar true\r\n/HideWindowUI true\r\n"
         "/CenterWindow true\r\n>>\r\n"},
        // Without a bookmark there is no outline to name, only the mode;
        // with outlines the thumbnails' page mode gives way, named once.
        {"modes", 0, 3, -1, true, true, "/OpenAction [7 0 R /Fit]\r\n/PageMode /UseOutlines\r\n"},
        {"thumbs", 0, 3, -1, true, false, "/OpenAction [7 0 R /Fit]\r\n/PageMode /UseThumbs\r\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for the row, so that no setting of the row before is carried over.
        pdftest::Fixture f;
        f.pdf().PDFSetZoomMode(row.zoom);
        f.pdf().PDFSetLayoutMode(row.layout);
        // Not calling the setter differs from giving it 0: without the call there is no
        // /ViewerPreferences entry, with 0 there is an empty one.
        if (row.prefs >= 0)
            f.pdf().PDFSetViewerPreferences(row.prefs);
        f.pdf().PDFUseThumbs(row.thumbs);
        f.pdf().PDFUseOutlines(row.outlines);
        EXPECT_EQ(catalogof(f, QLatin1String(row.name) + QStringLiteral(".pdf")), QByteArray(row.lines));
        // Confirmation was not asked for, so the document must end without a message box.
        EXPECT_TRUE(f.boxes().empty());
    }
}

TEST(Assembly, InformationValuesAreEscaped)
{
    pdftest::Fixture f;
    // Parentheses delimit a PDF string, so a lone one in the value would upset where the string
    // ends; it is written with a backslash before it, and a backslash is doubled.
    f.pdf().PDFTitle(QStringLiteral("Rapport (brouillon"));
    f.pdf().PDFAuthor(QStringLiteral("a\\b(c)"));
    f.pdf().PDFSubject(QStringLiteral("Durée été"));
    f.pdf().PDFProducer(QStringLiteral("Quorel"));
    f.pdf().PDFCreator(QStringLiteral("tests"));
    f.pdf().PDFKeywords(QStringLiteral("pdf"));
    const QByteArray info = pdftest::object(pdftest::withoutdate(f.document(QStringLiteral("info.pdf"))), 1);
    // Accented letters are one byte in the file, é being E9. The literal is split after \xe9
    // because a hex escape takes in the hex digits that follow, and the next letter, e, is one. No
    // modification date was given, so /ModDate stays empty.
    EXPECT_EQ(info, "1 0 obj\r\n<<\r\n/Producer (Quorel)\r\n/Author (a\\\\b\\(c\\))\r\n"
                    "/CreationDate (D:xxxxxxxxxxxxxx)\r\n/Creator (tests)\r\n/Keywords (pdf)\r\n"
                    "/Subject (Dur\xe9" "e \xe9t\xe9)\r\n/Title (Rapport \\(brouillon)\r\n/ModDate ()\r\n>>\r\n"
                    "endobj\r\n\r\n");
}

TEST(Assembly, LinkAnnotationsOfAPage)
{
    pdftest::Fixture f;
    f.pdf().PDFFileName(f.path(QStringLiteral("links.pdf")));
    f.pdf().PDFBeginDoc();
    f.pdf().PDFEndPage();
    f.pdf().PDFNewPage();
    // As the link routines record them: page 2 holds two links.
    f.pdf().pagehaslinks[2] = 1;
    // The count goes with the entries of linkrects, whose page and link numbers both start at 1.
    f.pdf().pagelinkcount[2] = 2;
    // The values are left, top, width and height, with heights measured upwards. The rectangle is
    // written as corners: right is 28.35 + 100 = 128.35 and bottom is 800.5 - 12.25 = 788.25.
    f.pdf().linkrects(2, 1) = {28.35, 800.5, 100, 12.25, QStringLiteral("a\\b(c)")};
    // Without an address the annotation is still written, but has no /A action. Its right edge is
    // 10 + 0.1 = 10.1, which must come out without rounding noise.
    f.pdf().linkrects(2, 2) = {10, 20, 0.1, 5, QString()};
    f.pdf().PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("links.pdf")));
    const QByteArray bytes = pdftest::contents(f.path(QStringLiteral("links.pdf")));
    // 1 info, 2..5 streams, 6 font, 7 pages, 8 resources, 9 and 10 the pages.
    EXPECT_EQ(pdftest::object(bytes, 9).indexOf("/Annots"), -1);
    // The address is escaped like the information values, and the annotations stand in the order
    // of their link numbers.
    EXPECT_EQ(pdftest::object(bytes, 10),
              "10 0 obj\r\n<< /Type /Page\r\n/Parent 7 0 R\r\n/MediaBox [ 0 0 595.28 841.89]\r\n/Resources 8 0 R\r\n"
              "/Annots [<</Type /Annot /Subtype /Link /Rect [28.35 800.5 128.35 788.25] /Border [0 0 0] "
              "/A <</S /URI /URI (a\\\\b\\(c\\))>>>>\r\n"
              "<</Type /Annot /Subtype /Link /Rect [10 20 10.1 15] /Border [0 0 0] >>\r\n]\r\n"
              "/Contents 4 0 R\r\n>>\r\nendobj\r\n\r\n");
}

TEST(Assembly, ReplacesAnExistingFileAndTellsWhenDone)
{
    pdftest::Fixture f;
    // The old file is much longer than a document of one page, so writing over it without cutting
    // it off would leave x characters at the end.
    f.writefile(QStringLiteral("old.pdf"), QByteArray(5000, 'x'));
    f.pdf().PDFConfirm(true);
    QStringList viewed;
    // A recorder takes the place of the viewer hook, so PDFView shows up as a path in the list and
    // no viewer is opened.
    printing::links.view = [&viewed](const QString &path) { viewed.append(path); };
    f.pdf().PDFView(true);
    const QByteArray bytes = f.document(QStringLiteral("old.pdf"));
    EXPECT_TRUE(bytes.startsWith("%PDF-1.3\r\n1 0 obj\r\n"));
    EXPECT_FALSE(bytes.contains("xxxxx")); // nothing of the old file is left
    // An ASSERT, because the box is read by index below; exactly one message may appear.
    ASSERT_EQ(f.boxes().size(), 1u);
    EXPECT_EQ(f.boxes()[0].text, QStringLiteral("PDF file generated."));
    EXPECT_EQ(f.boxes()[0].title, QStringLiteral("Generated PDF file - LunokPDF 1.0"));
    EXPECT_EQ(viewed, QStringList{f.path(QStringLiteral("old.pdf"))});
}

TEST(Assembly, OutOfOrderCallsAreRefused)
{
    pdftest::Fixture f;
    // Before PDFBeginDoc there is no document to end or to add a page to, and both calls are
    // refused with the same error.
    EXPECT_EQ(testenv::errorOf([&] { f.pdf().PDFEndDoc(); }), runtime::err::InvalidCall);
    EXPECT_EQ(testenv::errorOf([&] { f.pdf().PDFNewPage(); }), runtime::err::InvalidCall);
    // No file named: the first write has no stream to go to.
    EXPECT_EQ(testenv::errorOf([&] { f.pdf().PDFBeginDoc(); }), runtime::err::ObjectNotSet);
    // A second fixture, because this case needs a document that was completed: the same object may
    // not begin another one after it.
    pdftest::Fixture g;
    g.document(QStringLiteral("once.pdf"));
    EXPECT_EQ(testenv::errorOf([&] { g.pdf().PDFBeginDoc(); }), runtime::err::InvalidCall);
}

TEST(Assembly, APageWithoutItsFormatStepTakesTheLastFormat)
{
    pdftest::Fixture f;
    f.pdf().PDFFileName(f.path(QStringLiteral("noformat.pdf")));
    // Given before the document begins, the format applies to page 1. Page 2 is started without a
    // format call of its own and must take the same size.
    f.pdf().PDFFormatPage(4);
    f.pdf().PDFBeginDoc();
    // Page 1 has had no PDFEndPage, yet it still gets its stream.
    f.pdf().PDFNewPage();
    f.pdf().PDFEndDoc();
    pdftest::check(f.path(QStringLiteral("noformat.pdf")));
    const QByteArray bytes = pdftest::contents(f.path(QStringLiteral("noformat.pdf")));
    // With two pages, object 10 is the second one: 1 information, 2 to 5 the streams, 6 the font,
    // 7 the page tree, 8 the resources, 9 and 10 the pages.
    EXPECT_NE(pdftest::object(bytes, 10).indexOf("/MediaBox [ 0 0 612 1008]"), -1);
}

} // namespace
