// The numbered model files of the work folder: their counts, the tidying
// that keeps the numbering dense, the choice of the next number and the
// preparation of a model's display.
#include "generated/models.h"

#include "generated/fractals.h"
#include "dataset/dataset.h"
#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/faults.h"
#include "messages/messages.h"
#include "platform/companion/fractals.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/ui/dialogs.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/folders.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "shell/state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace generated {

using messages::msgtext;
using plot::curves::cv;
using plot::frame::pf;

namespace {

// The highest model number the tables hold; arrays of entries have one slot more, because
// numbering starts at 0.
constexpr int MaxModel = 100;

QString modelpath(int n, const QString &ext)
{
    return shell::shell.tempdir + QStringLiteral("\\mdl") + QString::number(n) + ext;
}

// QFile::rename does not overwrite: an existing target makes this false and leaves both files as
// they were.
bool rename(const QString &from, const QString &to)
{
    return QFile::rename(files::mapPath(from), files::mapPath(to));
}

// Compares whole list items, with case, so a picture is found only when spelled exactly as
// modelpath built it for nextmodel to append. Skipping empty parts drops the one before the
// leading ";".
bool inuse(const QString &picture)
{
    return fr.modelinuse.split(u';', Qt::SkipEmptyParts).contains(picture);
}

// What one number of the folder holds.
struct Entry {
    QString picture;    // the picture kept, empty when none
    bool flagged = false;  // a ".bmp" picture to be renamed
    bool held = false;     // an entry, complete or with its parameters in use
};

// The renumbering of the models after the first gap: false when a rename
// failed past repair (message 1157 was shown), with the count to give back.
bool renumber(std::array<Entry, MaxModel + 1> &entries, std::int16_t &result)
{
    const QString &ext = shell::settings.mdlext;
    // The first number from `from` on, up to modelmax, without a picture.
    const auto firstgap = [&entries](int from) {
        for (int n = from; n <= fr.modelmax && n <= MaxModel; ++n)
            if (entries[std::size_t(n)].picture.isEmpty())
                return n;
        // -1 says there is no gap, and the loop below then ends at once.
        return -1;
    };
    int target = firstgap(0);
    // m walks upward over the models while target trails at the number to fill. With models 0, 1
    // and 3, target starts at 2 and m reaches 3: mdl3 becomes mdl2 and target goes to 3.
    for (int m = target + 1; target >= 0 && m <= MaxModel; ++m) {
        const Entry &e = entries[std::size_t(m)];
        // A picture listed as in use keeps its number, since its path is stored elsewhere and
        // would no longer lead to the file.
        if (!e.held || e.picture.isEmpty() || inuse(e.picture))
            continue;
        const QString pic = modelpath(m, ext), txt = modelpath(m, QStringLiteral(".txt"));
        const QString newpic = modelpath(target, ext), newtxt = modelpath(target, QStringLiteral(".txt"));
        // A target that exists is a collision: both files of the model stay
        // as they are (a picture already moved would be moved back) and the
        // search for gaps starts again after this model.
        if (files::exists(newpic) || files::exists(newtxt)) {
            const bool picture = files::exists(newpic);
            messages::msgbox(0, msgtext(1057) + (picture ? pic : txt) + QStringLiteral("  ") + msgtext(1058)
                                    + (picture ? newpic : newtxt) + QStringLiteral(" ") + msgtext(1059),
                             ui::vbCritical, QStringLiteral("information"));
            target = firstgap(m + 1);
            // The new gap lies beyond m, and the loop's own step then goes on after it. Without a
            // further gap target is -1 and the loop ends.
            if (target > m)
                m = target;
            continue;
        }
        if (!rename(pic, newpic)) {
            messages::msgbox(0, msgtext(1157), ui::vbCritical, msgtext(98));
            result = std::int16_t(target - 1);
            return false;
        }
        if (!rename(txt, newtxt)) {
            // The picture goes back to its old number so that picture and parameters stay a pair.
            rename(newpic, pic);
            messages::msgbox(0, msgtext(1157), ui::vbCritical, msgtext(98));
            result = std::int16_t(target - 1);
            return false;
        }
        // The next number is taken without a new search. If a model in use still sits there, the
        // test for existing files above catches it.
        ++target;
    }
    return true;
}

} // namespace

std::int16_t countmodels(const QString &ext)
{
    const QDir dir(files::mapPath(shell::shell.tempdir));
    // Up to two characters of any kind may follow "mdl", so mdl7 and mdl42 both count. The
    // extension is escaped so that its dot matches only a dot.
    const QRegularExpression pattern(QStringLiteral("^mdl.{0,2}") + QRegularExpression::escape(ext) + QStringLiteral("$"),
                                     QRegularExpression::CaseInsensitiveOption);
    std::int16_t count = 0;
    for (const QString &name : dir.entryList(QDir::Files))
        if (pattern.match(name).hasMatch())
            ++count;
    return count;
}

