/*
 * Prepares a set that has no general record yet and undoes it when the user gives up. The layout
 * goes into the record passed in, the dates answer comes back through a reference, and the drop
 * works on the members named in dataset::ds. The drop suits only a set that is still empty, since
 * it deletes files without asking.
 */
#include "grid/newset.h"

#include "dataset/filetable.h"
#include "dataset/general.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/ui/dialogs.h"

#include <QFile>

namespace grid {

void newsetlayout(dataset::generalrec &g)
{
    g.nlines = 25;
    g.ncols = 80;
    g.yshift = g.xshift = QStringLiteral("t");
    g.ydigits = g.xdigits = 5;
    g.nnames = 0;
}

bool askdates(QString &answer)
{
    for (;;) {
        if (messages::askbox(answer, messages::msgtext(425), messages::msgtext(426), QStringLiteral("n"), 0, 0)
            == ui::Outcome::closed)
            return false;
        if (!answer.isEmpty())
            return true;
        if (messages::msgask(messages::msgtext(97), ui::vbYesNo + ui::vbQuestion, messages::msgtext(98)) != ui::vbYes) {
            ++messages::ops.opcount;
            return false;
        }
    }
}

void dropnewmembers()
{
    // The members are closed before their files are removed: Windows refuses to delete a file that
    // is still open.
    for (int n : {2, 3, 4, 5, 7})
        dataset::closefile(n);
    for (const QString &path : {dataset::ds.setfile2, dataset::ds.setfile3, dataset::ds.setfile4,
                                dataset::ds.setfile5, dataset::ds.setfile7})
        QFile::remove(path);
    dataset::ds.tagflag = QStringLiteral("o");
}

bool weighted()
{
    return dataset::isweighted(dataset::ds.generalbuf);
}

} // namespace grid
