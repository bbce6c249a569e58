// The statistical tables the program ships (made by tools/mkstattables)
// against reference quantiles computed independently with Boost.Math and
// written here as numbers: each stored value is the reference rounded to a
// float, the precision the files hold.
#include "platform/files/bytes.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A file that can't be opened comes back as an empty array, the same as an empty file, so callers
// need a check on size or emptiness to notice it.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The path climbs two levels from the test data folder to reach the tables in the source tree.
QByteArray shipped(const char *name)
{
    return contents(testenv::dataPath(QStringLiteral("../../data/stat_tables/")) + QString::fromLatin1(name));
}

// The files in data/ are the tool's own output, so the numbers checked
// below are those a rebuilt set of tables would hold.
TEST(ShippedTables, AreWhatTheToolWrites)
{
    QTemporaryDir folder;
    QProcess tool;
    tool.start(QStringLiteral(QUOREL_MKSTATTABLES), {folder.path()});
    // The wait has to come before the exit code is read. It allows two minutes and is also false
    // if the tool could not be started, in which case the test stops here.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (const char *name : {"studnt95", "ki295", "fisher95"}) {
        SCOPED_TRACE(name);
        const QByteArray made = contents(folder.filePath(QString::fromLatin1(name)));
        // Without this check, two unreadable files would compare equal as empty arrays and the
        // test would pass.
        EXPECT_FALSE(made.isEmpty());
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message; the
        // trace gives the table's name.
        EXPECT_TRUE(made == shipped(name));
    }
}

TEST(ShippedTables, StudentAndChiSquareRowsAreTheReferenceQuantiles)
{
    const QByteArray student = shipped("studnt95");
    const QByteArray chi2 = shipped("ki295");
    // A Student record is a 16-bit k and one float, 6 bytes; a chi-square record has two floats,
    // hence 10. The exact sizes also keep the offsets below inside the data.
    ASSERT_EQ(student.size(), 200 * 6);
    ASSERT_EQ(chi2.size(), 200 * 10);
    // k, t(0.975; k), chi2(0.025; k), chi2(0.975; k)
    const struct {
        int k;
        double t, low, high;
    } rows[] = {
        {1, 12.706204736174694, 0.00098206911717525617, 5.0238861873148872},
        {2, 4.3026527297494619, 0.050635615968579753, 7.3777589082278707},
        {3, 3.1824463052837086, 0.21579528262389788, 9.3484036044961449},
        {10, 2.2281388519862744, 3.2469727802368413, 20.483177350807395},
        {30, 2.0422724563012378, 16.790772265566623, 46.979242243671152},
        {100, 1.9839715185235518, 74.221927474923731, 129.56119718583659},
        {200, 1.971896223633909, 162.72798250184627, 241.05789550631093},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.k);
        // Rows start at k = 1, so k = 3 begins at byte 12. Each read moves the reader on, so the
        // reads must follow the order of the stored fields.
        files::ByteReader s(student, (row.k - 1) * 6);
        EXPECT_EQ(s.i16(), row.k);
        // The comparison has no tolerance: the double is first rounded to a float, and the stored
        // value must equal that float.
        EXPECT_EQ(s.f32(), float(row.t));
        files::ByteReader c(chi2, (row.k - 1) * 10);
        EXPECT_EQ(c.i16(), row.k);
        EXPECT_EQ(c.f32(), float(row.low));
        EXPECT_EQ(c.f32(), float(row.high));
    }
}

TEST(ShippedTables, FisherCellsAreTheReferenceQuantiles)
{
    const QByteArray fisher = shipped("fisher95");
    // 100 denominators by 30 numerators at 8 bytes each: two 16-bit numbers and a float.
    ASSERT_EQ(fisher.size(), 100 * 30 * 8);
    // n numerator, d denominator, F(0.95; n, d); record (d - 1) x 30 + n.
    const struct {
        int n, d;
        double f;
    } cells[] = {
        {1, 1, 161.44763879758821},
        {1, 2, 18.512820512820497},
        {1, 3, 10.127964486013928},
        {1, 10, 4.9646027437307119},
        {1, 30, 4.1708767857666915},
        {1, 100, 3.9361429863126483},
        {2, 1, 199.49999999999963},
        {2, 2, 18.999999999999982},
        {2, 3, 9.5520944959211533},
        {2, 10, 4.1028210151303997},
        {2, 30, 3.3158295010135213},
        {2, 100, 3.08729589274893},
        {3, 1, 215.70734536960873},
        {3, 2, 19.164292127511278},
        {3, 3, 9.2766281531448023},
        {3, 10, 3.7082648190468435},
        {3, 30, 2.9222771906450378},
        {3, 100, 2.6955342548881394},
        {5, 1, 230.16187811010633},
        {5, 2, 19.296409652017232},
        {5, 3, 9.0134551675225811},
        {5, 10, 3.3258345304130104},
        {5, 30, 2.5335545475592705},
        {5, 100, 2.3053182416752254},
        {10, 1, 241.88174725083303},
        {10, 2, 19.395896723571735},
        {10, 3, 8.7855247105240029},
        {10, 10, 2.9782370160823213},
        {10, 30, 2.1645799171254736},
        {10, 100, 1.9266924887545493},
        {30, 1, 250.09514818700845},
        {30, 2, 19.462411410403078},
        {30, 3, 8.6165758701973285},
        {30, 10, 2.6995512330263685},
        {30, 30, 1.8408716891117571},
        {30, 100, 1.5733023498289886},
    };
    for (const auto &cell : cells) {
        SCOPED_TRACE("F(" + std::to_string(cell.n) + "," + std::to_string(cell.d) + ")");
        // The numerator varies fastest. F(5, 3) is record 2 x 30 + 5 = 65, which starts at byte 64
        // x 8 = 512.
        files::ByteReader r(fisher, ((cell.d - 1) * 30 + cell.n - 1) * 8);
        // The denominator is stored before the numerator, the reverse of the order in F(n, d).
        EXPECT_EQ(r.i16(), cell.d);
        EXPECT_EQ(r.i16(), cell.n);
        EXPECT_EQ(r.f32(), float(cell.f));
    }
}

} // namespace