std::int16_t max3(std::int16_t a, std::int16_t b, std::int16_t c)
{
    return std::max({a, b, c});
}

// Probes each number for a picture, a ".bmp" and a parameter text, sorts out what has no partner,
// converts the ".bmp" pictures and then closes the gaps through renumber. Returns the number of
// complete models. It also sets fr.modelmax, from which nextmodel starts its search.
std::int16_t tidymodels()
{
    const QString &ext = shell::settings.mdlext;
    if (ext.isEmpty()) {
        messages::msgbox(0, msgtext(58), ui::vbExclamation, msgtext(11));
        return 0;
    }
    std::array<Entry, MaxModel + 1> entries;
    int complete = 0, broken = 0, converted = 0;
    // The largest of the three file counts is an upper bound for the complete pairs, not the
    // highest number: 3 pictures and 5 texts give 5. The loop below stops early once that many
    // pairs are found, and otherwise runs up to MaxModel.
    fr.modelmax = max3(countmodels(ext), countmodels(QStringLiteral(".txt")), countmodels(QStringLiteral(".bmp")));
    for (int n = 0; n <= MaxModel && complete != fr.modelmax; ++n) {
        Entry &e = entries[std::size_t(n)];
        const QString pic = modelpath(n, ext), bmp = modelpath(n, QStringLiteral(".bmp"));
        const QString txt = modelpath(n, QStringLiteral(".txt"));
        const int picstate = dataset::testopen(pic);
        int bmpstate = dataset::testopen(bmp);
        // The background picture is treated as a file in use (70), so it is neither taken as a
        // model's picture nor renamed, and a text beside it is not deleted.
        if (bmpstate == 0 && !shell::cmds.backpicfile.isEmpty()
            && files::mapPath(shell::cmds.backpicfile) == files::mapPath(bmp))
            bmpstate = 70;
        const int txtstate = dataset::testopen(txt);
        // When the model extension is itself ".bmp", both names are the same file; it must count
        // once, as the picture.
        const bool picok = picstate == 0, bmpok = bmpstate == 0 && pic != bmp;
        // True when exactly one of the two pictures can be opened.
        if (picok != bmpok) {
            if (txtstate == 0) {
                ++complete;
                e.held = true;
                e.picture = picok ? pic : bmp;
                if (!picok) {
                    e.flagged = true;
                    ++converted;
                }
            } else if (txtstate == 70) {
                // With its text in use the model is held but not counted as complete, so it is
                // missing from the returned count.
                e.held = true;
                e.picture = picok ? pic : bmp;
            } else {
                ++broken;
                // Only a text that does not exist (53) makes the picture unpaired; after another
                // error it stays where it is. A file of the same name already in the unpaired
                // folder also leaves it in place.
                if (txtstate == 53) {
                    shell::maketempdirs(1);
                    const QString lone = picok ? pic : bmp;
                    const QString dest = shell::folders.unpaireddir + QStringLiteral("\\")
                                         + QFileInfo(files::mapPath(lone)).fileName();
                    QDir().mkpath(files::mapPath(shell::folders.unpaireddir));
                    rename(lone, dest);
                }
            }
        } else if (txtstate == 0) {
            // Told once only, until fr is reset; the picture with the model extension is then the
            // one used.
            if (picok && bmpok && !fr.duplicateshown) {
                fr.duplicateshown = true;
                messages::msgbox(0, msgtext(1096), ui::vbInformation, QStringLiteral("information"));
            }
            if (picok) {
                ++complete;
                e.held = true;
                e.picture = pic;
            } else if (picstate == 53 && bmpstate == 53) {
                QFile::remove(files::mapPath(txt));
            } else {
                ++broken;
            }
        } else if (txtstate == 70) {
            // No picture is recorded, so renumber never moves this number. firstgap may still
            // choose it as a target, where the existing text stops the move.
            e.held = true;
        } else {
            // A number with nothing usable is a gap that the renumbering
            // below closes.
            ++broken;
        }
    }
    // An empty folder gives a modelmax of 0, so the loop above did not run and both counts are 0.
    if (complete + broken == 0)
        return 0;
    // This comes before renumber, which builds its source names from the model extension: with
    // ".bmc" a converted picture must already bear that name to be moved.
    if (converted > 0) {
        for (int n = 0; n <= fr.modelmax && n <= MaxModel; ++n) {
            Entry &e = entries[std::size_t(n)];
            if (!e.flagged)
                continue;
            const QString target = modelpath(n, QStringLiteral(".bmc"));
            if (rename(e.picture, target) && ext.compare(QStringLiteral(".bmc"), Qt::CaseInsensitive) == 0)
                e.picture = target;
        }
    }
    std::int16_t result = std::int16_t(complete);
    if (broken > 0)
        renumber(entries, result);
    return result;
}

