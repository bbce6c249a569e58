#include "dbimport/connect.h"

#include "dbimport/criteriaform.h"
#include "dbimport/routing.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/db/connection.h"
#include "platform/ui/dialogs.h"
#include "shell/registry.h"

namespace dbimport {

namespace {

const SourceTypeRow rows[] = {
    {1, "Microsoft Access : 1-   ", 6},
    {2, "Fox Pro 2.0 : 2-   ", 4},
    {3, "Fox Pro 2.5 : 3-   ", 4},
    {4, "Dbase 3 : 4-   ", 3},
    {5, "Dbase 4 : 5-   ", 3},
    {6, "Dbase 5 : 6-   ", 3},
    {7, "Paradox 3.X : 7-   ", 5},
    {8, "Btrieve : 8-  ", 1},
    {9, "Excel 4 à 8   : 9-   ", 7},
    {10, "Lotus wks,wk1,wk3,wk4 : 10-   ", 8},
    {11, "Texte : 11-   ", 2},
    {12, "ODBC : 12-   ", 0},
};

struct ExcelRow {
    const char *answer;
    const char *version;
};
const ExcelRow excelrows[] = {
    {"95-", "4.0;"}, {"95", "7.0;"}, {"97", "8.0;"}, {"2000", "9.0;"}, {"2002", "10.0;"}, {"2002+", "11.0;"},
};

// The kind, version and extra parts of the types joined from three parts.
struct ConnectParts {
    std::int16_t type;
    const char *kind;
    const char *version;
};
const ConnectParts parts[] = {
    {2, "FoxPro", "2.0;"}, {3, "FoxPro", "2.5;"}, {4, "dBase", "III;"}, {5, "dBase", "IV;"},
    {6, "dBase", "V;"},    {10, "Lotus", "WK1;"},
};

QString joined(const QString &kind, const QString &version, const QString &extra)
{
    return kind + QLatin1Char(' ') + version + extra;
}

// One question of makeconnect on the criteria form; false when the form
// was unloaded because the program ends or the operation was cancelled.
bool askon4(int message, bool masked, QString &reply)
{
    Feuille4 &f = Feuille4::instance();
    if (!f.ask({messages::msgtext(message)}, masked)) {
        shell::unloadform(4);
        return false;
    }
    reply = messages::msg.answer == QLatin1String("vide") ? QString() : messages::msg.answer;
    return true;
}

} // namespace

QString typelabel(std::int16_t type)
{
    for (const SourceTypeRow &r : rows)
        if (r.type == type)
            return QString::fromUtf8(r.label);
    return QString();
}

QStringList menulines()
{
    const auto line = [](std::initializer_list<std::int16_t> types) {
        QStringList labels;
        for (std::int16_t t : types)
            labels << typelabel(t);
        return labels.join(QLatin1Char(' '));
    };
    return {line({1, 2, 3}), line({4, 5, 6, 7}), line({9, 10, 11}),
            typelabel(8) + messages::msgtext(442) + QLatin1Char(' ') + typelabel(12)};
}

QString importfilter()
{
    return QString::fromUtf8("all files (*.*)|*.*|text files (*.txt)|*.txt|Dbase III, IV, V|*.dbf;|Fox Pro 2.0, "
                             "2.5|*.dbf;|Paradox 3.X, 4.X|*.db;|Access|*.mdb;|Excel 3 à 8|*.xls;|Lotus "
                             "123|*.wks;*.wk3;*.wk1;*.wk4");
}

std::int16_t filterindexof(std::int16_t type)
{
    for (const SourceTypeRow &r : rows)
        if (r.type == type)
            return r.filterindex;
    return 1;
}

void tablefromfile(std::int16_t type, const QString &filename, QString &table, QString &base)
{
    const qsizetype l = filename.size();
    const QString less4 = filename.left(std::max<qsizetype>(0, l - 4));
    if (type == Paradox3)
        table = filename.left(std::max<qsizetype>(0, l - 3));
    else if (type == TextSource)
        table = filename;
    else
        table = less4;
    base = type == TextSource ? less4 : table;
}

QString odbcbase(const QString &table)
{
    const QString lower = table.toLower();
    if (lower.endsWith(QLatin1String(".txt")) || lower.endsWith(QLatin1String(".csv")))
        return table.left(table.size() - 4);
    return table;
}

bool typerefused(std::int16_t type)
{
    if (type >= Paradox3 && type <= LotusSource)
        return true;
    return type == AccessSource && !db::odbcdriverlisted(QStringLiteral("mdbtools"));
}

QString excelversiontext(const QString &answer)
{
    for (const ExcelRow &r : excelrows) {
        const QString a = QString::fromLatin1(r.answer);
        if (answer == a || answer == QStringLiteral("Excel ") + a)
            return QString::fromLatin1(r.version);
    }
    return QString();
}

void makeconnect()
{
    const std::int16_t type = state.dbtype;
    if (type == AccessSource)
        return;
    QString connect;
    if (type == Paradox3) {
        QString password;
        if (!askon4(809, true, password))
            return;
        state.dbpassword = password;
        // The password reaches the driver as an option of its own; the
        // connect string carries the form the source type fixes.
        connect = joined(QStringLiteral("Paradox"), QStringLiteral("3.X;"), QStringLiteral("pwd=") + password + QLatin1Char(';'));
    } else if (type == BtrieveSource) {
        connect = QStringLiteral("btrieve;");
    } else if (type == ExcelSource) {
        connect = joined(QStringLiteral("Excel"), imp.excelver, imp.excelhdr);
    } else if (type == TextSource) {
        connect = joined(QStringLiteral("Text;"), QString(), QStringLiteral("HDR=Yes;FMT=Delimited;;"));
    } else if (type == OdbcSource) {
        QString server, user, password;
        if (!askon4(360, false, server) || !askon4(808, false, user) || !askon4(809, true, password))
            return;
        imp.dbserver = server;
        state.dbuser = user;
        state.dbpassword = password;
        connect = QStringLiteral("odbc; dsn=") + server + QStringLiteral(";uid=") + user + QStringLiteral(";pwd=") + password;
    } else {
        for (const ConnectParts &p : parts)
            if (p.type == type)
                connect = joined(QString::fromLatin1(p.kind), QString::fromLatin1(p.version), QString());
    }
    imp.dbconnect = connect;
    db_setconnect(connect);
}

std::int16_t excelversion(QString &version, QString &header)
{
    const QString title = messages::msgtext(1338);
    const auto decline = [] {
        messages::markcancelled();
        ++messages::ops.opcount;
        shell::unloadform(4);
        return std::int16_t(0);
    };
    for (;;) {
        QString answer;
        if (messages::askbox(answer, messages::msgtext(1336), title, QStringLiteral("Excel 95"), 0, 0)
            == ui::Outcome::closed)
            return 0;
        const QString text = excelversiontext(answer);
        if (!text.isEmpty()) {
            version = text;
            break;
        }
        if (messages::msgask(messages::msgtext(812), ui::vbYesNo + ui::vbInformation, messages::msgtext(811))
            != ui::vbYes)
            return decline();
    }
    QString answer;
    if (messages::askbox(answer, messages::msgtext(1337), title, QStringLiteral("oui/yes"), 0, 0)
        == ui::Outcome::closed)
        return 0;
    const QString yn = messages::yesno(answer, QStringLiteral("undef"));
    // yesno answers yes as "O" in French and "Y" in English.
    if (yn == QLatin1String("O") || yn == QLatin1String("Y") || yn == QLatin1String("1")) {
        header = QStringLiteral("HDR=yes;");
    } else if (yn == QLatin1String("N") || yn == QLatin1String("0")) {
        header = QStringLiteral("HDR=no;");
    } else if (messages::msgask(title, ui::vbYesNo + ui::vbInformation, messages::msgtext(811)) != ui::vbYes) {
        return decline();
    }
    return 1;
}

void openrequest(const QString &select)
{
    if (!state.adocn || !state.adocn->isopen())
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No source is open"));
    state.finder.reset();
    state.adodc1.recordset = nullptr;
    state.adors.reset();
    state.adors = state.adocn->openquery(select, {}, state.opentable);
    state.adors->cursorlocation = db::ClientCursor;
    state.adodc1.recordsource = select;
    state.finder = std::make_unique<multifind>();
    state.finder->RecordSource(state.adors.get(), state.adocn.get());
    state.finder->Connect(state.adocn.get());
    state.adodc1.recordset = state.adors.get();
}

} // namespace dbimport
