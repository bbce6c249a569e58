// The criteria builders of Feuille4 and Feuille10: an operator by number,
// then one or two terms, each a date or a number, make one condition on the
// field on display for the curve being selected.
#include "dbimport/criteria.h"

#include "dataset/dates.h"
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/dates.h"
#include "dbimport/routing.h"
#include "dbimport/select.h"
#include "dbimport/selection.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/db/connection.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/locale.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <QStringList>

namespace dbimport {

using messages::msgtext;

namespace {

// A text in the user's language: French for the letter "F".
QString tr2(const char *french, const char *english) { return QString::fromUtf8(shell::french() ? french : english); }

struct OperatorRow {
    const char *word;
    int terms;
};
constexpr OperatorRow operators[] = {
    {"", 0}, {"=", 1}, {">", 1}, {"<", 1}, {">=", 1}, {"<=", 1}, {"<>", 1}, {"between", 2}, {"not between", 2},
};

// What one form's builder does its own way.
struct BuilderRoad {
    DbForm &form;
    // Feuille10: the field as a delimited identifier, blanks around the
    // operator of a first criterion, numbers written with a point, and a
    // refused term printed again below the earlier lines.
    bool browser;
};

QString fieldname4() { return db_fieldname(sel.scratchpos); }

QString fieldname10()
{
    const db::Recordset *rs = Feuille10::instance().adodc.recordset;
    if (!rs || sel.scratchpos < 0 || sel.scratchpos >= rs->fieldcount())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No field is on display"));
    return rs->fields()[std::size_t(sel.scratchpos)].name;
}

// One term: its text in the criterion and its value for the finder.
struct Term {
    QString text;
    QVariant value;
};

class Builder {
public:
    explicit Builder(const BuilderRoad &road) : road_(road), f_(road.form) {}
    void run();

private:
    enum class Read { Taken, Again, Back, End };

    std::size_t c() const { return curveslot(sel.selcurve); }
    void say(const QString &line) { f_.say(1, line); }
    void heading()
    {
        f_.clear(1);
        f_.settext(QString());
        say(tr2("sélection :", "selection :") + u' ' + selfield(sel.selcount));
        say(tr2("critère :", "criterium :") + u' ' + sel.critfield[c()]);
    }
    int askoperator();
    Read readterm(Term &term, bool warn);
    Read oneterm();
    Read twoterms();
    void printoneterm();
    void compose(int op);
    QString written(const Term &term) const { return dateflag_ ? u'#' + term.text + u'#' : term.text; }

    const BuilderRoad &road_;
    DbForm &f_;
    QString hint_;
    bool dateflag_ = false;
    Term term_, term1_, term2_;
};

// 0 when the program is ending or the operation was cancelled.
int Builder::askoperator()
{
    for (bool refused = false;;) {
        heading();
        say(tr2("entrez un opérateur d'après le numéro correspondant dans la zone ci-dessous",
                "enter an operator by selecting the matching number in the area beneath"));
        say(tr2("égal : 1 ; supérieur : 2 ; inférieur : 3 ; supérieur ou égal : 4 ; inférieur ou égal : 5",
                "equal to : 1 ; superior : 2 ; inferior : 3 ; superior or equal : 4 ; inferior or equal : 5"));
        say(tr2("différent : 6 ; entre : 7 ; pas entre : 8", "different : 6 ; between : 7 ; not between : 8"));
        if (refused)
            say(msgtext(278));
        f_.setrow(false);
        f_.compatcritere(false);
        if (!f_.wait())
            return 0;
        QString answer = messages::msg.answer;
        refused = false;
        if (answer == QLatin1String("annul")) {
            messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99));
            continue;
        }
        if (answer == QLatin1String("vide"))
            continue;
        if (shell::checknum(answer, 1, 8) != QLatin1String("ok")) {
            refused = true;
            continue;
        }
        return runtime::CInt(answer);
    }
}

// A date comes before a number: a text read as a date is a date even when
// it is also a number.
Builder::Read Builder::readterm(Term &term, bool warn)
{
    QString answer = messages::msg.answer;
    if (answer == QLatin1String("annul")) {
        messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99));
        return Read::Back;
    }
    QDate date;
    if (readdate(answer, date)) {
        if (warn && dataset::dates.dateorder == QLatin1String("autre"))
            messages::msgbox(0, msgtext(364), ui::vbInformation, msgtext(37));
        dateflag_ = true;
        term = {shortdate(date), calcday(date)};
        return Read::Taken;
    }
    if (answer != QLatin1String("vide") && shell::isnumtext(answer) == -1) {
        const double value = runtime::CDbl(answer);
        QString text = answer;
        if (road_.browser)
            text.replace(runtime::locale().decimal, u'.');
        term = {text, value};
        return Read::Taken;
    }
    if (!road_.browser)
        f_.clear(1);
    messages::msgbox(0, msgtext(274), ui::vbExclamation, QStringLiteral("message"));
    return Read::Again;
}

void Builder::printoneterm()
{
    say(tr2("entrez un terme de requête sans opérateur de comparaison",
            "enter a term for your request without comparison operator"));
    say(tr2("(si c'est une date, entrez la sous la forme :", "(if it is a date, enter it under the format :")
        + QStringLiteral("  ") + hint_);
    say(tr2("vous devez vous conformez à la configuration de Windows ",
            "you must be in accordance with Windows parameters "));
    say(tr2("et éventuellement aux options par défaut du logiciel de gestion de la base de donnée",
            "and eventually with the default options of the data management software"));
    say(tr2("si nécessaire modifiez la configuration dans Windows.)", "if necessary modify Windows parameters.)"));
}

