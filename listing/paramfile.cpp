// The catalogue "paramfile": every data file of a folder with its title and
// number of curves, on the listing page and in the text file
// "paramfiles.txt" of that folder.
#include "listing/paramfile.h"

#include "listing/intero.h"
#include "listing/names.h"

#include "dataset/capacity.h"
#include "dataset/general.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "plot/window/window.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

namespace listing {

namespace {

constexpr std::int16_t Channel = 8;

struct Entry {
    QString name;
    std::int16_t curves = 0;
    QString title;
    // The file holds a general record and curve records it can stand on.
    bool sound = true;
};

// A file shorter than its general record, or whose number of curves is
// negative, too large, or more than its curve records in the file, is not
// a data set, whatever its name says.
bool soundset(const dataset::generalrec &general, qint64 length)
{
    if (length < dataset::generalrec::length || general.ncurves < 0 || general.ncurves > dataset::MaxSetCurves)
        return false;
    dataset::XyLayout layout;
    layout.ncurves = general.ncurves;
    return length >= layout.curvePos(general.ncurves + 1) - 1;
}

// The title as the report shows it: a control character (a NUL of a
// damaged file) becomes a blank.
QString showntitle(QString title)
{
    for (QChar &c : title) {
        if (c.unicode() < 32)
            c = u' ';
    }
    return title;
}

Entry entryof(const QString &shown, const QString &path)
{
    const auto general = dataset::readgeneralrec(path);
    if (!soundset(general, files::FileLen(path)))
        return {shown, 0, QString(), false};
    return {shown, general.ncurves, showntitle(general.title), true};
}

bool ended()
{
    return messages::testflag(1) != 0;
}

// How the command's error table answers: on with the next statement, the
// command again, or its end.
enum class Handled { Next, Restart, End };

Handled handle(const runtime::vberror &error)
{
    const int n = error.number();
    const bool retry = n == runtime::err::InvalidPropertyValue || n == runtime::err::CommonDialogCancel;
    const QString text = error.description() + QStringLiteral(". ") + msgtext(retry ? 196 : 101);
    const bool yes = messages::msgask(text, ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes;
    if (!yes)
        return Handled::End;
    return retry ? Handled::Restart : Handled::Next;
}

// The command is to start again from its first step.
struct Restart {};

// The data files of the folder, in the platform's order. A file that cannot
// be read is reported by the command's table and left out when the user
// goes on.
std::vector<Entry> scan(const QString &folder)
{
    std::vector<Entry> entries;
    for (QString name = files::Dir(folder + QStringLiteral("*.xy"), files::vbNormal | files::vbReadOnly);
         !name.isEmpty(); name = files::Dir()) {
        // The catalogue shows the name in small letters; the file is opened
        // by the name it has, since the folder may tell capitals apart.
        const QString shown = name.toLower();
        if (!shown.contains(QLatin1String(".xy")))
            continue;
        try {
            entries.push_back(entryof(shown, folder + name));
        } catch (const runtime::vberror &error) {
            switch (handle(error)) {
            case Handled::Next: break;
            case Handled::Restart: throw Restart{};
            case Handled::End: messages::markcancelled(); return entries;
            }
        }
    }
    return entries;
}

QString padded(const QString &name)
{
    return QStringLiteral("----- ") + name.leftJustified(20, u' ');
}

class Catalogue {
public:
    // True when the command is to start again.
    bool go();

private:
    bool run(int step);
    bool choose();
    bool list();
    bool end();

    QString folder_;
    std::vector<Entry> entries_;
    int next_ = 0;
    int counter_ = 2;
    bool first_ = true;
};

bool Catalogue::go()
{
    int step = 0;
    for (;;) {
        try {
            if (!run(step))
                return false;
            ++step;
        } catch (const Restart &) {
            return true;
        } catch (const runtime::vberror &error) {
            switch (handle(error)) {
            case Handled::Next:
                // A failed entry is passed over; a failure elsewhere goes
                // on with the next step.
                if (step == 1)
                    ++next_;
                else
                    ++step;
                break;
            case Handled::Restart:
                return true;
            case Handled::End:
                return false;
            }
        }
    }
}

bool Catalogue::run(int step)
{
    switch (step) {
    case 0: return choose();
    case 1: return list();
    case 2: return end();
    default: return false;
    }
}

bool Catalogue::choose()
{
    shell::shell.modword = QStringLiteral("paramfiles");
    messages::msgbox(0, msgtext(1389), ui::vbInformation, msgtext(37));
    QString initial;
    dataset::opendialog(initial);
    if (ended() || ds.datafile.isEmpty())
        return false;
    folder_ = shell::getfolder(ds.datafile);
    ds.readonly = 1;
    entries_ = scan(folder_);
    if (ended())
        return false;
    messages::resultfont(1, 1);
    li.pagelen = pagelines(20);
    listpage();
    plot::window::mainplot().Show(ui::vbModeless);
    editing::say(QString(20, u' ') + msgtext(1388) + folder_);
    editing::say(QString());
    return true;
}

bool Catalogue::list()
{
    const QString heading = msgtext(1388) + folder_;
    for (; next_ < int(entries_.size()); ++next_) {
        const Entry &e = entries_[std::size_t(next_)];
        printtabbed(e.sound ? catalogueline(e.name, e.title, e.curves) : notasetline(e.name), 0);
        if (first_) {
            shell::newdiag(Channel, folder_ + QStringLiteral("paramfiles.txt"));
            first_ = false;
        }
        shell::writediag(Channel, e.sound ? cataloguefileline(e.name, e.title, e.curves) : notasetline(e.name));
        counter_ = messages::waitenter(counter_, li.pagelen, heading);
        if (ended())
            return false;
        ++counter_;
    }
    return true;
}

bool Catalogue::end()
{
    using messages::MessagesState;
    messages::PromptControls controls;
    controls.hidden = {&MessagesState::hidecancel, &MessagesState::hideclose, &MessagesState::hideprint,
                       &MessagesState::hideanswer};
    if (messages::showprompt(msgtext(1387), QStringLiteral("n"), true, false, controls) != ui::Outcome::closed)
        ++messages::ops.opcount;
    messages::resultclose();
    return false;
}

} // namespace

QString catalogueline(const QString &name, const QString &title, int curves)
{
    QString kept = title;
    while (kept.endsWith(u' '))
        kept.chop(1);
    const QString tabs = kept.size() >= 25 ? QStringLiteral("\t\t") : QStringLiteral("\t\t\t");
    return padded(name) + u'\t' + kept.leftJustified(60, u' ') + tabs + QString::number(curves);
}

QString cataloguefileline(const QString &name, const QString &title, int curves)
{
    return padded(name) + u'\t' + title + u'\t' + QString::number(curves);
}

QString notasetline(const QString &name)
{
    return padded(name) + u'\t' + editing::lang("n'est pas un fichier de données", "is not a data set");
}

void paramfile()
{
    // The dialog gives the folder through datafile; the set in use stays
    // the set in use.
    const QString datafile = ds.datafile;
    const std::int16_t readonly = ds.readonly;
    for (;;) {
        Catalogue catalogue;
        const bool again = catalogue.go();
        dataset::closefile(0);
        if (!again)
            break;
    }
    // Left at 1, the data files would stay read-only for the next command.
    ds.readonly = readonly;
    ds.datafile = datafile;
}

} // namespace listing
