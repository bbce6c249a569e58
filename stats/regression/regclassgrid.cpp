// The regression by classes on the grid's data: every curve of the grid's
// open data set is one class (or the classes are typed), the tables, the
// class computations, the scatter and the adjusted plot, then the tests.
#include "stats/regression/regclassgrid.h"

#include "stats/regression/classplot.h"
#include "stats/regression/links.h"
#include "stats/regression/regclass.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"
#include "stats/regression/shared.h"
#include "stats/regression/tables.h"

#include "messages/errors.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

namespace stats::regression {

namespace {

using plot::frame::pf;

enum class Step { On, Leave };

// The class computations read their Fisher values from the tables only when
// this run has them: the grid's own decision stands for the run's table
// flag, which is left as the command's runs set it.
Step computations(const QString &gridtables)
{
    const QString kept = cls.clstables;
    cls.clstables = gridtables;
    calcul2();
    cls.clstables = kept;
    if (messages::testflag(1))
        return Step::Leave;
    pf.curmodule = classtag(ClassFlow::Grid);
    return Step::On;
}

// Steps 14 to 18: the scales, both pictures and the tests. Leave when the
// run ends without its closing step.
Step plots(const QString &gridtables)
{
    pf.plotheight = shell::shell.scrheight;
    pf.plotwidth = shell::shell.scrwidth;
    ClassScales scales;
    if (!classextremes(scales))
        return Step::Leave;
    classscales(scales);
    if (gridscatter(scales.xmin, scales.xmax, scales.origin))
        return Step::Leave;
    if (cls.meanna == NotAvailable)
        return Step::On;
    if (clsadjusted(scales.xmin, scales.xmax, scales.origin, scales.ximin, scales.ximax) || messages::testflag(2))
        return Step::Leave;
    surfaces::drz_drawwidth(PlotPicture, 0, 1);
    if (!notables() && gridtables != QLatin1String("n"))
        links.clstests();
    return Step::On;
}

} // namespace

void run_regclassgrid()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    QString gridtables;
    bool goon = false;
    scope.step([] { classstart(ClassFlow::Grid); });
    scope.step([&] { goon = classsource(ClassFlow::Grid); });
    if (scope.abandoned() || !goon)
        return;
    scope.step([&] { goon = classtables(ClassFlow::Grid, gridtables); });
    if (scope.abandoned() || !goon)
        return;
    Step step = Step::On;
    scope.step([&] { step = computations(gridtables); });
    if (scope.abandoned() || step != Step::On)
        return;
    scope.step([&] { step = plots(gridtables); });
    if (scope.abandoned() || step != Step::On)
        return;
    scope.step([] { classfinish(); });
}

} // namespace stats::regression
