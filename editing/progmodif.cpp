// The modification program: one loop over its steps (file choice, opening,
// checks, the menu, the parameter choice), each run as a step of the
// program's error scope, so that Retry runs the failing step again and an
// overflow goes on after it.
#include "editing/progmodif.h"

#include "editing/editing.h"
#include "editing/ask.h"
#include "editing/names.h"
#include "editing/statsets.h"
#include "dataset/backup.h"
#include "dataset/general.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "plot/curves/state.h"
#include "plot/window/window.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/ui/dialogs.h"

#include <QFile>

namespace editing {

namespace {

enum class Step {
    Warning,     // steps 2 to 4
    FileChoice,  // step 5
    Open,        // steps 6 to 8
    Menu,        // step 10
    Params,      // step 9
    Comments,    // the comment editor (menu letter "T", code "textes")
    Deseas,      // a deseasonalisation set
    Linrel,      // a linear-relation set
    Count,       // step 11
    End,         // step 12
    Leave,       // at once, the files as they are
};

// The editors that the menu letters run, with the step each code of theirs
// leads to.
struct EditorRow {
    const char *letter;
    void (*editor)();
    Step onfiles;    // "files"
    Step onparam;    // "param"
    Step onparasel;  // "parasel"
};

const EditorRow editorrows[] = {
    {"C", editpoint, Step::Menu, Step::Params, Step::Count},
    {"W", editweight, Step::Menu, Step::Params, Step::Count},
    {"F", editcolors, Step::Menu, Step::Count, Step::Params},
};

// Where the code an editor left leads.
Step afteredit(const EditorRow &row)
{
    const QString code = messages::stepcode();
    if (shell::isO(code))
        return Step::Leave;
    if (code == QLatin1String("files"))
        return row.onfiles;
    if (code == QLatin1String("param"))
        return row.onparam;
    if (code == QLatin1String("parasel"))
        return row.onparasel;
    return Step::Count;
}

// The run of one program: the steps and what they share.
class Run {
public:
    void go(Step first)
    {
        Step next = first;
        while (next != Step::Leave && !scope_.abandoned())
            next = perform(next);
    }

private:
    // One step: what runs after it. An overflow inside it ends the command
    // (the scope went on, and nothing of the step is left to do).
    Step perform(Step step)
    {
        Step next = Step::End;
        switch (step) {
        case Step::Warning: scope_.step([&] { next = warning(); }); break;
        case Step::FileChoice: scope_.step([&] { next = filechoice(); }); break;
        case Step::Open: scope_.step([&] { next = opening(); }); break;
        case Step::Menu: scope_.step([&] { next = menu(); }); break;
        case Step::Params: next = params(); break;
        case Step::Comments: next = comments(); break;
        case Step::Deseas: scope_.step([&] { next = statset(editdeseas()); }); break;
        case Step::Linrel: scope_.step([&] { next = statset(editlinrel()); }); break;
        case Step::Count:
            ++messages::ops.opcount;
            next = Step::End;
            break;
        case Step::End: scope_.step([&] { end(); }); next = Step::Leave; break;
        case Step::Leave: next = Step::Leave; break;
        }
        return next;
    }

    // An editor as a step of its own, then its code read as a step: after an
    // overflow inside the editor the program goes on as if it had returned.
    template <typename Then>
    Step edit(void (*editor)(), Then then)
    {
        Step next = Step::Count;
        // The code of an earlier editor must not be read as this one's: an
        // editor that ends normally leaves the flag as it finds it.
        messages::setstepcode(QStringLiteral("N"));
        scope_.step(editor);
        scope_.step([&] { next = then(); });
        return next;
    }

    Step warning()
    {
        notice(msgtext(57), ui::vbExclamation, msgtext(11));
        shell::shell.modword = QStringLiteral("édition");
        messages::resultsetup();
        if (shell::french()) {
            say(QStringLiteral("ceci est un programme de modification des données et paramêtres"));
            say(QStringLiteral("entrées pour un tracé de courbe ou pour les analyses des modules statistiques. "));
        } else {
            say(QStringLiteral("this is a module to edit data and parameters entered for"));
            say(QStringLiteral("plotting curves or for doing statistical analyses. "));
        }
        plot::window::mainplot().Show(ui::vbModeless);
        surfaces::drz_scaleheight(11, 0, 30);
        surfaces::drz_scalewidth(11, 0, 80);
        // Cancel here ends the command without the step-back notice.
        const Reply reply = ask(hint(622) + hint(623) + shell::shell.nl, false, true, false);
        if (reply == Reply::Stopped)
            return Step::Leave;
        if (reply == Reply::Back) {
            messages::abortop();
            return Step::Leave;
        }
        return Step::FileChoice;
    }

    Step filechoice()
    {
        if (show16_)
            notice(msgtext(16), ui::vbInformation, msgtext(37));
        show16_ = false;
        dataset::choosefile();
        if (messages::testflag(1))
            return Step::Leave;
        return Step::Open;
    }

    static bool openfailed() { return messages::testflag(4) != 0; }

    static void openr(const QString &path, int number, int reclen)
    {
        dataset::openfile(0, path, number, QStringLiteral("r"), reclen, 0);
    }

