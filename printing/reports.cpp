// The device-capability reports of the display-modes menu: the capabilities
// and the raster abilities of the screen and of the default printer, each in
// one box. The reports are English whatever the language, apart from
// message 1128.
#include "printing/reports.h"

#include "printing/printing.h"

#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/gdi/dc.h"
#include "platform/printer/printer.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/dialogs.h"

#include <functional>

namespace printing {

namespace {

// Builds the text of the capability boxes from tables of device queries and shows them. Each
// report appends to one of two shared strings, capstext or devtext, and neither report clears its
// string, so the show functions clear first: directly for the screen, through identifyprinter for
// the printer. Two helpers make the information context, hand it to a report and delete it
// afterwards, so a report must not delete or keep it. The box is shown last, also when the printer
// could not be reached, since devtext then carries the message.
struct CapsRow {
    const char *name;
    int index;
    const char *label;
};

// The order here is the order of the lines in the box. A new capability needs only a row, as
// capsreport walks the whole table.
constexpr CapsRow capsrows[] = {
    {"HORZSIZE", gdi::HORZSIZE, "Width in millimeters:"},
    {"VERTSIZE", gdi::VERTSIZE, "Height in millimeters:"},
    {"HORZRES", gdi::HORZRES, "Width in Pixels:"},
    {"VERTRES", gdi::VERTRES, "Height in raster Lines:"},
    {"BITSPIXEL", gdi::BITSPIXEL, "Color bits per Pixel:"},
    {"PLANES", gdi::PLANES, "Number of Color Planes:"},
    {"NUMBRUSHES", gdi::NUMBRUSHES, "Number of device brushes:"},
    {"NUMPENS", gdi::NUMPENS, "Number of device pens:"},
    {"NUMMARKERS", gdi::NUMMARKERS, "Number of device markers:"},
    {"NUMFONTS", gdi::NUMFONTS, "Number of device fonts:"},
    {"NUMCOLORS", gdi::NUMCOLORS, "Number of device colors:"},
    {"PDEVICESIZE", gdi::PDEVICESIZE, "Size of device structure:"},
    {"ASPECTX", gdi::ASPECTX, "Relative width of pixel:"},
    {"ASPECTY", gdi::ASPECTY, "Relative height of pixel:"},
    {"ASPECTXY", gdi::ASPECTXY, "Relative diagonal of pixel:"},
    {"LOGPIXELSX", gdi::LOGPIXELSX, "Horizontal dots per inch:"},
    {"LOGPIXELSY", gdi::LOGPIXELSY, "Vertical dots per inch:"},
    {"SIZEPALETTE", gdi::SIZEPALETTE, "Number of palette entries:"},
    {"NUMRESERVED", gdi::NUMRESERVED, "Reserved palette entries:"},
    {"COLORRES", gdi::COLORRES, "Actual color resolution:"},
};

// One ability held as a bit of a capability word, where CapsRow's index asks for a whole number of
// its own.
struct BitRow {
    long bit;
    const char *name;
    const char *label;
};

constexpr BitRow rasterrows[] = {
    {gdi::RC_BITBLT, "RC_BITBLT", "Capable of simple BitBlt:"},
    {gdi::RC_BANDING, "RC_BANDING", "Requires banding support:"},
    {gdi::RC_SCALING, "RC_SCALING", "Requires scaling support:"},
    {gdi::RC_BITMAP64, "RC_BITMAP64", "Supports bitmaps >64:"},
    {gdi::RC_GDI20_OUTPUT, "RC_GDI20_OUTPUT", "Has 2.0 output calls:"},
    {gdi::RC_DI_BITMAP, "RC_DI_BITMAP", "Supports DIB to Memory:"},
    {gdi::RC_PALETTE, "RC_PALETTE", "Supports a palette:"},
    {gdi::RC_DIBTODEV, "RC_DIBTODEV", "Supports bitmap conversion:"},
    {gdi::RC_BIGFONT, "RC_BIGFONT", "Supports fonts >64K:"},
    {gdi::RC_STRETCHBLT, "RC_STRETCHBLT", "Supports StretchBlt:"},
    {gdi::RC_FLOODFILL, "RC_FLOODFILL", "Supports FloodFill:"},
    {gdi::RC_STRETCHDIB, "RC_STRETCHDIB", "Supports StretchDIBits:"},
};

// A clipping capability: CP_RECTANGLE.
constexpr long CpRectangle = 1;

const QString nl = QStringLiteral("\r\n");

// The tables hold plain char pointers so that they can be constexpr; their text becomes a QString
// only here.
QString text(const char *latin)
{
    return QString::fromLatin1(latin);
}

// Characters 179 and 180 mark emphasis in the message box.
QString emphasis(const QString &inner)
{
    return runtime::cp1252::decodeByte(179) + inner + runtime::cp1252::decodeByte(180);
}

// Tests a flag within a combined word: for value 9, bit 8 gives Yes and bit 2 gives No.
QString yesno(long value, long bit)
{
    return (value & bit) != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The version is written in base 16 with capital letters, so a value of 16394 reads 400A.
QString driverversionline(long dc)
{
    return nl + QStringLiteral("Driver Version : ")
           + QString::number(gdi::GetDeviceCaps(dc, gdi::DRIVERVERSION), 16).toUpper();
}

QString bitline(long value, long bit, const char *name, const char *label)
{
    return nl + QStringLiteral("     ") + text(name) + text(label) + yesno(value, bit);
}

void showbox(const QString &body, const QString &title)
{
    messages::msgbox(0, body, ui::vbInformation, title);
}

QString screentitle()
{
    return QStringLiteral("Ecran/Screen");
}

QString printertitle()
{
    return QStringLiteral("Imprimante/Printer");
}

// The default printer named in the profile, its identification lines added
// to devtext and its information context made (0 when it cannot be). False
// when the profile holds fewer than two commas: there is then no printer to
// report on, which devtext says in emphasis.
bool identifyprinter(long &dc)
{
    // Both strings are emptied before anything can fail, so a box never repeats lines of an
    // earlier report.
    reports.devtext.clear();
    reports.capstext.clear();
    QString buffer(128, u' ');
    const long length = printer::GetProfileString(QStringLiteral("windows"), QStringLiteral("device"), QString(),
                                                  buffer, 64);
    // The buffer starts as 128 blanks; cutting it to the returned length keeps that padding out of
    // the port.
    const QString value = buffer.left(int(length));
    // The entry reads name,driver,port. With "Laser,drv,LPT1:" the commas stand at 5 and 9: the
    // name is the first 5 characters, the driver the 3 from position 6, the port everything from
    // 10. A further comma would stay in the port.
    const qsizetype first = value.indexOf(u',');
    const qsizetype second = first < 0 ? -1 : value.indexOf(u',', first + 1);
    if (second < 0) {
        reports.devtext += emphasis(messages::msgtext(1128));
        return false;
    }
    const QString name = value.left(first);
    const QString driver = value.mid(first + 1, second - first - 1);
    const QString port = value.mid(second + 1);
    reports.devtext += nl + QStringLiteral("Printer = ") + name + nl + QStringLiteral("Driver = ") + driver + nl
                       + QStringLiteral("Port = ") + port;
    // The profile's order is name then driver, but the call takes the driver first.
    dc = gdi::CreateIC(driver, name, port);
    return true;
}

// A report on an information context of the display.
void displayreport(const std::function<std::int16_t(long &dc)> &report)
{
    long dc = gdi::CreateIC(QStringLiteral("DISPLAY"), QString(), QString());
    report(dc);
    gdi::DeleteDC(dc);
}

// The default printer's identification, then what report adds from its
// information context, or message 1128 in emphasis when none can be made.
void printerreport(const std::function<void(long &dc)> &report)
{
    // Zero until identifyprinter succeeds in making a context; the early returns below therefore
    // have nothing to delete.
    long dc = 0;
    if (!identifyprinter(dc))
        return;
    if (dc == 0) {
        reports.devtext += emphasis(messages::msgtext(1128));
        return;
    }
    report(dc);
    gdi::DeleteDC(dc);
}

} // namespace

// Appends to capstext and leaves devtext alone, which lets showprncaps put the identification in
// front. The callers here ignore the result.
std::int16_t capsreport(long &dc)
{
    for (const CapsRow &row : capsrows)
        reports.capstext += nl + QLatin1Char('(') + text(row.name) + QStringLiteral(")  ") + text(row.label)
                            + QString::number(gdi::GetDeviceCaps(dc, row.index));
    return 1;
}

// Appends to devtext, so on the printer its lines follow the identification already there.
std::int16_t otherreport(long &dc)
{
    reports.devtext += driverversionline(dc);
    if ((gdi::GetDeviceCaps(dc, gdi::TECHNOLOGY) & gdi::DT_RASPRINTER) != 0)
        reports.devtext += nl + QStringLiteral("Technology: DT_RASPRINTER Raster Printer");
    reports.devtext += emphasis(QStringLiteral("CLIPCAPS (Clipping Capabilities)")) + QStringLiteral("  ");
    reports.devtext += bitline(gdi::GetDeviceCaps(dc, gdi::CLIPCAPS), CpRectangle, "CP_RECTANGLE",
                               "Can Clip To Rectangle:");
    reports.devtext += emphasis(QStringLiteral("RASTERCAPS (Raster Capabilities)")) + QStringLiteral("  ");
    // Read once, as all the rows below test bits of this same word.
    const long raster = gdi::GetDeviceCaps(dc, gdi::RASTERCAPS);
    for (const BitRow &row : rasterrows)
        reports.devtext += bitline(raster, row.bit, row.name, row.label);
    return 1;
}

void showscrcaps()
{
    reports.capstext.clear();
    displayreport(capsreport);
    showbox(reports.capstext, screentitle());
}

// The driver version goes to devtext and the capabilities to capstext. Each capability line begins
// with its own line break, so the nl between the two strings leaves an empty line. Without a
// printer capstext is empty and only the message shows.
void showprncaps()
{
    printerreport([](long &dc) {
        reports.devtext += driverversionline(dc);
        capsreport(dc);
    });
    showbox(reports.devtext + nl + reports.capstext, printertitle());
}

void showscrother()
{
    // capstext needs no clearing, as otherreport does not write to it.
    reports.devtext.clear();
    displayreport(otherreport);
    showbox(reports.devtext, screentitle());
}

void showprnother()
{
    // The report's number is discarded, since printerreport takes a function returning nothing.
    printerreport(otherreport);
    showbox(reports.devtext, printertitle());
}

} // namespace printing
