// The loader of the statistical tables: the offer to keep the tables
// already loaded, then a first load that finds the three files, asks the
// user how many rows to load and reads them.
//
// A table is looked for in "c:\pelmord\" first, then in the per-user table
// folder that start-up fills; only when neither holds it is the user asked
// where it is. Existence is tested without opening, so that no empty file is
// ever created, and the current folder is never changed.
#include "stats/regression/loader.h"

#include "stats/regression/tables.h"

#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "shell/feuille2.h"
#include "shell/folders.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "stats/regression/lookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <vector>

namespace stats::regression {

namespace err = runtime::err;
using messages::msgask;
using messages::msgok;
using messages::msgbox;
using messages::msgtext;

namespace {

// The three tables, in the order they are opened.
enum class Table { Fisher, Student, Kie2 };

struct TableFile {
    int number;        // file number
    int reclen;        // record length
    const char16_t *file;
    const char16_t *title;  // the suffix of the missing-file box's title
    int unavailable;   // the message of the Abort/Retry/Ignore box
};

TableFile fileof(Table table)
{
    switch (table) {
    case Table::Fisher:
        return {1, fisherrec::length, u"fisher95", u" FISHER95", 724};
    case Table::Student:
        return {2, studentrec::length, u"studnt95", u" STUDNT95", 725};
    case Table::Kie2:
        break;
    }
    return {3, chi2rec::length, u"ki295", u" KI295", 726};
}

bool fishermode(const QString &mode)
{
    return mode == QLatin1String("statistic2") || mode == QLatin1String("statistic3")
           || mode == QLatin1String("tabstatwi");
}

bool yes(std::int16_t answer)
{
    return answer == ui::vbYes;
}

// The question box of the keep offers: Yes/No, question icon.
bool confirmed(const QString &text)
{
    return yes(msgask(text, ui::vbYesNo + ui::vbQuestion, QStringLiteral("confirmation")));
}

QString sizetext(int slot)
{
    return QString::number(stattables.statsizes[slot]);
}

// The offer to keep the tables already loaded. In a Fisher mode tables
// loaded without the Fisher table are not offered: keeping them would give
// that mode a table it cannot read.
bool keptloaded(const QString &mode)
{
    const int rows = stattables.statsizes[0];
    const int numerators = stattables.statsizes[1];
    if (mode == QLatin1String("statistic2")) {
        if (rows < 1 || numerators < 1)
            return false;
        return confirmed(msgtext(710) + sizetext(0) + msgtext(1468))
               && confirmed(msgtext(711) + sizetext(1) + msgtext(1468));
    }
    if (mode == QLatin1String("tabstatwi")) {
        if (rows < 1 || numerators < 1)
            return false;
        return confirmed(msgtext(710) + sizetext(0) + QStringLiteral(" ; ") + msgtext(711) + sizetext(1)
                         + msgtext(1469));
    }
    if (!mode.startsWith(QLatin1String("statistic")) || rows < 1)
        return false;
    if (fishermode(mode) && numerators < 1)
        return false;
    return confirmed(msgtext(710) + sizetext(0) + msgtext(1468));
}

// A file that holds at least one byte: an empty file counts as missing.
bool present(const QString &path)
{
    return files::exists(path) && QFileInfo(files::mapPath(path)).isFile()
           && QFileInfo(files::mapPath(path)).size() > 0;
}

QString usertablesfolder()
{
    return shell::userfolders().usertables;
}

// The tables are only read: opened for reading, a missing file fails its
// open instead of being created empty, and a read-only copy opens as well.
void openreadonly(const QString &path, const TableFile &f)
{
    const std::int16_t before = dataset::ds.readonly;
    dataset::ds.readonly = 1;
    try {
        dataset::openfile(1, path, f.number, QStringLiteral("r"), f.reclen, 0);
    } catch (...) {
        dataset::ds.readonly = before;
        throw;
    }
    dataset::ds.readonly = before;
}

// An unpredicted error while the tables are loaded or looked up: Yes goes
// on, No cancels the operation.
bool goonafter(const runtime::vberror &error)
{
    const QString text = msgtext(591) + QStringLiteral("  ") + error.description() + msgtext(592);
    if (yes(msgask(text, ui::vbYesNo + ui::vbQuestion, msgtext(37))))
        return true;
    messages::cancelop();
    return false;
}

// The look-up tool runs under the loader's handler.
void runlookup()
{
    try {
        lookuptables();
    } catch (const runtime::vberror &error) {
        goonafter(error);
    }
}

// Without the folder the first place cannot hold the tables; it is made so
// that a user who puts them there later finds it.
void makefirstplace()
{
    const QString folder = QString::fromUtf16(TablesFolder);
    if (!files::exists(folder))
        QDir().mkpath(files::mapPath(folder));
}

// How the opening of one table ended.
enum class Opened {
    Yes,      // open under its number
    Skipped,  // the Fisher table ignored in a mode that goes on without it
    Restart,  // a folder was missing: the load starts again from its first table
    Leave,    // the load ends here (flags set as the case asks)
};

class Loader {
public:
    explicit Loader(QString mode) : mode_(std::move(mode)), fisher_(fishermode(mode_)) {}

