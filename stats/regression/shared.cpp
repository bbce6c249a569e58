/*
 * Keeps the plot picture and the plot window on one coordinate system by sending each scale
 * setting to both surfaces, so code drawing on either can use the same coordinates. Beside that it
 * runs the save dialog that names a new data set, passing the result on through the shared dataset
 * state, copies the generated curves' bounds into the plot frame, and checks a point count against
 * the size of main file 1 before tables are sized by it.
 */
#include "stats/regression/shared.h"

#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/layout.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "stats/regression/links.h"
#include "surfaces/surfaces.h"

#include <algorithm>

namespace stats::regression {

namespace {

// The plot picture and the plot window, in the order they are set.
constexpr int PlotPicture = 11;
constexpr int PlotWindow = 1;

} // namespace

void bothscalemode(int mode)
{
    surfaces::drz_scalemode(PlotPicture, 0, mode);
    surfaces::drz_scalemode(PlotWindow, 0, mode);
}

void bothscale(float x1, float y1, float x2, float y2)
{
    surfaces::drz_scale(PlotPicture, 0, 1, x1, y1, x2, y2);
    surfaces::drz_scale(PlotWindow, 0, 1, x1, y1, x2, y2);
}

void bothscaleheight(float h)
{
    surfaces::drz_scaleheight(PlotPicture, 0, h);
    surfaces::drz_scaleheight(PlotWindow, 0, h);
}

void bothscalewidth(float w)
{
    surfaces::drz_scalewidth(PlotPicture, 0, w);
    surfaces::drz_scalewidth(PlotWindow, 0, w);
}

// Works in three stages: show the dialog, store its result, then derive the names from it. An
// empty datafile is what marks a cancelled dialog for the later stages, so the result is stored
// even when nothing was chosen.
void choosestatfile()
{
    using dataset::ds;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    QString initdir, filter, extension;
    ui::Outcome outcome = ui::Outcome::cancelled;
    scope.step([&] {
        shell::shell.dlgbusy = QStringLiteral("o");
        initdir = shell::getworkdir(0);
        const QString &mode = shell::shell.modword;
        // Any other mode word leaves filter and extension empty, and the dialog is still shown.
        if (mode == QLatin1String("statistic1")) {
            filter = QStringLiteral("data file (*.lin)|*.lin");
            extension = QStringLiteral("lin");
        } else if (mode == QLatin1String("statistic3")) {
            filter = QStringLiteral("data file (*.tms)|*.tms");
            extension = QStringLiteral("tms");
        }
        shell::setdlgflags(6, 2, QStringLiteral("save"));
        // An error while the dialog is shown goes on as a cancelled dialog.
        shell::wrappers.dlgresult[1].clear();
        messages::resumenext(
            [&] { outcome = shell::filedialog(2, 0, QString(), QString(), filter, 0, extension, initdir); });
    });
    scope.step([&] {
        // The dialog's text counts only with an answered outcome; otherwise the empty string
        // replaces the path of an earlier choice in chosenfile and datafile.
        const QString chosen = outcome == ui::Outcome::answered ? shell::wrappers.dlgresult[1] : QString();
        ds.selname = shell::filepart(chosen);
        ds.chosenfile = chosen;
        shell::shell.dlgbusy = QStringLiteral("n");
        ds.datafile = ds.chosenfile;
    });
    if (scope.abandoned())
        return;
    if (ds.datafile.isEmpty()) {
        const int answer = messages::msgask(messages::msgtext(9), ui::vbYesNo + ui::vbQuestion, messages::msgtext(118));
        if (answer == ui::vbYes)
            dataset::dates.stepback = QStringLiteral("O");
        else
            messages::setcancel();
        return;
    }
    scope.step([&] {
        // Cuts a dot and a three-letter extension, so "sales.lin" becomes "sales". An extension of
        // another length would need another count here and on the next line.
        ds.settitle = ds.selname.left(ds.selname.size() - 4);
        ds.setbase = ds.datafile.left(ds.datafile.size() - 4);
        dataset::fitnames();
        // The new data set's file does not exist yet, so its folder is
        // given: the attributes of a missing file would be error 53.
        shell::setworkdir(shell::getparent(ds.datafile), 0);
    });
}

void boundsfromfrac()
{
    plot::frame::pf.plotx1 = float(links.fracx1());
    plot::frame::pf.plotx2 = float(links.fracx2());
    plot::frame::pf.ploty1 = float(links.fracy1());
    plot::frame::pf.ploty2 = float(links.fracy2());
}

void checkheldpoints(std::int64_t total)
{
    const qint64 first = dataset::pointpos(dataset::ds.ncurves, 1);
    // File positions count from 1, hence the + 1: a file of 1000 bytes with its first point at 201
    // has 800 bytes of points. The division drops an incomplete last record, and a file ending
    // before the first point counts as 0 instead of a negative number.
    const qint64 held = std::max<qint64>(0, files::LOF(1) - first + 1) / dataset::pointrec::length;
    if (total > held)
        runtime::raise(runtime::err::InputPastEnd);
}

} // namespace stats::regression