void nextmodel(std::int16_t p)
{
    const QString &ext = shell::settings.mdlext;
    const bool options = shell::shell.modword == u"environdvt";
    const int graph = cv.curgraph;
    for (int n = std::min<int>(fr.modelmax, MaxModel); n >= 0; --n) {
        if (!files::exists(modelpath(n, ext)) || !files::exists(modelpath(n, QStringLiteral(".txt"))))
            continue;
        fr.fracnum = std::int16_t(n + 1);
        if (fr.fracnum > MaxModel)
            messages::msgbox(0, msgtext(1054), ui::vbInformation, QStringLiteral("information"));
        if (options) {
            // In this mode a negative p stands for the last existing model, not for the number
            // after it.
            if (p < 0) {
                plot::content::pc.winmodelpic[graph] = modelpath(n, ext);
                fr.modeltxt = modelpath(n, QStringLiteral(".txt"));
            }
        } else {
            const QString picture = modelpath(fr.fracnum, ext);
            // A window that already has a model keeps it, and the new picture goes to the next
            // slot, up to slot 16.
            if (plot::content::pc.winmodelpic[graph].isEmpty())
                plot::content::pc.winmodelpic[graph] = picture;
            else if (graph + 1 <= 16)
                plot::content::pc.winmodelpic[graph + 1] = picture;
            // Listing the name here is what makes renumber leave this picture alone.
            fr.modelinuse += QStringLiteral(";") + picture;
            fr.modeltxt = modelpath(fr.fracnum, QStringLiteral(".txt"));
        }
        break;
    }
    // A model asked for by number replaces whatever the loop chose, and no test is made that its
    // files exist.
    if (options && p >= 0) {
        plot::content::pc.winmodelpic[graph] = modelpath(p, ext);
        fr.modeltxt = modelpath(p, QStringLiteral(".txt"));
    }
    fr.modelshown = p;
}

namespace {

// The value of a parameter line: after the first "=", with either decimal
// separator.
QString paramvalue(const QString &line)
{
    const int eq = line.indexOf(u'=');
    QString value = (eq < 0 ? line : line.mid(eq + 1)).trimmed();
    // Only the first comma is changed: "x=0,5" gives "0.5", while "1,2,3" gives "1.2,3", which
    // number refuses. With neither separator the position is -1, outside the string, and replace
    // changes nothing.
    if (!value.contains(u'.'))
        value.replace(value.indexOf(u','), value.indexOf(u',') < 0 ? 0 : 1, QStringLiteral("."));
    return value;
}

// A parameter value that does not read as a finite number is error 13:
// "nan" and "inf" would otherwise be taken for a window or a colour.
double number(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        runtime::raise(runtime::err::TypeMismatch);
    return v;
}

std::int16_t whole16(const QString &text)
{
    // Rounds to the nearest whole number, halves to the even one by default: 2.5 gives 2 and 3.5
    // gives 4. The range is tested after rounding, so 32767.4 passes and 32767.6 is an overflow.
    const double v = std::nearbyint(number(text));
    if (v < -32768 || v > 32767)
        runtime::raise(runtime::err::Overflow);
    return std::int16_t(v);
}

// The second colour keeps its whole part; a value no Long holds is error 6.
std::int32_t whole32(const QString &text)
{
    // Cuts toward zero, so -7.9 gives -7. The test must precede the conversion, which is undefined
    // for a value out of range.
    const double v = std::trunc(number(text));
    if (v < -2147483648.0 || v > 2147483647.0)
        runtime::raise(runtime::err::Overflow);
    return std::int32_t(v);
}

// The box of a parameter file that does not read: the error, and that the
// file, by its name, is damaged.
std::int16_t failedload(const runtime::vberror &error)
{
    messages::msgbox(0, msgtext(530) + error.description() + QStringLiteral(". ") + messages::faultfacts(error, files::mapPath(fr.modeltxt)),
                     ui::vbInformation, QStringLiteral("information"));
    // The return value 0 is also that of a successful load; the cancel mark is what tells the
    // caller of the failure.
    messages::markcancelled();
    return 0;
}

} // namespace

