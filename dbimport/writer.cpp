#include "dbimport/writer.h"

#include "dataset/dataset.h"
#include "dataset/members.h"
#include "dataset/replace.h"
#include "dbimport/dates.h"
#include "dbimport/dbform.h"
#include "dbimport/makepath.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/files/working.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "shell/folders.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <QDir>
#include <QFileInfo>

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace dbimport {

using messages::msgtext;
using dataset::ds;

namespace {

constexpr int ChunkRecords = 8192;  // point records written at once

QString annul() { return QStringLiteral("annul"); }
void backbox() { messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99)); }

// The staging folder of one writing beside the target, a working folder of
// ours; removed with what is in it once the writing is committed or given
// up. What an earlier writing, killed part-way, left in the target folder
// goes first.
class Staging {
public:
    Staging(const QString &folder, const QString &base)
    {
        dataset::removestagings(folder);
        dir_ = dataset::createStaging(folder);
        if (dir_.isEmpty())
            return;
        // A run killed before the set takes its name leaves the folder, and
        // perhaps members already moved in, that the next start removes. A
        // journal that cannot take the note costs only that clean-up.
        const QString target = QDir(files::mapPath(folder)).filePath(base);
        QStringList members;
        for (const char *member : {"2", "3", "4", "5", "7"})
            members << target + QLatin1String(member);
        files::noteworkingset(dir_, target + QStringLiteral(".xy"), members);
    }
    ~Staging()
    {
        if (!committed_) {
            dataset::closefile(0);
            ds.datafile.clear();
            ds.setbase.clear();
            ds.setfile2.clear();
            ds.setfile3.clear();
            ds.setfile4.clear();
            ds.setfile5.clear();
            ds.setfile7.clear();
        }
        dataset::discard(dir_);
    }
    Staging(const Staging &) = delete;
    Staging &operator=(const Staging &) = delete;
    bool valid() const { return !dir_.isEmpty(); }
    QString path(const QString &name) const { return QDir(dir_).filePath(name); }
    // Every staged file into the target folder, the main file last.
    void commit(const QString &base, const QString &target)
    {
        dataset::closefile(0);
        const QString stagedbase = path(base);
        const QString finalbase = QDir(target).filePath(base);
        for (const char *member : {"2", "3", "4", "5", "7"}) {
            const QString from = stagedbase + QLatin1String(member);
            if (QFileInfo::exists(from))
                dataset::replaceWith(from, finalbase + QLatin1String(member));
        }
        dataset::replaceWith(stagedbase + QStringLiteral(".xy"), finalbase + QStringLiteral(".xy"));
        committed_ = true;
    }

private:
    QString dir_;
    bool committed_ = false;
};

// One question on the form: an answer, or nothing when the program is
// ending or the operation was cancelled.
struct Asker {
    DbForm &f;
    // A refusal printed above the next question, so that it stays in view.
    QString notice;
    std::optional<QString> operator()(const QStringList &lines, const QString &defanswer = QString())
    {
        f.clear(1);
        f.settext(QString());
        if (!notice.isEmpty())
            f.say(1, notice);
        notice.clear();
        for (const QString &line : lines)
            f.say(1, line);
        messages::msg.defanswer = defanswer;
        if (!defanswer.isNull())
            f.say(1, msgtext(728) + QLatin1Char(' ') + defanswer);
        f.Texte1.setEnabled(true);
        if (!f.wait())
            return std::nullopt;
        return messages::msg.answer;
    }
    // The question asked again after each "annul" (box 29 shown first).
    std::optional<QString> again(const QStringList &lines, const QString &defanswer = QString())
    {
        for (;;) {
            const std::optional<QString> a = (*this)(lines, defanswer);
            if (!a || *a != annul())
                return a;
            backbox();
        }
    }
};

// A whole number answer in bounds, asked until given; outside runs on a
// refusal. back: "annul" was answered (after its box).
std::optional<int> asknumber(Asker &ask, const QStringList &lines, const QString &defanswer, int low, int high,
                             const std::function<void()> &outside, bool &back)
{
    back = false;
    for (;;) {
        const auto a = ask(lines, defanswer);
        if (!a)
            return std::nullopt;
        QString text = *a;
        if (text == annul()) {
            backbox();
            back = true;
            return 0;
        }
        if (shell::isnumtext(text) == 0)
            continue;
        const int v = int(runtime::CLng(text));
        if (v < low || v > high) {
            outside();
            continue;
        }
        return v;
    }
}

