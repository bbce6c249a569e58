/*
 * Renders Julia and Mandelbrot pictures into numbered model files, colours their pixels and runs
 * the two dialogs that gather settings. Each dialog entry fills a window local to the call, shows
 * it modally, copies the answers out and unloads it. memobmp drives the render: fracpoint gives
 * the point, pixelcolour iterates it through the calc component and passes the count to mandelcol
 * or juliacol, and the picture is stored before its parameter text. Colours travel as one integer
 * with red in the lowest byte. wpalcol works the other way, collecting the distinct colours of a
 * stored picture.
 */
#include "platform/companion/fractals.h"

#include "platform/calc/calc.h"
#include "platform/companion/bmc.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/events.h"
#include "platform/ui/onscreen.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLocale>

#include <cmath>
#include <map>

namespace companion {

namespace {

// A number typed in a dialog box: "." or "," as separator.
bool readnumber(const QString &text, double &value)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (ok && std::isfinite(v))
        value = v;
    return ok && std::isfinite(v);
}

// Writes up to 15 significant digits with a point whatever the locale, so readnumber can read back
// what setup put in a box.
QString shown(double v)
{
    return QString::number(v, 'g', 15);
}

// Packs red into the lowest byte, then green, then blue: rgb(1, 2, 3) is 0x030201. QRgb keeps red
// and blue the other way round, so memobmp has to unpack the bytes.
std::int32_t rgb(int red, int green, int blue)
{
    return std::int32_t(red & 255) | std::int32_t(green & 255) << 8 | std::int32_t(blue & 255) << 16;
}

// The scale both colour functions share: a blend through blue, green and
// red as r climbs, or a grey scale.
std::int32_t scale(std::int16_t limit, int r, std::int16_t flag)
{
    const int top = limit > 0 ? limit : 1;
    // At limit 100 and r 50, level is 50 * 255 / 100 = 127: grey gives (127, 127, 127), colour
    // gives (350 % 256, 690 % 256, 255 - 127) = (94, 178, 128). Red and green wrap round as r
    // climbs, while blue only falls. The clamp holds level within a byte when r lies outside
    // 0..limit.
    const int level = std::clamp(r * 255 / top, 0, 255);
    if (flag == 1)
        return rgb(level, level, level);
    return rgb((r * 7) % 256, (r * 13 + 40) % 256, 255 - level);
}

} // namespace

// --- the view dialog -----------------------------------------------------------

FractalViewWindow::FractalViewWindow() : ui::Form(QStringLiteral("fboxf"))
{
    setWidth(6600);
    setHeight(4600);
    Option1.Move(240, 160, 2800, 330);
    Option2.Move(3200, 160, 2800, 330);
    Label1.Move(240, 600, 6000, 300);
    int left = 240;
    for (ui::TextBox *box : {&Text1, &Text2, &Text3, &Text4}) {
        box->Move(left, 920, 1400, 330);
        left += 1520;
    }
    Label2.Move(240, 1400, 6000, 300);
    Text5.Move(240, 1720, 2800, 330);
    Text6.Move(3200, 1720, 2800, 330);
    Label3.Move(240, 2200, 2800, 300);
    Text7.Move(3200, 2200, 1400, 330);
    Label4.Move(240, 2700, 6000, 330);
    commande1.Move(240, 3300, 1800, 420);
    commande2.Move(2300, 3300, 1800, 420);
    commande3.Move(4360, 3300, 1800, 420);
    commande1.setDefault(true);
    // OK and the default-window button both go through confirm, so the boxes must hold valid
    // entries for either; Cancel skips the checks. The captured this ties the handlers to this
    // very object.
    commande1.Click = [this] { confirm(1); };
    commande2.Click = [this] { confirm(2); };
    commande3.Click = [this] {
        result_ = 0;
        Hide();
    };
}