    void run();

private:
    bool openall();
    Opened opentable(Table table);
    Opened onopenerror(Table table, const runtime::vberror &error);
    QString findtable(Table table);
    QString askwhere(Table table);
    bool asksize(int slot, int most, int prompt);
    void readtables();
    bool refusedunsound();
    void closetables();
    bool trapped(const std::function<void()> &body);

    QString mode_;
    bool fisher_;
    bool fisherread_ = false;
    int A_ = 0, B_ = 0, S_ = 0, K_ = 0;
    // The sizes answered, put in force only when the tables are read, so
    // that a load given up keeps the tables and sizes it found.
    std::int16_t sizes_[2] = {0, 0};
    // The path each table was opened from, by its file number.
    QString paths_[4];
    // The file number of the first table read that holds a value that is
    // no number (nan) or no finite one; 0 when none.
    int unsound_ = 0;
};

// Runs a step under the loader's handler: an unpredicted error asks
// whether to go on (Yes) or to cancel the operation (No).
bool Loader::trapped(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const runtime::vberror &error) {
        return goonafter(error);
    }
}

void Loader::run()
{
    msgok(msgtext(709), ui::vbOKOnly + ui::vbQuestion, msgtext(37));
    if (!openall())
        return;
    // The first size is limited by every table it indexes; a Fisher file of
    // 1000 rows or more limits nothing, since no size goes beyond 1000.
    int most = std::min(S_, K_);
    if (fisherread_)
        most = std::min(most, std::min(A_, 1000));
    msgbox(0, msgtext(585), ui::vbInformation, msgtext(37));
    if (!asksize(0, most, 586))
        return;
    if (fisherread_) {
        if (!asksize(1, B_, 590))
            return;
    }
    stattables.statsizes[0] = sizes_[0];
    stattables.statsizes[1] = fisherread_ ? sizes_[1] : std::int16_t(0);
    bool done = false;
    if (!trapped([&] {
            readtables();
            done = true;
        })
        || !done) {
        // A table read only in part is no table: the modules find it absent.
        stattables.statsizes = {};
        if (messages::cancelled())
            return;
    }
    if (refusedunsound())
        return;
    closetables();
    shell::setdlgfile(QString());
    if (mode_ == QLatin1String("tabstatwi") && !messages::cancelled())
        runlookup();
}

// Opens the tables the mode needs, in order, and measures them from their
// last records. False when the load ends.
bool Loader::openall()
{
    // Without the folder the first place cannot hold the tables; it is made
    // so that a user who puts them there later finds it.
    makefirstplace();
    std::vector<Table> order;
    if (fisher_)
        order.push_back(Table::Fisher);
    order.push_back(Table::Student);
    order.push_back(Table::Kie2);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Table table = order[i];
        const Opened opened = opentable(table);
        if (opened == Opened::Leave)
            return false;
        if (opened == Opened::Restart) {
            closetables();
            fisherread_ = false;
            i = std::size_t(-1);
            continue;
        }
        if (opened == Opened::Skipped)
            continue;
        const TableFile f = fileof(table);
        bool measured = false;
        const bool goon = trapped([&] {
            const qint64 last = files::LOF(f.number) / f.reclen;
            const QByteArray bytes = files::Get(f.number, last, f.reclen);
            // The sizes the last record gives, but never more rows than the
            // file holds: a row past its end would read as zeros.
            const auto within = [](int size, qint64 rows) { return int(std::min<qint64>(size, rows)); };
            switch (table) {
            case Table::Fisher: {
                stattables.fisherbuf = decode<fisherrec>(bytes);
                B_ = std::max<int>(0, stattables.fisherbuf.dfnum);
                A_ = B_ > 0 ? within(stattables.fisherbuf.dfden, last / B_) : 0;
                fisherread_ = true;
                break;
            }
            case Table::Student:
                stattables.studentbuf = decode<studentrec>(bytes);
                S_ = within(stattables.studentbuf.df, last);
                break;
            case Table::Kie2:
                stattables.chi2buf = decode<chi2rec>(bytes);
                K_ = within(stattables.chi2buf.df, last);
                break;
            }
            measured = true;
        });
        if (!goon)
            return false;
        if (!measured) {
            // Went on after the error: the table stays unread, as after an
            // Ignore.
            dataset::closefile(f.number);
            if (table == Table::Fisher && mode_ != QLatin1String("statistic2"))
                continue;
            stattables.notables = QStringLiteral("n");
            return false;
        }
    }
    return true;
}

