// Makes the SQLite file of an ODBC script run: every line of the statements
// file is run on a new database, so that the data source of the run holds
// exactly the table it imports.
//
//   dbimport_sqlitefile DATABASE STATEMENTS   exit 0 when made,
//   77 when Qt's ODBC driver is missing here, 1 on any failure
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int Skipped = 77;

bool runall(const QString &database, const QString &statements)
{
    QFile text(statements);
    if (!text.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s cannot be read\n", qPrintable(statements));
        return false;
    }
    QFile::remove(database);
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    base.setDatabaseName(database);
    if (!base.open()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(database), qPrintable(base.lastError().text()));
        return false;
    }
    QSqlQuery q(base);
    while (!text.atEnd()) {
        const QString line = QString::fromUtf8(text.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        if (!q.exec(line)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(line), qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dbimport_sqlitefile DATABASE STATEMENTS\n");
        return 1;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        std::fprintf(stderr, "Qt's ODBC driver (libqt6sql6-odbc) is not installed\n");
        return Skipped;
    }
    const bool made = runall(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return made ? 0 : 1;
}
