/*
 * Runs the open and save dialogs of the drawing commands and works out where they start. A choice
 * looks up its kind in a table, reduces the caller's folder to its base, appends the kind's
 * sub-folder and creates it if needed, then shows the dialog until a path comes back or the user
 * gives up. The caller's folder, and for a save its name, are rewritten from the chosen path, so
 * one choice feeds the next. The remaining functions edit script and file names as plain text.
 */
#include "drawings/folders.h"

#include "dataset/state.h"
#include "drawings/boxes.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "platform/files/fs.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/wrappers.h"

#include <optional>

namespace drawings {

namespace {

// The last "\" or "/" (0-based), -1 when none.
int lastseparator(const QString &path)
{
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

bool isseparator(QChar c) { return c == u'\\' || c == u'/'; }

// Sub-folders are joined with the separator the path already uses.
QString join(const QString &folder, const QString &name)
{
    // A folder without any separator gets a backslash.
    const int last = lastseparator(folder);
    const QChar sep = last >= 0 ? folder[last] : u'\\';
    return folder + sep + name;
}

// The names basefolder strips, so that choices do not nest: after "C:\w\pct_files", an "xy" choice
// starts in "C:\w\xy_files". They must match the folder names in the kind tables below.
const char *const subfolders[] = {"pct_files", "dao_scripts", "xy_files", "other_lines", "bellows_lines"};

// One row of the open choice: filter is a position in filters, index the filter index given to the
// dialog, and slot the entry of dwg.inputfiles that receives the path.
struct InputKind {
    const char *kind;
    const char *folder;
    const char *proposed;
    int filter;
    int index;
    int slot;
};

// One row of the save choice. letter is added to the caller's name once its extension is gone: for
// "dao", "output.qs" is proposed as "outputx".
struct OutputKind {
    const char *kind;
    const char *folder;
    const char *letter;
    int filter;
    const char *extension;
};

const char *const filters[] = {
    "",
    "all files (*.*)|*.*|texte (*.txt)|*.txt",
    "ad hoc (*.pct)|*.pct|texte (*.txt)|*.txt",
    "all files (*)|*.*|texte (*.txt)|*.txt",
    "pct (*.pct)|*.pct|texte (*.txt)|*.txt|all files (*)|*.*",
    "script qcad (*qs)|*.qs|texte (*.txt)|*.txt",
    "data file (*.xy)|*.xy",
};

// The last row of each table is the one of any other kind.
const InputKind inputkinds[] = {
    {"belines", "bellows_lines", "mylinefile.txt", 1, 2, 1},
    {"lines", "other_lines", "mylinefile.txt", 1, 2, 1},
    {"pct", "pct_files", "mypctfile.txt", 2, 1, 2},
    {nullptr, "other", "myotherfile.txt", 3, 1, 1},
};

const OutputKind outputkinds[] = {
    {"belines", "bellows_lines", "t", 3, ""},
    {"lines", "other_lines", "t", 3, ""},
    {"pct", "pct_files", "s", 4, "pct"},
    {"dao", "dao_scripts", "x", 5, "qs"},
    {"xy", "xy_files", "x", 6, "xy"},
    {nullptr, "other", "x", 3, ""},
};

template <typename Row, std::size_t N>
const Row &rowof(const Row (&rows)[N], const QString &kind)
{
    // The row with a null kind matches everything, so it must stay last; a row placed after it
    // would never be reached.
    for (const Row &row : rows) {
        if (row.kind == nullptr || kind == QLatin1String(row.kind))
            return row;
    }
    return rows[N - 1];
}

bool folderexists(const QString &path)
{
    // A path whose attributes cannot be read raises an error and counts as missing.
    try {
        return (files::GetAttr(path) & files::vbDirectory) != 0;
    } catch (const runtime::vberror &) {
        return false;
    }
}

// The kind's sub-folder of the base folder, created when missing.
QString startfolder(const QString &folder, const char *sub)
{
    const QString start = join(basefolder(folder), QLatin1String(sub));
    if (!folderexists(start))
        shell::makedir(start);
    return start;
}

// The dialog shown until it gives a path or the user gives up after its
// Cancel or a failure (box 1303): nullopt then, with the cancel flag set.
std::optional<QString> showdialog(std::int16_t action, std::int32_t flags, const QString &file,
                                  const QString &filter, std::int16_t index, const QString &extension,
                                  const QString &start)
{
    for (;;) {
        try {
            // Any outcome but an answer, and any run-time error, falls through to the question
            // below. An answered dialog can still give an empty path, which the callers handle
            // through retryempty.
            if (shell::filedialog(action, flags, QString(), file, filter, index, extension, start)
                == ui::Outcome::answered)
                return shell::wrappers.dlgresult[1];
        } catch (const runtime::vberror &) {
        }
        const QString text = box::joinlines(box::msg(1303), box::msg(196));
        if (!box::askyes(text, ui::vbCritical, box::errortitle())) {
            messages::setcancel();
            return std::nullopt;
        }
    }
}

// After an empty path: Yes shows the dialog again; No ends the operation.
bool retryempty()
{
    if (box::askyes(box::msg(9), ui::vbQuestion, box::msg(118)))
        return true;
    ++messages::ops.opcount;
    messages::abortop();
    return false;
}

// Marks a dialog as busy for the length of a choice; the destructor resets the mark on every
// return and when an error is raised.
struct Busy {
    Busy() { shell::shell.dlgbusy = QStringLiteral("o"); }
    ~Busy() { shell::shell.dlgbusy = QStringLiteral("n"); }
};

// A script named like the simple one ("…_v3.qs") loses its "_v3": the
// command names the simple script from the first.
QString withoutv3(const QString &path)
{
    const int at = runtime::InStrRev(path, QStringLiteral("_v3"));
    // at is 1-based, so this accepts "_v3" only when exactly three characters follow it: "a_v3.qs"
    // has length 7 = 2 + 2 + 3 and becomes "a.qs". Without the renaming, addv3 would turn it into
    // "a_v3_v3.qs".
    if (at == 0 || runtime::Len(path) != at + 2 + 3)
        return path;
    const QString renamed = runtime::Left(path, at - 1) + QStringLiteral(".qs");
    box::notice(box::msg(1445) + QStringLiteral(" : ") + shell::stripfolders(renamed), ui::vbInformation, box::msg(11));
    return renamed;
}

} // namespace

QString basefolder(const QString &path)
{
    QString folder = path;
    if (!folder.isEmpty() && isseparator(folder.back()))
        folder.chop(1);
    const int last = lastseparator(folder);
    const QString component = runtime::RTrim(folder.mid(last + 1));
    // This test comes before the search below, so "D:\balgvalidation\pct_files" gives
    // "D:\balgvalidation" and is not cut further. A bare "pct_files" has no parent and is left
    // alone.
    for (const char *sub : subfolders) {
        if (last >= 0 && component.compare(QLatin1String(sub), Qt::CaseInsensitive) == 0)
            return folder.left(last);
    }
    // Cuts before the first component that begins with the word: "C:\a\balgvalidation2\x" gives
    // "C:\a".
    for (int i = 0; i + 1 < folder.size(); ++i) {
        if (isseparator(folder[i])
            && folder.mid(i + 1, 14).compare(QLatin1String("balgvalidation"), Qt::CaseInsensitive) == 0)
            return folder.left(i);
    }
    return folder;
}

QString chooseinput(const QString &kind, QString &folder)
{
    Busy busy;
    const InputKind &row = rowof(inputkinds, kind);
    shell::setdlgflags(6, 2, QStringLiteral("open"));
    const QString start = startfolder(folder, row.folder);
    const QString proposed = join(start, QLatin1String(row.proposed));
    for (;;) {
        const auto path = showdialog(1, 0, proposed, QLatin1String(filters[row.filter]), std::int16_t(row.index),
                                     QString(), start);
        if (!path)
            return QString();
        dwg.inputfiles[row.slot] = *path;
        folder = shell::getparent(*path);
        // Only the line kinds store working folder 7, which the line script reads back as its
        // first folder.
        if (kind == QLatin1String("belines") || kind == QLatin1String("lines"))
            shell::setworkdir(folder, 7);
        if (!path->isEmpty())
            return *path;
        if (!retryempty())
            return QString();
    }
}

QString chooseoutput(const QString &kind, QString &name, QString &folder)
{
    Busy busy;
    const OutputKind &row = rowof(outputkinds, kind);
    shell::setdlgflags(6, 2, QStringLiteral("save"));
    name = stripext(name);
    const QString start = startfolder(folder, row.folder);
    // Built once, before the loop rewrites name, so a retry proposes the same name.
    const QString proposed = name + QLatin1String(row.letter);
    for (;;) {
        // Flag 2: the dialog asks before it overwrites an existing file.
        auto path = showdialog(2, 2, proposed, QLatin1String(filters[row.filter]), 2, QLatin1String(row.extension),
                               start);
        if (!path)
            return QString();
        // Renamed before folder and name are taken from the path, so that all three agree.
        if (kind == QLatin1String("dao"))
            path = withoutv3(*path);
        folder = shell::getparent(*path);
        name = shell::filepart(*path);
        if (path->isEmpty()) {
            if (!retryempty())
                return QString();
            continue;
        }
        // name was set above and does not get the added ending: for "pct", a chosen "x.pct"
        // returns a path ending in "x.pct.txt" while name stays "x.pct".
        if (kind != QLatin1String("xy") && kind != QLatin1String("dao")
            && runtime::Right(*path, 4).compare(QLatin1String(".txt"), Qt::CaseInsensitive) != 0)
            *path += QStringLiteral(".txt");
        return *path;
    }
}

QString stripext(const QString &name)
{
    // The first dot counts, so "a.b.txt" gives "a".
    const int dot = runtime::InStr(name, QStringLiteral("."));
    return dot == 0 ? name : runtime::Left(name, dot - 1);
}

QString addv3(const QString &path)
{
    // The last dot counts here: "a.b.qs" gives "a.b_v3.qs".
    const int dot = path.lastIndexOf(u'.');
    // A dot in a folder name is no extension.
    if (dot < 0 || dot < lastseparator(path))
        return path + QStringLiteral("_v3");
    return path.left(dot) + QStringLiteral("_v3") + path.mid(dot);
}

} // namespace drawings