// Settles which model to show, reads its parameter text into the window and colour values, then
// loads the picture's palette. Returns 88 or 66 after a Yes to one of the two questions, and
// otherwise 0, for success as well as for a cancelled load.
std::int16_t loadmodel()
{
    shell::getpicext();
    const QString &ext = shell::settings.mdlext;
    dataset::ds.modelplot = QStringLiteral("O");
    dataset::ds.ncurves = 1;
    // A reference: lowering graph below changes the current graph for the whole program.
    int &graph = cv.curgraph;
    // The state "o1" is the one set further down after a Yes; a call made in that state reads no
    // model.
    if (pf.sc.fracstate == u"o1") {
        if (fr.fracwin[graph] != u"o")
            --graph;
        return 0;
    }
    if (pf.su.fracengine == u"vb") {
        if (messages::msgask(msgtext(1062), ui::vbYesNo + ui::vbExclamation, QStringLiteral("information")) == 6) {
            --graph;
            pf.ngraphs = std::int16_t(graph);
            pf.sc.fracstate = QStringLiteral("o1");
            return 88;
        }
        messages::markcancelled();
        return 0;
    }
    if (fr.modeltxt.isEmpty()) {
        // fracnum is the number after the last pair, so the last existing model is one lower; 0
        // stays 0.
        const int n = fr.fracnum == 0 ? 0 : fr.fracnum - 1;
        if (files::exists(modelpath(n, ext)) && files::exists(modelpath(n, QStringLiteral(".txt")))) {
            plot::content::pc.winmodelpic[graph] = modelpath(n, ext);
            fr.modeltxt = modelpath(n, QStringLiteral(".txt"));
        } else {
            if (messages::msgask(msgtext(1053) + QStringLiteral("\n") + msgtext(101), ui::vbYesNo + ui::vbExclamation, msgtext(11)) == 6)
                return 66;
            ++messages::ops.opcount;
            messages::markcancelled();
            return 0;
        }
    }
    const QString prefix = shell::shell.tempdir + QStringLiteral("\\mdl");
    // Takes the digits between the prefix and the first dot: "mdl12.txt" gives 12. This relies on
    // modeltxt having been built by modelpath with the same work folder.
    const int number = fr.modeltxt.mid(prefix.size()).section(u'.', 0, 0).toInt();
    if (number > MaxModel)
        messages::msgbox(0, msgtext(1054), ui::vbCritical, msgtext(11));
    plot::content::pc.winmodelpic[graph] = modelpath(number, ext);

    QFile file(files::mapPath(fr.modeltxt));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QStringList lines;
    // Six window values, the iterations and two colours make nine lines; more are not read. Seven
    // are enough, and with eight the single colour is ignored.
    while (lines.size() < 9 && !file.atEnd())
        lines << QString::fromLatin1(file.readLine()).trimmed();
    file.close();
    if (lines.size() < 7)
        return failedload(runtime::vberror(runtime::err::InputPastEnd));
    try {
        double v[6];
        // The qualified name is needed because the local number hides the function.
        for (int k = 0; k < 6; ++k)
            v[k] = generated::number(paramvalue(lines[k]));
        const std::int16_t iter = whole16(paramvalue(lines[6]));
        std::int16_t col1 = fr.modelcol1;
        std::int32_t col2 = fr.modelcol2;
        if (lines.size() == 9) {
            col1 = whole16(paramvalue(lines[7]));
            col2 = whole32(paramvalue(lines[8]));
        }
        // Values are stored only once every line has been converted, so a damaged file leaves the
        // earlier model's values whole.
        fr.fracx1 = v[0], fr.fracx2 = v[1], fr.fracy1 = v[2], fr.fracy2 = v[3];
        plot::window::pw.fracrefx = v[4], plot::window::pw.fracrefy = v[5];
        fr.fraciter = iter;
        fr.modelcol1 = col1, fr.modelcol2 = col2;
    } catch (const runtime::vberror &error) {
        return failedload(error);
    }
    pf.plotx1 = float(fr.fracx1), pf.plotx2 = float(fr.fracx2);
    pf.ploty1 = float(fr.fracy1), pf.ploty2 = float(fr.fracy2);

    auto &pc = plot::content::pc;
    pc.palred = {}, pc.palgreen = {}, pc.palblue = {};
    pc.palcount = 0;
    // With this option on, the palette stays empty and is marked as not ready; otherwise it is
    // ready only when wpalcol returns 0.
    if (shell::optionis(shell::shell.fracopt5, shell::settings.fracopt5key, QStringLiteral("o")))
        fr.palready = QStringLiteral("n");
    else
        fr.palready = companion::wpalcol(pc.winmodelpic[graph], pc.palred, pc.palgreen, pc.palblue, pc.palcount, 0) == 0
                          ? QStringLiteral("o")
                          : QStringLiteral("n");
    return 0;
}

} // namespace generated