// The digits an axis's values are written with (question 161 for x, 159
// for y), 2 to 7.
std::optional<int> askdigits(Asker &ask, int question, bool &back)
{
    return asknumber(ask, {msgtext(question)}, QStringLiteral("5"), 2, 7, [] {
        messages::msgbox(0, msgtext(236), ui::vbCritical, msgtext(98));
    }, back);
}

// The graph's parameters (questions 465 to 137); false when the form was
// left by the program's ending or a cancel.
bool parameters(DbForm &f)
{
    Asker ask{f, {}};
    bool back = false;
    const QString n = QStringLiteral("n");
    for (;;) {
        auto a = ask({msgtext(465)}, n);
        if (!a)
            return false;
        if (*a == annul()) {
            backbox();
            continue;
        }
        answers.xshift = a->toUpper();
        answers.xshiftupd = shell::isOany(answers.xshift) ? QStringLiteral("O") : n;
        a = ask({msgtext(466)}, n);
        if (!a)
            return false;
        if (*a == annul()) {
            backbox();
            continue;
        }
        answers.yshift = a->toUpper();
        if (!shell::isOany(answers.xdates)) {
            const auto digits = askdigits(ask, 161, back);
            if (!digits)
                return false;
            if (back)
                continue;
            answers.xdigits = *digits;
        }
        const auto ydigits = askdigits(ask, 159, back);
        if (!ydigits)
            return false;
        if (back)
            continue;
        answers.ydigits = *ydigits;
        break;
    }
    for (;;) {
        const auto cols = asknumber(ask, {msgtext(127), msgtext(128)}, QStringLiteral("75"), 20, 80, [&] {
            ask.notice = msgtext(129);
        }, back);
        if (!cols)
            return false;
        if (back)
            continue;
        answers.graphcols = *cols;
        const auto lines = asknumber(ask, {msgtext(130), msgtext(131)}, QStringLiteral("20"), 5, 25, [&] {
            ask.notice = msgtext(132);
        }, back);
        if (!lines)
            return false;
        if (back)
            continue;
        answers.graphlines = *lines;
        break;
    }
    for (;;) {
        const auto a = ask({msgtext(133)}, msgtext(754) + state.dbtable);
        if (!a)
            return false;
        if (*a == annul())
            continue;
        answers.plottitle = *a;
        break;
    }
    const auto weighton = ask.again({msgtext(137)}, n);
    if (!weighton)
        return false;
    answers.weighton = *weighton;
    return true;
}

// Curve names and weights; false when the form was left.
bool namesandweights(DbForm &f, std::vector<QString> &names, std::vector<float> &weights)
{
    Asker ask{f, {}};
    const std::int16_t nc = state.importpts.ncurves();
    QString lastdefault;
    for (std::int16_t c = 1; c <= nc; ++c) {
        lastdefault = msgtext(577) + QLatin1Char(' ') + QString::number(c);
        const auto a = ask.again({msgtext(288) + QLatin1Char(' ') + QString::number(c)}, lastdefault);
        if (!a)
            return false;
        names[std::size_t(c)] = *a;
    }
    if (!shell::isOany(answers.weighton))
        return true;
    for (std::int16_t c = 1; c <= nc; ++c) {
        const auto a = ask.again({msgtext(140) + QLatin1Char(' ') + QString::number(c)}, lastdefault);
        if (!a)
            return false;
        QString text = *a;
        if (shell::isnumtext(text) == 0) {
            --c;
            continue;
        }
        weights[std::size_t(c)] = float(runtime::CDbl(text));
    }
    return true;
}

// The dates question, unless the x fields are date fields already.
bool datesquestion(DbForm &f)
{
    answers.xdates = QStringLiteral("n");
    if (imp.xdatefields) {
        answers.xdates = QStringLiteral("O");
        return true;
    }
    if (state.importpts.ncurves() < 1
        || dataset::splitdate(runtime::CStr(state.importpts.at(1, 1, 1, 1))) != 1)
        return true;
    Asker ask{f, {}};
    const auto a = ask.again({msgtext(425)});
    if (!a)
        return false;
    answers.xdates = a->toUpper();
    if (shell::isOany(answers.xdates))
        state.importpts.allocatedates();
    return true;
}