QString Loader::findtable(Table table)
{
    const QString name = QString::fromUtf16(fileof(table).file);
    const QString first = QString::fromUtf16(TablesFolder) + name;
    if (present(first))
        return first;
    const QString user = usertablesfolder() + QStringLiteral("\\") + name;
    if (present(user))
        return user;
    return QString();
}

// The missing-file dialogue: the path the user chose, or "" when the user
// gave up (files closed, echecflag "echec").
QString Loader::askwhere(Table table)
{
    const TableFile f = fileof(table);
    const QString name = QString::fromUtf16(f.file);
    for (;;) {
        const QString text = msgtext(583) + name + msgtext(584);
        const QString title = msgtext(58) + QStringLiteral(" :") + QString::fromUtf16(f.title);
        if (msgask(text, ui::vbOKCancel + ui::vbQuestion, title) != ui::vbOK) {
            messages::closeallfiles();
            messages::ops.echecflag = QStringLiteral("echec");
            return QString();
        }
        shell::shell.dlgbusy = QStringLiteral("o");
        shell::setdlgfile(QString());
        // A failure of the dialog counts as its Cancel.
        ui::Outcome outcome = ui::Outcome::cancelled;
        messages::resumenext([&] {
            outcome = shell::filedialog(1, 0, QString(), QString(),
                                        QStringLiteral("all files (*.*)|*.*|text files (*.txt)|*.txt|data files (*)|*"),
                                        0, QString(), files::mapPath(usertablesfolder()));
        });
        shell::shell.dlgbusy = QStringLiteral("n");
        const QString chosen = shell::wrappers.dlgresult[1];
        // A cancelled dialog or an empty file asks again: the box offers
        // the way out. A path that does not exist fails its open.
        if (outcome == ui::Outcome::answered && !chosen.isEmpty() && (!files::exists(chosen) || present(chosen)))
            return chosen;
    }
}

Opened Loader::opentable(Table table)
{
    const TableFile f = fileof(table);
    for (;;) {
        QString path = findtable(table);
        if (path.isEmpty()) {
            path = askwhere(table);
            if (path.isEmpty())
                return Opened::Leave;
        }
        try {
            openreadonly(path, f);
            paths_[f.number] = path;
        } catch (const runtime::vberror &error) {
            const Opened answer = onopenerror(table, error);
            if (answer == Opened::Yes)
                continue;  // retry
            return answer;
        }
        if (messages::testflag(4) != 0)
            return Opened::Leave;
        return Opened::Yes;
    }
}

// A missing folder (76) makes the first place and starts the load again;
// error 52 asks Abort/Retry/Ignore; any other error asks whether to go on,
// which goes on without that table since it did not open.
Opened Loader::onopenerror(Table table, const runtime::vberror &error)
{
    if (error.number() == err::PathNotFound) {
        makefirstplace();
        return Opened::Restart;
    }
    if (error.number() == err::BadFileNameOrNumber) {
        const int answer = msgask(msgtext(fileof(table).unavailable), ui::vbAbortRetryIgnore + ui::vbQuestion,
                                  msgtext(37));
        if (answer == ui::vbRetry)
            return Opened::Yes;
        if (answer == ui::vbAbort) {
            // The program ends, through the ordinary way out, so that the
            // data set is regrouped and the settings are written.
            shell::quitprogram(shell::mainwindow());
            return Opened::Leave;
        }
    } else if (!goonafter(error)) {
        return Opened::Leave;
    }
    if (table == Table::Fisher && mode_ != QLatin1String("statistic2"))
        return Opened::Skipped;
    stattables.notables = QStringLiteral("n");
    return Opened::Leave;
}