void FractalViewWindow::setup(bool french, double refx, double refy, double x1, double x2, double y1,
                              double y2, std::int16_t iter)
{
    french_ = french;
    setCaption(french ? QStringLiteral("Ensembles de Julia et de Mandelbrot") : QStringLiteral("Julia and Mandelbrot sets"));
    Option1.setCaption(QStringLiteral("Mandelbrot"));
    Option2.setCaption(QStringLiteral("Julia"));
    Label1.setCaption(french ? QStringLiteral("fenêtre : x1, x2, y1, y2") : QStringLiteral("window: x1, x2, y1, y2"));
    Label2.setCaption(french ? QStringLiteral("constante de Julia : réel, imaginaire")
                             : QStringLiteral("Julia constant: real, imaginary"));
    Label3.setCaption(french ? QStringLiteral("itérations") : QStringLiteral("iterations"));
    commande1.setCaption(QStringLiteral("OK"));
    commande2.setCaption(french ? QStringLiteral("fenêtre par défaut") : QStringLiteral("default window"));
    commande3.setCaption(french ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
    Text1.setText(shown(x1));
    Text2.setText(shown(x2));
    Text3.setText(shown(y1));
    Text4.setText(shown(y2));
    Text5.setText(shown(refx));
    Text6.setText(shown(refy));
    // A count of 0 or less leaves the box empty, which confirm reads back as 0.
    Text7.setText(iter > 0 ? QString::number(iter) : QString());
    Label4.setCaption(QString());
}

// Gathers the entries in locals and stores them in the members only once all checks have passed. A
// refusal leaves the window open with the reason in Label4 and the members untouched.
void FractalViewWindow::confirm(std::int16_t result)
{
    FracParams p{};
    p[0] = Option1.Value() ? 0 : Option2.Value() ? 1 : -1;
    // Box k fills p[k + 1], so this order is the layout that fboxf hands out: the window in 1 to
    // 4, the Julia constant in 5 and 6. Slot 7 stays 0.
    ui::TextBox *boxes[6] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (int k = 0; k < 6; ++k) {
        if (!readnumber(boxes[k]->Text(), p[std::size_t(k) + 1])) {
            Label4.setCaption((french_ ? QStringLiteral("valeur non numérique : ") : QStringLiteral("not a number: "))
                              + boxes[k]->Text());
            return;
        }
    }
    const QString typed = Text7.Text().trimmed();
    // An empty box is valid and means 0. Otherwise toInt refuses "12.5", and the range test keeps
    // the cast to 16 bits exact: 32767 passes, 32768 is refused.
    bool ok = typed.isEmpty();
    const int iter = ok ? 0 : typed.toInt(&ok);
    if (!ok || iter < 0 || iter > 32767) {
        Label4.setCaption((french_ ? QStringLiteral("itérations de 1 à 32767 : ") : QStringLiteral("iterations 1 to 32767: "))
                          + typed);
        return;
    }
    params_ = p;
    iter_ = std::int16_t(iter);
    result_ = result;
    Hide();
}

std::int16_t fboxf(std::int16_t langcode, std::int16_t, std::int16_t, std::int16_t, double refx, double refy,
                   double x1, double x2, double y1, double y2, FracParams &params, std::int16_t &iter)
{
    FractalViewWindow window;
    window.Load();
    window.setup(langcode == 'F', refx, refy, x1, x2, y1, y2, iter);
    window.Show(ui::vbModal);
    const std::int16_t result = window.result();
    // After a cancel, params and iter keep the caller's values. After a confirmation slots 0 to 6
    // are replaced, and iter becomes 0 when its box was empty.
    if (result != 0) {
        params[0] = window.params()[0];
        for (std::size_t k = 1; k <= 6; ++k)
            params[k] = window.params()[k];
        iter = window.iter();
    }
    window.Unload();
    return result;
}

// --- the options dialog ------------------------------------------------------------

namespace {

// Each number serves both as the index of a Check1 element and as the slot in FracSlots. The gap 5
// to 7 holds the numeric slots, which have no tick.
constexpr int TickSlots[] = {0, 1, 2, 3, 4, 8, 9, 10};

QString tickcaption(int slot, bool french)
{
    switch (slot) {
    case 0: return french ? QStringLiteral("reproduire le modèle numéro") : QStringLiteral("reproduce the model number");
    case 1: return french ? QStringLiteral("affichage par bitmap") : QStringLiteral("display by bitmap");
    case 2: return french ? QStringLiteral("échelle de gris") : QStringLiteral("grey scale");
    case 3: return french ? QStringLiteral("afficher l'image en mémoire") : QStringLiteral("show the image in memory");
    case 4: return french ? QStringLiteral("lissage") : QStringLiteral("smoothing");
    case 8: return french ? QStringLiteral("contours") : QStringLiteral("outlines");
    case 9: return french ? QStringLiteral("cadre de zoom coloré") : QStringLiteral("coloured zoom frame");
    // Slot 10 is served by the default, so a slot added to TickSlots needs its own case or it
    // would show this caption.
    default: return french ? QStringLiteral("lire la palette du modèle") : QStringLiteral("read the model's palette");
    }
}

} // namespace

FractalOptionsWindow::FractalOptionsWindow() : ui::Form(QStringLiteral("rboxr"))
{
    ui::centreonshow(*this);
    setWidth(6600);
    setHeight(5400);
    // Eight ticks 390 apart bring top from 160 to 3280. The button then sits at 4520 and ends at
    // 4940, within the form's height of 5400; a further tick moves all that follows down by 390.
    int top = 160;
    for (int slot : TickSlots) {
        Check1.add(slot).Move(240, top, 6000, 330);
        top += 390;
    }
    Label1.Move(240, top + 40, 3000, 300);
    Text1.Move(3400, top, 1400, 330);
    Label3.Move(240, top + 430, 3000, 300);
    Text3.Move(3400, top + 390, 1400, 330);
    Label2.Move(240, top + 820, 6000, 300);
    commande1.Move(2400, top + 1240, 1800, 420);
    commande1.setDefault(true);
    commande1.Click = [this] { Hide(); };
}

void FractalOptionsWindow::setup(bool french, const FracSlots &values)
{
    setCaption(french ? QStringLiteral("Options Julia/Mandelbrot") : QStringLiteral("Julia/Mandelbrot options"));
    for (int slot : TickSlots) {
        Check1(slot).setCaption(tickcaption(slot, french));
        Check1(slot).setValue(values[std::size_t(slot)] != 0 ? 1 : 0);
    }
    Label1.setCaption(french ? QStringLiteral("itérations") : QStringLiteral("iterations"));
    Text1.setText(QString::number(values[5]));
    Label3.setCaption(french ? QStringLiteral("numéro du modèle") : QStringLiteral("model number"));
    Text3.setText(QString::number(values[7]));
    // The count of models has no editable control, so it is kept here for values() to return
    // unchanged in slot 6.
    models_ = values[6];
    Label2.setCaption((french ? QStringLiteral("modèles complets : ") : QStringLiteral("complete models: "))
                      + QString::number(models_));
    commande1.setCaption(QStringLiteral("OK"));
}

FracSlots FractalOptionsWindow::values() const
{
    FracSlots s{};
    // The cast is there only to reach the element from a const method; the tick is read and not
    // changed.
    for (int slot : TickSlots)
        s[std::size_t(slot)] = std::int16_t(const_cast<FractalOptionsWindow *>(this)->Check1(slot).Value() != 0 ? 1 : 0);
    // A box that holds no whole number gives 0, as an empty one.
    const auto whole = [](const QString &text) {
        bool ok = false;
        // A number that fits an int but not 16 bits is clamped, so 40000 gives 32767; one too
        // large even for an int fails in toInt and gives 0.
        const int v = text.trimmed().toInt(&ok);
        return std::int16_t(ok ? std::clamp(v, -32768, 32767) : 0);
    };
    s[5] = whole(Text1.Text());
    s[6] = models_;
    s[7] = whole(Text3.Text());
    return s;
}

std::int16_t rboxr(std::int16_t langcode, std::int16_t, FracSlots &values)
{
    FractalOptionsWindow window;
    window.Load();
    window.setup(langcode == 'F', values);
    window.Show(ui::vbModal);
    // This window has no Cancel, so the caller's slots are replaced however it was closed. The
    // controls are read before Unload.
    values = window.values();
    window.Unload();
    return 1;
}

// --- the colours and the renderer ------------------------------------------------------

std::int32_t mandelcol(std::int16_t limit, std::int16_t, std::int16_t, std::int16_t r, float, float, float, float,
                       std::int32_t, std::int32_t, std::int16_t flag, std::int16_t)
{
    return r >= limit ? 0 : scale(limit, r, flag);
}

std::int32_t juliacol(std::int16_t limit, std::int16_t, std::int16_t, std::int16_t r, float s, float, float, float,
                      float, std::int32_t, std::int32_t, std::int16_t flag, std::int16_t)
{
    if (r < limit)
        return scale(limit, r, flag);
    // Inside the set the shade follows where the orbit ended.
    const int level = std::clamp(int(std::lround(double(s) * 127.0)), 0, 255);
    // The minus sign marks a pixel inside the set, except where the shade is 0, which has no sign.
    // pixelcolour takes the absolute value before the bytes are used.
    return -(flag == 1 ? rgb(level, level, level) : rgb(level / 4, level / 2, level));
}

std::int16_t askpdu(std::int32_t, std::int32_t)
{
    return 1;
}

// Together with modelcolour2 this tells three cases apart: code 1 stores 0 and 0, code 2 stores 1
// and 1, and another code stores 1 and 0.
std::int16_t modelcolour1(std::int16_t colcode)
{
    return colcode == 1 ? 0 : 1;
}

std::int32_t modelcolour2(std::int16_t colcode)
{
    return colcode == 2 ? 1 : 0;
}

namespace {

// The colour of one pixel exactly as the pixel loop stores it on a fresh
// table: a Mandelbrot pixel that is neither escaped nor at the limit stays 0.
std::int32_t pixelcolour(std::int16_t iter, std::int16_t kind, double x, double y, double cre, double cim,
                         std::int16_t width, std::int16_t height, const float (&bounds)[4], std::int32_t i,
                         std::int32_t j, std::int16_t flag)
{
    float s = 0;
    std::int16_t n = 0;
    calc::CalcComponent &cc = calc::calcobj();
    if (kind == 0) {
        // For Mandelbrot the pixel's point is the first pair of arguments and the second is zero;
        // for Julia, below, the constant comes first and the point second. Swapping the pairs
        // would draw the other kind of set.
        const std::int16_t r = cc.fractaliter(iter, x, y, 0, 0, s, n);
        if (r >= 998 || (n == 0 && r != iter))
            return 0;
        return mandelcol(iter, width, height, r, bounds[0], bounds[1], bounds[2], bounds[3], i, j, flag, 0);
    }
    const std::int16_t r = cc.fractaliter(iter, cre, cim, x, y, s, n);
    if (r >= 998)
        return 0;
    return std::abs(juliacol(iter, width, height, r, s, bounds[0], bounds[1], bounds[2], bounds[3], i, j, flag, 0));
}

bool writeparams(const QString &path, double x1, double x2, double y1, double y2, double refx, double refy,
                 std::int16_t iter, std::int16_t colcode)
{
    // Lines end in CR LF, and the numbers go through shown, so they carry up to 15 digits and a
    // point as separator: an x1 of -2.5 is stored as "x1=-2.5".
    const QString line = QStringLiteral("%1=%2\r\n");
    QString text;
    text += line.arg(QStringLiteral("x1"), shown(x1)) + line.arg(QStringLiteral("x2"), shown(x2));
    text += line.arg(QStringLiteral("y1"), shown(y1)) + line.arg(QStringLiteral("y2"), shown(y2));
    text += line.arg(QStringLiteral("refx"), shown(refx)) + line.arg(QStringLiteral("refy"), shown(refy));
    text += line.arg(QStringLiteral("iter"), QString::number(iter));
    text += line.arg(QStringLiteral("col1"), QString::number(modelcolour1(colcode)));
    text += line.arg(QStringLiteral("col2"), QString::number(modelcolour2(colcode)));
    return files::writewholefile(files::mapPath(path), text.toLatin1());
}

} // namespace

std::int16_t memobmp(std::int16_t width, std::int16_t height, std::int16_t iter, std::int16_t, std::int16_t num,
                     std::int16_t kind, double xmin, double xmax, double ymin, double ymax, double cre, double cim,
                     std::int16_t, std::int16_t, std::int16_t, std::int16_t colcode, std::int16_t,
                     std::int16_t colmode, const ModelTarget &target)
{
    // The picture has one more pixel each way than width and height, hence >= here: the largest
    // side that passes is BmcMaxSide itself. Zero is allowed, since fracpoint handles n = 0, and
    // gives a single row or column.
    if (width < 0 || height < 0 || width >= BmcMaxSide || height >= BmcMaxSide || iter <= 0 || num < 0
        || target.folder.isEmpty())
        return 10;
    // A Mandelbrot set has no constant, so the parameter text stores refx and refy as 0 whatever
    // the caller passed.
    if (kind == 0)
        cre = cim = 0;
    // These rounded bounds go only to the colour functions, which ignore them; the points are
    // computed from the doubles.
    const float bounds[4] = {float(xmin), float(xmax), float(ymin), float(ymax)};
    const std::int16_t flag = colmode == 2 ? 1 : 0;
    QImage image(width + 1, height + 1, QImage::Format_RGB32);
    // Rows are written straight into the picture's memory: one pixel call
    // per pixel would cost a third of the render. Row j holds the window's
    // row j as the pixel table does, first row first: the plot mirrors the
    // picture as its axes require, the same way it paints the pixel table.
    QRgb *const bits = reinterpret_cast<QRgb *>(image.bits());
    // The row step counts in pixels, because bits is a QRgb pointer while bytesPerLine is in
    // bytes.
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QElapsedTimer clock;
    clock.start();
    for (std::int32_t i = 0; i <= width; ++i) {
        // A long render lets the windows repaint, a few times a second only.
        if (clock.elapsed() >= 100) {
            // Event handlers may run here in the middle of a render. target is held by reference
            // and read again after the loop, so a handler must not change or destroy it.
            runtime::DoEvents();
            clock.restart();
        }
        const double x = fracpoint(xmin, xmax, i, width);
        for (std::int32_t j = 0; j <= height; ++j) {
            const double y = fracpoint(ymin, ymax, j, height);
            const std::int32_t c = pixelcolour(iter, kind, x, y, cre, cim, width, height, bounds, i, j, flag);
            bits[j * stride + i] = qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
        }
    }
    // Folder C:\work, number 7 and extension .png give C:\work\mdl7.png and C:\work\mdl7.txt. The
    // path stays in Windows form here and is mapped where QImage or writeparams uses it.
    const QString base = target.folder + QStringLiteral("\\mdl") + QString::number(num);
    const QString ext = target.ext.isEmpty() ? QStringLiteral(".bmc") : target.ext;
    bool written = false;
    if (ext.compare(QStringLiteral(".bmc"), Qt::CaseInsensitive) == 0)
        written = writeBmcFile(base + ext, image);
    else
        written = image.save(files::mapPath(base + ext), ext.mid(1).toUpper().toLatin1().constData());
    // The parameter text is written only after the picture has been stored. If the text then
    // fails, the picture stays on disk although the result is 11.
    if (!written || !writeparams(base + QStringLiteral(".txt"), xmin, xmax, ymin, ymax, cre, cim, iter, colcode))
        return 11;
    return 1;
}

std::int16_t wpalcol(const QString &path, std::array<std::int16_t, 256> &red, std::array<std::int16_t, 256> &green,
                     std::array<std::int16_t, 256> &blue, std::int16_t &count, std::int16_t)
{
    // The library's own format is tried first, then whatever QImage can load.
    std::optional<QImage> image = readBmcFile(path);
    if (!image) {
        QImage other;
        if (!other.load(files::mapPath(path)))
            return 1;
        image = other;
    }
    std::map<QRgb, int> seen;
    std::array<std::int16_t, 256> r{}, g{}, b{};
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            // The top byte is masked off, so pixels that differ only in alpha count as one colour.
            const QRgb c = image->pixel(x, y) & 0xFFFFFF;
            if (seen.count(c))
                continue;
            // Tested only for a colour not met before: a picture of exactly 256 colours passes,
            // and the 257th ends the read.
            if (seen.size() == 256)
                return 1;
            const std::size_t k = seen.size();
            seen[c] = int(k);
            r[k] = std::int16_t(qRed(c)), g[k] = std::int16_t(qGreen(c)), b[k] = std::int16_t(qBlue(c));
        }
    }
    // The arrays are filled locally and copied at the end, so a failed read leaves the caller's
    // palette as it was. Entries from count up are 0.
    red = r, green = g, blue = b;
    count = std::int16_t(seen.size());
    return 0;
}

} // namespace companion