Builder::Read Builder::oneterm()
{
    printoneterm();
    for (;;) {
        if (!f_.wait())
            return Read::End;
        const Read read = readterm(term_, true);
        if (read != Read::Again)
            return read;
        printoneterm();
    }
}

Builder::Read Builder::twoterms()
{
    for (;;) {
        heading();
        say(tr2("entrez un 1er terme de requête sans opérateur de comparaison",
                "enter a first term for your request without comparison operator"));
        say(tr2("(si c'est une date, entrez la sous la forme", "(if it is a date, enter it under the format")
            + QStringLiteral("  ") + hint_);
        say(tr2("vous devez vous conformez à la configuration de window's ",
                "you must be in accordance with Windows parameters "));
        say(tr2("et éventuellement aux options par défaut du logiciel de gestion de la base de donnée",
                "and eventually with the default options of the data management software"));
        say(tr2("si nécessaire modifiez la configuration dans windows)", "if necessary modify Windows parameters.)"));
        if (!f_.wait())
            return Read::End;
        const Read read = readterm(term1_, true);
        if (read == Read::Taken)
            break;
        if (read != Read::Again)
            return read;
    }
    for (;;) {
        heading();
        say(tr2("entrez un 2 ème terme de requête sans opérateur de comparaison",
                "enter a second term for your request without comparison operator"));
        say(tr2("(si c'est une date, entrez la sous la forme :", "if it is a date, enter it under the format :")
            + QStringLiteral("  ") + hint_ + QStringLiteral(" )"));
        if (!f_.wait())
            return Read::End;
        const Read read = readterm(term2_, false);
        if (read != Read::Again)
            return read;
    }
}

// The text as the user reads it and, beside it, the condition the finder
// runs, replaced or appended together.
void Builder::compose(int op)
{
    const std::size_t k = c();
    const QString word = QLatin1String(operators[op].word);
    const bool two = operators[op].terms == 2;
    const bool firstone = sel.critcount <= 1;
    const QString name = sel.critfield[k];
    const QString field = road_.browser ? db::Connection::quoted(name) : name;
    QString condition;
    if (!two) {
        condition = road_.browser && firstone ? field + u' ' + word + u' ' + written(term_)
                                              : field + word + written(term_);
    } else {
        // A first "between" of numbers on Feuille10 keeps its doubled blanks.
        const QString between = road_.browser && op == 7 && !dateflag_ ? QStringLiteral("  between  ")
                                                                       : u' ' + word + u' ';
        condition = field + between + written(term1_) + QStringLiteral(" and ") + written(term2_);
    }
    Condition cond{name, word, {}, dateflag_};
    if (two)
        cond.terms = {term1_.value, term2_.value};
    else
        cond.terms = {term_.value};
    if (firstone) {
        sel.crittext[k] = condition;
        sel.critconds[k] = {cond};
    } else {
        sel.crittext[k] += QStringLiteral(" and ") + condition;
        sel.critconds[k].push_back(cond);
    }
    if (two) {
        sel.critterm1 = written(term1_);
        sel.critterm2 = written(term2_);
    } else {
        sel.critterm = written(term_);
    }
}

void Builder::run()
{
    if (road_.browser && imp.keyfield.isEmpty()) {
        messages::msgbox(0, msgtext(830), ui::vbCritical, msgtext(37));
        return;
    }
    f_.Hide();
    sel.fieldmoved = QStringLiteral("n");
    ++sel.critcount;
    sel.critpending = QStringLiteral("o");
    // The other criterion asked for is being given.
    sel.critagain = QStringLiteral("n");
    if (road_.browser)
        Feuille10::instance().adodc.commandtype = db::CommandText;
    const QString name = road_.browser ? fieldname10() : fieldname4();
    sel.critfield[c()] = name;
    sel.critfields[c()] += QStringLiteral(", ") + name;
    for (;;) {
        const int op = askoperator();
        if (op == 0)
            return;
        heading();
        finddateorder(false);
        hint_ = datehint(dataset::dates.dateorder);
        // Each visit of the operator question starts the terms afresh: a
        // date flag kept from a cancelled term would write later number
        // terms as dates.
        dateflag_ = false;
        term_ = term1_ = term2_ = {};
        const Read read = operators[op].terms == 1 ? oneterm() : twoterms();
        if (read == Read::End)
            return;
        if (read == Read::Back)
            continue;
        compose(op);
        f_.setrow(true);
        f_.compatcritere(true);
        return;
    }
}

} // namespace

QString datehint(const QString &dateorder)
{
    if (dateorder == QLatin1String("fr"))
        return QStringLiteral("jj-mm -aaaa");
    if (dateorder == QLatin1String("us"))
        return QStringLiteral("mm-jj-aaaa");
    if (dateorder == QLatin1String("ansi"))
        return QStringLiteral("aaaa-mm-jj");
    return msgtext(363);
}

void critere4()
{
    static const BuilderRoad road{Feuille4::instance(), false};
    Builder(road).run();
}

void critere10()
{
    static const BuilderRoad road{Feuille10::instance(), true};
    Builder(road).run();
}

} // namespace dbimport
