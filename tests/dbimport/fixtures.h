#pragma once
// Sources the tests make: SQLite files, delimited text and dBase bytes in a
// temporary folder, and the import's state reset around each test.
#include "dataset/dates.h"
#include "dbimport/links.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/msgstate.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/testenv.h"
#include "tests/common/writefile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <vector>

namespace fixtures {

using testenv::writefile;

inline QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs the statements on a new SQLite file (outside the layer under test).
inline void makesqlite(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("fixture_") + path;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        base.setDatabaseName(path);
        ASSERT_TRUE(base.open());
        QSqlQuery q(base);
        for (const QString &s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
        base.close();
    }
    QSqlDatabase::removeDatabase(name);
}

struct DbfField {
    const char *name;
    char type;
    int length;
    int decimals;
};
struct DbfRecord {
    bool deleted;
    std::vector<QByteArray> values;  // padded to the field lengths here
};

// A dBase III table of the fields and records.
inline QByteArray dbf(const std::vector<DbfField> &fields, const std::vector<DbfRecord> &records)
{
    int recordlength = 1;
    for (const DbfField &f : fields)
        recordlength += f.length;
    const int headerlength = 32 + 32 * int(fields.size()) + 1;
    QByteArray out(32, '\0');
    out[0] = 0x03;
    out[1] = 99;
    out[2] = 1;
    out[3] = 1;
    const auto count = quint32(records.size());
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char((count >> (8 * i)) & 0xFF);
    out[8] = char(headerlength & 0xFF);
    out[9] = char(headerlength >> 8);
    out[10] = char(recordlength & 0xFF);
    out[11] = char(recordlength >> 8);
    for (const DbfField &f : fields) {
        QByteArray d(32, '\0');
        const QByteArray name(f.name);
        d.replace(0, name.size(), name);
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        out += d;
    }
    out += char(0x0D);
    for (const DbfRecord &r : records) {
        out += r.deleted ? '*' : ' ';
        for (size_t i = 0; i < fields.size(); ++i) {
            QByteArray v = r.values[i];
            const bool right = fields[i].type == 'N' || fields[i].type == 'F';
            while (v.size() < fields[i].length)
                v = right ? ' ' + v : v + ' ';
            out += v.left(fields[i].length);
        }
    }
    out += char(0x1A);
    return out;
}

// Resets the import's objects, hooks and date state around a test.
// The selection, the import's own values and the messages' state as a new
// import finds them.
inline void resetselection()
{
    dbimport::sel = {};
    dbimport::imp = {};
    messages::resetstate();
}

class ImportTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        reset();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        reset();
        testenv::ScriptTest::TearDown();
    }
    static void reset()
    {
        dbimport::state.finder.reset();
        dbimport::state.adors.reset();
        dbimport::state.adocn.reset();
        dbimport::state = {};
        dbimport::links = {};
        dataset::dates = {};
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The ODBC tests' data source "quoreltest": an SQLite file through the
// SQLite ODBC driver, named in unixODBC files of the test's own folder.
inline const QString sqliteodbc = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");

// Empty when the ODBC road can be tested here, else why not.
inline QString odbcmissing()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        return QStringLiteral("Qt's ODBC driver (libqt6sql6-odbc) is not installed");
    if (!QFile::exists(sqliteodbc))
        return QStringLiteral("the SQLite ODBC driver (libsqliteodbc) is not installed");
    return {};
}

// The folder of the ODBC tests' files, one for the whole test process:
// unixODBC keeps the ini files it read in a cache of its own, so every test
// names the same files and the same database there.
inline QString odbcfolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

// The data source's SQLite file, made anew by the statements, and the
// unixODBC files naming it; returns its path.
inline QString odbcsource(const QStringList &statements)
{
    // Those libraries are unloaded with Qt's plugin before the leak check at
    // exit; kept mapped, their cache is still reachable there.
    dlopen("libodbc.so.2", RTLD_NOW | RTLD_NODELETE);
    dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
    dlopen(sqliteodbc.toLocal8Bit().constData(), RTLD_NOW | RTLD_NODELETE);
    const QString folder = odbcfolder();
    const QString dbfile = folder + QStringLiteral("/odbc.db");
    QFile::remove(dbfile);
    makesqlite(dbfile, statements);
    writefile(folder + QStringLiteral("/odbcinst.ini"), ("[QuorelSQLite]\nDriver=" + sqliteodbc + "\n").toUtf8());
    writefile(folder + QStringLiteral("/odbc.ini"),
              ("[quoreltest]\nDriver=QuorelSQLite\nDatabase=" + dbfile + "\n").toUtf8());
    qputenv("ODBCSYSINI", folder.toUtf8());
    qputenv("ODBCINI", (folder + QStringLiteral("/odbc.ini")).toUtf8());
    return dbfile;
}

} // namespace fixtures
