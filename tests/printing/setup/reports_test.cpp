// The device reports of the display-modes menu, compared line by line for
// the offscreen screen (1024 x 768 at 96 dpi) and the PDF printer (A4 at 600
// dpi, its printable area inside the margins), and the default printer's identification from the profile.
#include "fixture.h"

#include "messages/msgtext.h"

namespace printtest {
namespace {

using ui::Script;

// Adds the profile clean-up and the box-reading helpers that the report tests share. A test runs a
// printing command through run, which queues the answer that closes its box, then reads the box
// back from the script's record with boxlines.
class Reports : public PrintSetup {
protected:
    // The profile entry is not among the state PrintSetup::reset restores, so a value written by
    // setprofile is emptied here; otherwise the next test would start with this test's default
    // printer.
    void TearDown() override
    {
        printer::WriteProfileString(QStringLiteral("windows"), QStringLiteral("device"), QString());
        PrintSetup::TearDown();
    }
    // The one box's lines, after the empty line every report starts with.
    static QStringList boxlines(const QString &title)
    {
        // EXPECT lets the function go on after a failure, hence the separate test for an empty
        // record: back() on an empty container is undefined.
        EXPECT_EQ(Script::instance().answered().size(), 1u);
        if (Script::instance().answered().empty())
            return {};
        const ui::Script::Answered &box = Script::instance().answered().back();
        EXPECT_EQ(box.caption, title);
        QStringList lines = box.text.split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.value(0).isEmpty());
        // split gives at least one element even for an empty text, so there is a first line to
        // remove. A line break at the very end of the text likewise leaves one last empty string
        // in the result.
        lines.removeFirst();
        return lines;
    }
    // The answer has to be queued before the command runs, because the box opens and is answered
    // inside that call.
    static void run(void (*command)())
    {
        answer(QStringLiteral("box ok"));
        command();
    }
    // The reports leave these two marks in the box's text around a highlighted part, and put no
    // line break before it, so expected lines carry them in the middle or at the end.
    static QString emphasis(const QString &text) { return QChar(0xB3) + text + QChar(0xB4); }
    static void setprofile(const QString &value)
    {
        printer::WriteProfileString(QStringLiteral("windows"), QStringLiteral("device"), value);
    }
};

// The list is compared by position, so the order counts as much as the values. The sizes follow
// from pixels and resolution: 1024 x 25.4 / 96 = 270.9, shown as 271, and 768 x 25.4 / 96 = 203.2,
// shown as 203. The diagonal of 36 by 36 is 50.9, shown as 51.
const QStringList screencaps = {
    "(HORZSIZE)  Width in millimeters:271",   "(VERTSIZE)  Height in millimeters:203",
    "(HORZRES)  Width in Pixels:1024",        "(VERTRES)  Height in raster Lines:768",
    "(BITSPIXEL)  Color bits per Pixel:32",   "(PLANES)  Number of Color Planes:1",
    "(NUMBRUSHES)  Number of device brushes:-1", "(NUMPENS)  Number of device pens:-1",
    "(NUMMARKERS)  Number of device markers:0", "(NUMFONTS)  Number of device fonts:0",
    "(NUMCOLORS)  Number of device colors:-1", "(PDEVICESIZE)  Size of device structure:0",
    "(ASPECTX)  Relative width of pixel:36",  "(ASPECTY)  Relative height of pixel:36",
    "(ASPECTXY)  Relative diagonal of pixel:51", "(LOGPIXELSX)  Horizontal dots per inch:96",
    "(LOGPIXELSY)  Vertical dots per inch:96", "(SIZEPALETTE)  Number of palette entries:0",
    "(NUMRESERVED)  Reserved palette entries:20", "(COLORRES)  Actual color resolution:24",
};

TEST_F(Reports, ScreenCapabilities)
{
    run(printing::showscrcaps);
    EXPECT_EQ(boxlines(QStringLiteral("Ecran/Screen")), screencaps);
}

TEST_F(Reports, ScreenRasterCapabilities)
{
    run(printing::showscrother);
    // Each highlighted heading ends the line before it, followed by two spaces, instead of
    // starting its own line. That gives one version line, one clipping line and twelve raster
    // lines; the printer's raster test counts on the same one and twelve.
    const QStringList expected = {
        "Driver Version : 4000" + emphasis("CLIPCAPS (Clipping Capabilities)") + "  ",
        "     CP_RECTANGLECan Clip To Rectangle:Yes" + emphasis("RASTERCAPS (Raster Capabilities)") + "  ",
        "     RC_BITBLTCapable of simple BitBlt:Yes",
        "     RC_BANDINGRequires banding support:No",
        "     RC_SCALINGRequires scaling support:No",
        "     RC_BITMAP64Supports bitmaps >64:Yes",
        "     RC_GDI20_OUTPUTHas 2.0 output calls:Yes",
        "     RC_DI_BITMAPSupports DIB to Memory:Yes",
        "     RC_PALETTESupports a palette:No",
        "     RC_DIBTODEVSupports bitmap conversion:Yes",
        "     RC_BIGFONTSupports fonts >64K:Yes",
        "     RC_STRETCHBLTSupports StretchBlt:Yes",
        "     RC_FLOODFILLSupports FloodFill:Yes",
        "     RC_STRETCHDIBSupports StretchDIBits:Yes",
    };
    EXPECT_EQ(boxlines(QStringLiteral("Ecran/Screen")), expected);
}

TEST_F(Reports, PrinterCapabilities)
{
    // The profile value is read as name, driver and port separated by commas; the three parts come
    // back as the first three lines of the report.
    setprofile(printer::pdfPrinterName() + ",winspool,FILE:");
    run(printing::showprncaps);
    const QStringList lines = boxlines(QStringLiteral("Imprimante/Printer"));
    const QStringList head = {"Printer = Quorel PDF", "Driver = winspool", "Port = FILE:", "Driver Version : 4000"};
    EXPECT_EQ(lines.mid(0, 4), head);
    // The printable area gives 4792 x 25.4 / 600 = 202.9 mm, shown as 203, and 6851 x 25.4 / 600 =
    // 290.0 mm. The diagonal of 600 by 600 is 848.5, shown as 849.
    const QStringList caps = {
        "(HORZSIZE)  Width in millimeters:203",   "(VERTSIZE)  Height in millimeters:290",
        "(HORZRES)  Width in Pixels:4792",        "(VERTRES)  Height in raster Lines:6851",
        "(BITSPIXEL)  Color bits per Pixel:24",   "(PLANES)  Number of Color Planes:1",
        "(NUMBRUSHES)  Number of device brushes:-1", "(NUMPENS)  Number of device pens:-1",
        "(NUMMARKERS)  Number of device markers:0", "(NUMFONTS)  Number of device fonts:0",
        "(NUMCOLORS)  Number of device colors:-1", "(PDEVICESIZE)  Size of device structure:0",
        "(ASPECTX)  Relative width of pixel:600", "(ASPECTY)  Relative height of pixel:600",
        "(ASPECTXY)  Relative diagonal of pixel:849", "(LOGPIXELSX)  Horizontal dots per inch:600",
        "(LOGPIXELSY)  Vertical dots per inch:600", "(SIZEPALETTE)  Number of palette entries:0",
        "(NUMRESERVED)  Reserved palette entries:20", "(COLORRES)  Actual color resolution:24",
    };
    // The identification and the capabilities are joined by one empty line.
    EXPECT_EQ(lines.mid(4, 1), QStringList{""});
    // mid(5) runs to the end of the list, so a surplus line after the last capability fails the
    // comparison too.
    EXPECT_EQ(lines.mid(5), caps);
}

TEST_F(Reports, PrinterRasterCapabilitiesOfTheDefaultPrinter)
{
    // No profile is set here, so the expected names are taken from defaultPrinter rather than
    // written out.
    run(printing::showprnother);
    const printer::PrinterInfo info = printer::defaultPrinter();
    const QStringList lines = boxlines(QStringLiteral("Imprimante/Printer"));
    // An ASSERT, since the indexed reads below would go out of range on a shorter report.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "Printer = " + info.DeviceName);
    EXPECT_EQ(lines[1], "Driver = " + info.DriverName);
    EXPECT_EQ(lines[2], "Port = " + info.Port);
    EXPECT_EQ(lines[3], "Driver Version : 4000");
    EXPECT_EQ(lines[4], "Technology: DT_RASPRINTER Raster Printer" + emphasis("CLIPCAPS (Clipping Capabilities)") + "  ");
    // Five identification and technology lines, one clipping line and twelve raster lines, 18 in
    // all.
    EXPECT_EQ(lines.size(), 5 + 1 + 12);
    EXPECT_FALSE(lines.join("").contains(messages::msgtext(1128)));
}

TEST_F(Reports, ExtraCommasStayInThePortAndAnUnknownPrinterIsUnavailable)
{
    // The first two commas alone separate: the name is Nowhere, the driver is drv, and the port
    // keeps the rest, LPT1:,a,b.
    setprofile("Nowhere,drv,LPT1:,a,b");
    for (void (*command)() : {printing::showprncaps, printing::showprnother}) {
        // boxlines expects a single answered box, so the record of the previous command is cleared
        // first.
        Script::instance().reset();
        run(command);
        const QStringList expected = {"Printer = Nowhere", "Driver = drv",
                                      "Port = LPT1:,a,b" + emphasis(messages::msgtext(1128))};
        QStringList lines = boxlines(QStringLiteral("Imprimante/Printer"));
        if (command == printing::showprncaps) {
            // The capability lines that follow are none.
            EXPECT_EQ(lines.takeLast(), "");
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Reports, AProfileWithoutTwoCommasShowsOnlyThatNothingIsAvailable)
{
    // One value has no comma and the other has one; both fall short of the two that a name, driver
    // and port need.
    for (const char *value : {"nocomma", "name,driver"}) {
        SCOPED_TRACE(value);
        setprofile(QString::fromLatin1(value));
        Script::instance().reset();
        run(printing::showprnother);
        ASSERT_EQ(Script::instance().answered().size(), 1u);
        // The whole text is compared, not boxlines' result, because this box has no empty first
        // line to strip.
        EXPECT_EQ(Script::instance().answered().back().text, emphasis(messages::msgtext(1128)));
    }
}

TEST_F(Reports, ScreenReportsNeverSay1128)
{
    // The same value makes a printer report show message 1128, so its absence below shows that the
    // screen reports do not depend on the profile.
    setprofile("nocomma");
    for (void (*command)() : {printing::showscrcaps, printing::showscrother}) {
        Script::instance().reset();
        run(command);
        ASSERT_EQ(Script::instance().answered().size(), 1u);
        EXPECT_FALSE(Script::instance().answered().back().text.contains(messages::msgtext(1128)));
    }
}

TEST_F(Reports, TheProfileValueIsCutToItsBuffer)
{
    setprofile(QString(80, u'x'));
    QString buffer(128, u' ');
    // With a size of 64, at most 63 characters are copied and the count returned is 63, although
    // the value has 80 and the buffer could hold 128.
    EXPECT_EQ(printer::GetProfileString("windows", "device", "", buffer, 64), 63);
    // The 64th position still holds the space the buffer was filled with.
    EXPECT_EQ(buffer.left(64), QString(63, u'x') + u' ');
    // An entry that does not exist gives the default, and the count is the default's length: 4 for
    // "none".
    EXPECT_EQ(printer::GetProfileString("windows", "other", "none", buffer, 64), 4);
}

} // namespace
} // namespace printtest
