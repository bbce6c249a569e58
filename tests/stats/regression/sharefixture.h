#pragma once
// The fixture of the class sharing and of the regression by classes: a data
// set of curves written into a temporary folder and opened as the grid
// leaves it (main file 1, curve records 2, general record 3), each point
// with its filter code, and the answers of the prompt window.
#include "tests/stats/regression/classfixture.h"

#include "dataset/layout.h"
#include "dataset/records.h"
#include "platform/files/bytes.h"
#include "stats/regression/classshare.h"

#include <QTemporaryDir>

namespace regtest {

struct CodedPoint {
    double x, y;
    char code = '0';
};
using CodedCurve = std::vector<CodedPoint>;

class ShareTest : public ClassTest {
protected:
    void SetUp() override
    {
        ClassTest::SetUp();
        stats::regression::share = {};
        stats::regression::crit = {};
        stats::regression::links.fromgrid = [this] { return fromgrid; };
    }

    void openset(const std::vector<CodedCurve> &curves)
    {
        using namespace dataset;
        fromgrid = QStringLiteral("grille");
        QByteArray main, curverecs, general;
        files::ByteWriter out(main), cout(curverecs), gout(general);
        generalrec g;
        g.tag = QStringLiteral("00000");
        g.ncurves = std::int16_t(curves.size());
        write(out, g);
        write(gout, g);
        out.bytes(sectionMarker(1));
        for (std::size_t c = 0; c < curves.size(); ++c) {
            curverec rec;
            rec.npoints = std::int32_t(curves[c].size());
            rec.name = QStringLiteral("curve %1").arg(c + 1);
            write(out, rec);
            write(cout, rec);
        }
        out.bytes(sectionMarker(2));
        for (std::size_t c = 0; c < curves.size(); ++c) {
            for (std::size_t k = 0; k < curves[c].size(); ++k) {
                pointrec p;
                p.x = curves[c][k].x;
                p.y = curves[c][k].y;
                p.curve = std::int16_t(c + 1);
                p.point = std::int32_t(k + 1);
                p.filtercode = QString(QLatin1Char(curves[c][k].code));
                write(out, p);
            }
        }
        out.bytes(sectionMarker(3));
        out.bytes(sectionMarker(4));
        out.bytes(sectionMarker(5));
        const auto save = [this](const char *name, const QByteArray &bytes) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            return file.fileName();
        };
        dataset::ds.datafile = save("set.xy", main);
        dataset::ds.ncurves = g.ncurves;
        files::Open(dataset::ds.datafile, files::Mode::Binary, 1);
        files::Open(save("set2", curverecs), files::Mode::Random, 2, curverec::length);
        files::Open(save("set3", general), files::Mode::Random, 3, generalrec::length);
    }

    static CodedCurve curve(const std::vector<Point> &points)
    {
        CodedCurve coded;
        for (const Point &p : points)
            coded.push_back({p.x, p.y});
        return coded;
    }

    // Files and channels closed for the next run of a table of cases.
    static void nextrun()
    {
        files::Reset();
        shell::diag = {};
        shell::initdiag();
    }

    // The two pages of introduction read.
    static void introduction()
    {
        say(QStringLiteral("click Feuille3.Commande1"));
        say(QStringLiteral("click Feuille3.Commande1"));
    }
    // One answer of the prompt window.
    static void reply(const QString &text)
    {
        say(QStringLiteral("type Feuille3.Texte2 ") + text);
        say(QStringLiteral("click Feuille3.Commande1"));
    }

    QString fromgrid;
    QTemporaryDir dir;
};

} // namespace regtest
