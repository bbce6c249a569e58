// The results record of the regression by classes and its three 95% Fisher
// values: 3.84 for a large sample, the Fisher table when the run has it,
// otherwise typed by the user in the input box.
#include "stats/regression/classresults.h"

#include "stats/regression/classprivate.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/tables.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "shell/links.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"

namespace stats::regression {

namespace {

using messages::msgtext;

const QString CrLf = QStringLiteral("\r\n");

void copyresults()
{
    clsresrec &r = clsresbuf;
    r = {};
    r.classn.redim(0, cls.nclasses);
    r.classmeany.redim(0, cls.nclasses);
    for (int i = 1; i <= cls.nclasses; ++i) {
        r.classn[i] = cls.classn[i];
        r.classmeany[i] = cls.classn[i] > 0 ? reg.regwork[1][i] : 0.0;
    }
    const std::int32_t N = cls.npts, p = cls.nclassocc;
    r.npts = N;
    r.nclasses = cls.nclasses;
    r.nclassocc = p;
    r.sumx = reg.sumx;
    r.sumxc = cls.sumxc[0];
    r.totx = cls.totx;
    r.sumy = reg.sumy;
    r.sumyc = cls.sumxc[1];
    r.spxy = reg.spxy;
    r.toty = cls.toty;
    r.sumxy = reg.sumxy;
    r.sumx2 = reg.sumx2;
    r.sumy2 = reg.sumy2;
    r.ptsumxc = cls.ptsumxc;
    r.ptsumyc = cls.ptsumyc;
    r.ptsxy2 = cls.ptsxy2;
    r.ptsxx2 = cls.ptsxx2;
    r.ptsyy2 = cls.ptsyy2;
    r.classss = cls.classcorr[1];
    r.meanreg = cls.meanreg[0];
    r.meanres = cls.meanreg[1];
    r.sct = cls.sct;
    r.sce = cls.sce;
    r.scr = cls.scr;
    r.meanssy = cls.meanssy;
    r.meanssreg = cls.meanssreg;
    r.meanssz = cls.meanssz;
    r.ptsyy = cls.ptreg[0];
    r.ptssreg = cls.ptreg[1];
    r.ptres = cls.ptres;
    r.sstotpt = cls.sstot[1];
    r.ssregpt = cls.ssregpt;
    r.classcovxy = cls.classcovxy;
    r.ptslope = cls.ptslope;
    r.ptintercept = cls.ptintercept;
    r.meanslope = cls.meanslope;
    r.meanintercept = cls.meanintercept;
    r.classvarx = cls.classvarx;
    r.classvary = cls.classvary;
    r.ssregm = cls.ssregm;
    r.sslof = cls.sslof[0];
    r.sswithin = cls.scr;
    r.sstot = cls.sstot[0];
    r.df1 = 1;
    r.dflin = std::int16_t(p - 2);
    r.dfres = N - p;
    r.dftot = N - 1;
    r.corratio = cls.corratio[0];
    r.meancorr = cls.meancorr;
    r.corrline = cls.corratio[1];
    r.corrpt = cls.corrpt;
    r.ptcorr = cls.ptcorr;
    r.fmean = cls.fmean;
    r.flin = cls.flin;
    r.fpt = cls.fpt;
}

// The Yes/No box after a refused answer: true to type the value again.
bool askagain(const QString &text)
{
    return askyes(text, msgtext(99));
}

// A value of the Fisher table typed by the user, from lo to hi; Missing
// when the user gave it up.
float typedfisher(const QString &prompt, float lo, float hi)
{
    while (!messages::cancelled()) {
        QString answer;
        // Cancel asks again, as an empty answer does.
        const ui::Outcome typed = ui::InputBox(answer, prompt, QStringLiteral("0"), QString());
        QString number = answer;
        if (typed != ui::Outcome::answered || answer.isEmpty() || answer == QLatin1String("0") || shell::isnumtext(number) != -1) {
            if (!askagain(msgtext(118) + CrLf + msgtext(97)))
                break;
            continue;
        }
        if (shell::checkvalue(answer, lo, hi) != QLatin1String("ok")) {
            if (!askagain(msgtext(97)))
                break;
            continue;
        }
        return runtime::CSng(number);
    }
    return Missing;
}

} // namespace

QString pointprompt(std::int32_t denominator)
{
    return msgtext(1455) + runtime::CStr(int(denominator)) + msgtext(1453) + msgtext(1456);
}

QString degreesprompt(std::int32_t numerator, std::int32_t denominator)
{
    return msgtext(1457) + CrLf + msgtext(1458) + runtime::CStr(int(numerator)) + CrLf + msgtext(1459)
           + runtime::CStr(int(denominator));
}

void clsresults()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step(copyresults);
    if (scope.abandoned())
        return;
    const std::int32_t N = cls.npts, p = cls.nclassocc;
    const bool tables = !classnotables() && !notables();
    clsresrec &r = clsresbuf;
    // A Fisher value needs degrees of at least 1 on both sides: with fewer
    // (N or p of 2 and below) there is none to look up or type, and it stays
    // Missing. A table value out of the loaded sizes stays Missing after its
    // box.
    scope.step([&] {
        if (N > 1000)
            r.fisherpt = 3.84f;
        else if (N - 2 < 1)
            return;
        else if (tables)
            r.fisherpt = fisherat(N - 2, 1);
        else
            r.fisherpt = typedfisher(pointprompt(N - 2), 3.85f, 18.51f);
    });
    scope.step([&] {
        if (p - 2 < 1 || N - p < 1)
            return;
        if (tables)
            r.fisherlin = fisherat(N - p, p - 2);
        else
            r.fisherlin = typedfisher(degreesprompt(p - 2, N - p), 1.0f, 19.5f);
    });
    scope.step([&] {
        if (N - 2 < 1)
            return;
        if (tables)
            r.fishermean = fisherat(N - 2, 1);
        else
            r.fishermean = typedfisher(degreesprompt(1, N - 2), 3.84f, 18.51f);
    });
}

} // namespace stats::regression