// The point records of one writing. They share their codes and blanks, so
// the codec lays out one record once and each point puts its numbers into a
// copy: x and y (8 bytes each), the curve (2) and the point (4), little-endian
// at the start of the record.
class PointRecords {
public:
    PointRecords()
    {
        dataset::pointrec p;
        p.filtercode = QStringLiteral("0");
        record_ = dataset::encode(p);
    }
    void append(QByteArray &block, double x, double y, std::int16_t curve, std::int32_t point) const
    {
        const qsizetype at = block.size();
        block.append(record_);
        char *out = block.data() + at;
        out = put(out, std::bit_cast<std::uint64_t>(x), 8);
        out = put(out, std::bit_cast<std::uint64_t>(y), 8);
        out = put(out, std::uint16_t(curve), 2);
        put(out, std::uint32_t(point), 4);
    }

private:
    static char *put(char *out, std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            *out++ = char((value >> (8 * i)) & 0xFF);
        return out;
    }
    QByteArray record_;
};

// The point records at their places in the main file (file 1).
bool writepoints(DbForm &f, bool datewarn)
{
    const bool convert = shell::isOany(answers.xdates) && !imp.xdatefields;
    if (convert)
        finddateorder(true);
    const std::int16_t nc = state.importpts.ncurves();
    std::int32_t n = 0;
    const PointRecords records;
    // The points follow each other from the first point record on, so they
    // go out in blocks.
    QByteArray block;
    block.reserve(ChunkRecords * dataset::pointrec::length);
    qint64 blockat = dataset::pointpos(nc, 1);
    const auto flush = [&] {
        files::Put(1, blockat, block);
        blockat += block.size();
        block.resize(0);  // the capacity stays for the next block
    };
    for (std::int16_t c = 1; c <= nc; ++c) {
        state.curcurve = c;
        surfaces::drz.curcurve = c;
        state.curblock = 1;
        surfaces::drz_mousepointer(0, 0, ui::vbHourglass);
        for (std::int32_t k = 1; k <= sel.storedpoints[curveslot(c)]; ++k) {
            if (k < BlockPoints + 1)
                state.curpoint = k;
            else
                plot::frame::splitpoint(state.curblock, k, state.curpoint);
            if (convert) {
                dataset::dates.baddatepoint = 0;
                importdate();
                if (datewarn && dataset::dates.baddatepoint == state.curpoint && imp.nodatewarn.isEmpty()) {
                    surfaces::drz_mousepointer(0, 0, ui::vbDefault);
                    f.clear(1);
                    f.settext(QString());
                    f.say(1, msgtext(1159));
                    if (!f.wait())
                        return false;
                    if (messages::msg.answer == QLatin1String("*"))
                        imp.nodatewarn = QStringLiteral("o");
                    surfaces::drz_mousepointer(0, 0, ui::vbHourglass);
                }
            }
            // The table keeps doubles; the set holds single values, as the
            // import has always written them.
            records.append(block, double(float(state.importpts.at(1, state.curpoint, state.curblock, c))),
                           double(float(state.importpts.at(2, state.curpoint, state.curblock, c))), c, k);
            ++n;
            if (block.size() >= ChunkRecords * dataset::pointrec::length)
                flush();
            ds.reccount = n;
        }
    }
    flush();
    surfaces::drz_mousepointer(0, 0, ui::vbDefault);
    return true;
}

void writerecords(const std::vector<QString> &names, const std::vector<float> &weights)
{
    const std::int16_t nc = state.importpts.ncurves();
    dataset::generalrec g;
    g.ncurves = nc;
    g.xshift = answers.xshift.left(1);
    g.yshift = answers.yshift.left(1);
    g.xdates = answers.xdates.left(1);
    g.dateopt = 0;
    g.weighted = answers.weighton.left(1);
    g.ydigits = std::int16_t(answers.ydigits);
    g.xdigits = std::int16_t(answers.xdigits);
    g.ncols = std::int16_t(answers.graphcols);
    g.nlines = std::int16_t(answers.graphlines);
    g.title = answers.plottitle.left(50);
    g.xshiftupd = answers.xshiftupd.left(1);
    g.nnames = 0;
    ds.generalbuf = g;
    files::Put(3, 1, dataset::encode(g));
    dataset::closefile(2);
    if (files::exists(ds.setfile2))
        files::killFile(ds.setfile2);
    if (dataset::openfile(0, ds.setfile2, 2, QStringLiteral("r"), dataset::curverec::length, 0) != 0)
        runtime::raise(runtime::err::PathFileAccess);
    for (std::int16_t c = 1; c <= nc; ++c) {
        dataset::curverec r;
        r.npoints = sel.storedpoints[curveslot(c)];
        r.name = names[std::size_t(c)].left(40);
        r.weight = weights[std::size_t(c)];
        files::Put(2, c, dataset::encode(r));
    }
    const dataset::commentrec blank;
    for (int i = 1; i <= dataset::CommentCount; ++i)
        files::Put(4, i, dataset::encode(blank));
}

} // namespace