// Asks one size with the input box until it is accepted; false when the
// user gave up (echecop) or the input box was closed.
bool Loader::asksize(int slot, int most, int prompt)
{
    // The sizes stay within what the files hold: rows past the end would
    // read as zeros, and a t of 0 makes every test "significant".
    const int top = std::min(1000, most);
    for (;;) {
        QString reply;
        if (messages::askbox(reply, msgtext(prompt) + QString::number(most) + QStringLiteral(" ) ?"),
                                               msgtext(587), QStringLiteral("100"), 0, 0) == ui::Outcome::closed)
            return false;
        if (reply.isEmpty()) {
            if (msgask(msgtext(588), ui::vbOKCancel + ui::vbCritical, msgtext(118)) == ui::vbOK)
                continue;
            echecop();
            return false;
        }
        QString text = reply;
        if (shell::checknum(text, 1, top) == QLatin1String("ok")) {
            // The number checknum bounded, whatever form it was typed in.
            sizes_[slot] = std::int16_t(runtime::Val(text));
            return true;
        }
        if (!yes(msgask(msgtext(337), ui::vbYesNo + ui::vbQuestion, msgtext(98)))) {
            echecop();
            return false;
        }
    }
}

// A table holding a value that is no finite number would give every test
// that reads it a wrong answer without a word: the tables are refused,
// the file named, and the operation cancelled.
bool Loader::refusedunsound()
{
    if (unsound_ == 0)
        return false;
    stattables.statsizes = {};
    closetables();
    msgbox(0, msgtext(36) + QStringLiteral(" : ") + paths_[unsound_], ui::vbCritical, msgtext(37));
    messages::cancelop();
    return true;
}

void Loader::readtables()
{
    unsound_ = 0;
    const auto check = [this](int number, std::initializer_list<float> values) {
        for (const float value : values) {
            if (unsound_ == 0 && !std::isfinite(value))
                unsound_ = number;
        }
    };
    const int rows = stattables.statsizes[0];
    const int numerators = stattables.statsizes[1];
    for (auto &field : stattables.studtab)
        field.redim(0, rows);
    for (auto &field : stattables.chi2tab)
        field.redim(0, rows);
    stattables.fishertab.redim(0, rows);
    for (auto &row : stattables.fishertab)
        row.redim(0, numerators);
    for (int d = 1; fisherread_ && d <= rows; ++d) {
        for (int n = 1; n <= numerators; ++n) {
            stattables.fisherbuf = decode<fisherrec>(files::Get(1, qint64(d - 1) * B_ + n, fisherrec::length));
            stattables.fishertab[d][n] = stattables.fisherbuf.fval;
            check(1, {stattables.fisherbuf.fval});
        }
    }
    for (int k = 1; k <= rows; ++k) {
        stattables.studentbuf = decode<studentrec>(files::Get(2, k, studentrec::length));
        stattables.studtab[1][k] = stattables.studentbuf.df;
        stattables.studtab[2][k] = stattables.studentbuf.t;
        stattables.chi2buf = decode<chi2rec>(files::Get(3, k, chi2rec::length));
        stattables.chi2tab[1][k] = stattables.chi2buf.df;
        stattables.chi2tab[2][k] = stattables.chi2buf.qlow;
        stattables.chi2tab[3][k] = stattables.chi2buf.qhigh;
        check(2, {stattables.studentbuf.t});
        check(3, {stattables.chi2buf.qlow, stattables.chi2buf.qhigh});
    }
}

void Loader::closetables()
{
    for (int number = 1; number <= 3; ++number)
        dataset::closefile(number);
}

} // namespace

void loadstattables()
{
    const QString mode = shell::shell.modword;
    if (keptloaded(mode)) {
        if (mode == QLatin1String("tabstatwi"))
            runlookup();
        return;
    }
    Loader(mode).run();
}

void echecop()
{
    ++messages::ops.opcount;
    messages::closeallfiles();
    messages::ops.echecflag = QStringLiteral("echec");
}

} // namespace stats::regression