    Step opening()
    {
        if (dataset::keptset()) {
            // A Cancel at the backup question ends the program's run.
            if (dataset::backupdata() == ui::Outcome::cancelled)
                return Step::Leave;
        }
        dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0);
        if (openfailed())
            return Step::Leave;
        QString kind;
        int curvefile = 0;  // the number under which setfile2 is open
        if (ds.statkind == QLatin1String("deseas") || ds.statkind == QLatin1String("linrelat")) {
            const bool deseas = ds.statkind == QLatin1String("deseas");
            openr(ds.setbase, 2, deseas ? 12 : 13);
            if (openfailed())
                return Step::Leave;
            openr(ds.setfile2, 3, 8);
            kind = deseas ? QStringLiteral("W") : QStringLiteral("Y");
            curvefile = 3;
        } else if (dataset::setopened() || dataset::keptset()) {
            openr(ds.setfile2, 2, dataset::curverec::length);
            kind = QStringLiteral("2");
            curvefile = 2;
        }
        if (openfailed())
            return Step::Leave;
        if (curvefile != 0 && files::LOF(curvefile) == 0) {
            dataset::closefile(curvefile);
            QFile::remove(files::mapPath(ds.setfile2));
            notice(msgtext(36), ui::vbCritical, msgtext(37));
            messages::abortop();
            return Step::Leave;
        }
        if (kind == QLatin1String("2"))
            return openxy();
        if (kind == QLatin1String("W"))
            return Step::Deseas;
        if (kind == QLatin1String("Y"))
            return Step::Linrel;
        return Step::End;
    }

    Step openxy()
    {
        openr(ds.setfile3, 3, dataset::generalrec::length);
        if (openfailed())
            return Step::Leave;
        if (files::LOF(3) > dataset::generalrec::length) {
            notice(msgtext(36), ui::vbQuestion, msgtext(58));
            dataset::closefile(0);
            show16_ = true;
            return Step::FileChoice;
        }
        dataset::loadgeneralrec();
        ds.ncurves = ds.generalbuf.ncurves;
        plot::curves::cv.xdates = ds.generalbuf.xdates;
        ds.commentreclen = dataset::commentreclenFor(ds.extcomments);
        dataset::openset(0, QStringLiteral("000101"), ds.commentreclen);
        if (openfailed())
            return Step::Leave;
        return Step::Menu;
    }

    Step menu()
    {
        QString second = msgtext(87);
        second.replace(u'§', u',');
        const Reply reply = ask(hint(86) + second + shell::shell.nl, true, true);
        if (reply == Reply::Stopped)
            return Step::Leave;
        if (reply == Reply::Back)
            return Step::FileChoice;
        const QString letter = msg.answer.toUpper();
        for (const EditorRow &row : editorrows) {
            if (letter == QLatin1String(row.letter))
                return edit(row.editor, [&] { return afteredit(row); });
        }
        if (letter == QLatin1String("P"))
            return letterp();
        if (letter == QLatin1String("T")) {
            ed.modreentry.clear();
            return Step::Comments;
        }
        if (retryorabort(89, 118))
            return Step::Menu;
        return Step::Leave;
    }

    Step letterp()
    {
        const int n = ds.ncurves;
        plot::curves::cv.curvenames.redim(1, n);
        ds.storedpoints.redim(1, n);
        if (n != 0) return Step::Params;
        // A set without curves has no curve header to offer: its general
        // parameters come first.
        return edit(editparams, [] {
            return messages::cancelled() ? Step::Leave : Step::Params;
        });
    }

    Step params()
    {
        Reply reply = Reply::Stopped;
        scope_.step([&] {
            reply = ask(hint(627) + hint(628) + shell::shell.nl + hint(629) + shell::shell.nl, false, true);
        });
        if (scope_.abandoned() || reply == Reply::Stopped)
            return Step::Leave;
        if (reply == Reply::Back)
            return Step::Menu;
        const bool curves = yes();
        return edit(curves ? editcurvehdr : editparams, [] {
            const QString code = messages::stepcode();
            if (shell::isO(code))
                return Step::Leave;
            if (code == QLatin1String("files"))
                return Step::Menu;
            if (code == QLatin1String("parasel"))
                return Step::Params;
            if (code == QLatin1String("textes"))
                return Step::Comments;
            return Step::Count;
        });
    }

    Step comments()
    {
        ed.modreentry.clear();
        return edit(edittexts, [] {
            return messages::cancelled() ? Step::Leave : Step::Count;
        });
    }

    static Step statset(StatEnd end)
    {
        switch (end) {
        case StatEnd::End: return Step::End;
        case StatEnd::FileChoice: return Step::FileChoice;
        case StatEnd::Leave: break;
        }
        return Step::Leave;
    }

    void end()
    {
        shell::unloadform(3);
        ++messages::ops.opcount;
        messages::abortop();
    }

    messages::ErrorScope scope_{messages::HandlerForm::RetryCancel};
    bool show16_ = true;
};

} // namespace

void progmodif()
{
    Run run;
    if (ed.modreentry == QLatin1String("o")) {
        // The comment editor's call back: the outer call's files are open.
        ed.modreentry.clear();
        run.go(Step::Params);
        return;
    }
    run.go(Step::Warning);
}

} // namespace editing