WriteEnd writeset(DbForm &f, bool datewarn)
{
    f.Hide();
    QString name = imp.dbsetname;
    if (name.right(3).toUpper() != QLatin1String(".XY")) {
        imp.settitle = name;
        name += QStringLiteral(".xy");
    }
    ds.selname = name;
    QString target;
    for (;;) {
        QString folder;
        const ui::Outcome outcome = messages::askbox(folder, msgtext(874), msgtext(875), QDir::currentPath(), 0, 0);
        if (messages::testflag(2) != 0)
            return WriteEnd::Returned;
        // A Cancel ends the import; only an empty answer asks again.
        if (outcome != ui::Outcome::answered)
            return WriteEnd::Ending;
        if (folder.isEmpty())
            continue;
        if (makepath(folder) == 0)
            return WriteEnd::Ending;
        target = QDir(state.targetfolder).filePath(shell::stripfolders(name));
        if (!QFileInfo::exists(target))
            break;
        const int answer = messages::msgask(msgtext(1446), ui::vbAbortRetryIgnore + ui::vbCritical, msgtext(92));
        if (answer == ui::vbAbort) {
            shell::unloadform(f.number());
            return WriteEnd::Unloaded;
        }
        if (answer == ui::vbIgnore)
            break;
    }
    const QString folder = state.targetfolder;
    const QString base = QFileInfo(target).completeBaseName();
    Staging stage(folder, base);
    if (!stage.valid())
        runtime::raise(runtime::err::PathFileAccess, QStringLiteral("No file can be made in ") + folder);
    ds.datafile = stage.path(base + QStringLiteral(".xy"));
    ds.chosenfile = ds.datafile;
    ds.setbase = stage.path(base);
    dataset::namemembers({2, 3, 4});
    ds.setfile5.clear();
    ds.setfile7.clear();
    dataset::closefile(0);
    // The general record written here marks short comments, so the comment
    // member always takes their length.
    ds.commentreclen = dataset::commentrec::length;
    ds.extcomments = QStringLiteral("0");
    dataset::openset(0, QStringLiteral("111100"), ds.commentreclen);
    if (messages::testflag(4) != 0)
        return WriteEnd::Returned;
    const std::size_t nslots = std::size_t(state.importpts.ncurves()) + 1;
    std::vector<QString> names(nslots);
    std::vector<float> weights(nslots, 0.0f);

    const auto left = [&f] {
        shell::unloadform(f.number());
        return WriteEnd::Unloaded;
    };
    if (!datesquestion(f))
        return left();
    messages::msgbox(0, msgtext(461), ui::vbInformation, msgtext(11));
    dataset::closefile(1);
    if (dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0) != 0)
        return WriteEnd::Returned;
    if (!writepoints(f, datewarn) || !parameters(f) || !namesandweights(f, names, weights))
        return left();
    writerecords(names, weights);
    for (int member : {2, 3, 4})
        dataset::setdirty(member, -1);
    dataset::saveset();
    if (dataset::anydirty(2, 15))
        return WriteEnd::Returned;
    stage.commit(base, folder);
    ds.datafile = QDir(folder).filePath(base + QStringLiteral(".xy"));
    ds.chosenfile = ds.datafile;
    ds.setbase = QDir(folder).filePath(base);
    dataset::namemembers();
    dataset::closefile(0);
    f.settext(QString());
    f.clear(1);
    f.say(1, msgtext(467));
    plot::frame::pf.optshown = QStringLiteral("o");
    return WriteEnd::Written;
}

} // namespace dbimport
