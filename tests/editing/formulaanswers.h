#pragma once
// The answers of the processing programs' formula questions, given in the
// value box (feuille13) and the boxes, for the tests that queue them.
#include "platform/ui/script.h"

#include <QString>

namespace formulaanswers {

struct FormulaAnswers {
    // The value box answered with text.
    static void input(const QString &text)
    {
        queue(QStringLiteral("type feuille13.Text2 ") + text);
        queue(QStringLiteral("click feuille13.commande1"));
    }
    // An operator step "(x or y) OPER value": the step kind, the operator,
    // both confirmations and the value, then the answer to "more steps"
    // (none after =, operator 6).
    static void constantstep(int oper, const char *value, const char *more)
    {
        input(QStringLiteral("1"));
        input(QString::number(oper));
        queue(QStringLiteral("box yes"));
        queue(QStringLiteral("box yes"));
        input(QString::fromLatin1(value));
        if (oper != 6)
            queue(QStringLiteral("box ") + QString::fromLatin1(more));
    }

private:
    static void queue(const QString &line) { ui::Script::instance().queue(line); }
};

} // namespace formulaanswers
