// The request question of the forecasts, which the regression, the class
// regression and the deseasonalised series ask: each answer and what it
// leaves, the answer the box opens with and the stop test of the caller.
#include "tests/stats/regression/regfixture.h"

#include "stats/regression/regprivate.h"

namespace regtest {
namespace {

using stats::regression::askforecastrequest;

bool alwaysstopped()
{
    return true;
}

class ForecastRequest : public RegressionTest {};

struct Case {
    const char *name;
    QStringList answers;  // typed into the input box ("" takes what it shows) or "box ..."
    QString shown;
    bool (*stopped)();
    int request;
    int opcounted;
};

TEST_F(ForecastRequest, EachAnswerAndWhatItLeaves)
{
    const Case cases[] = {
        {"a request typed", {"2"}, {}, nullptr, 2, 0},
        {"another answer, Yes takes request 1", {"7", "box yes"}, {}, nullptr, 1, 0},
        {"another answer, No asks again", {"7", "box no", "3"}, {}, nullptr, 3, 0},
        {"an empty answer, Yes asks again", {"", "box yes", "1"}, {}, nullptr, 1, 0},
        {"an empty answer, No leaves and counts", {"", "box no"}, {}, nullptr, 0, 1},
        {"the answer shown taken as it stands", {""}, QStringLiteral("3"), nullptr, 3, 0},
        {"the caller's stop test", {"2"}, {}, alwaysstopped, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui::Script::instance().reset();
        messages::resetop();
        for (const QString &a : c.answers) {
            if (a.startsWith(QLatin1String("box "))) {
                say(a);
                continue;
            }
            if (!a.isEmpty())
                say(QStringLiteral("type feuille13.Text2 ") + a);
            say(QStringLiteral("click feuille13.commande1"));
        }
        const int before = messages::ops.opcount;
        EXPECT_EQ(askforecastrequest(97, 99, c.shown, c.stopped), c.request);
        EXPECT_EQ(messages::ops.opcount - before, c.opcounted);
        EXPECT_TRUE(ui::Script::instance().idle());
    }
}

} // namespace
} // namespace regtest
