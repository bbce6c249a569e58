#pragma once
// A data set of curves written into a folder and opened as the grid leaves
// it: the main file as number 1, the curve records as 2, the general record
// as 3. Each point carries its filter code.
#include "dataset/layout.h"
#include "dataset/records.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <vector>

namespace regtest {

struct SetPoint {
    double x, y;
    char code = '0';
};
using SetCurve = std::vector<SetPoint>;

// The path of the main file.
inline QString writeopenset(const QString &folder, const std::vector<SetCurve> &curves)
{
    using namespace dataset;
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
    const auto save = [&folder](const char *name, const QByteArray &bytes) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString path = save("set.xy", main);
    files::Open(path, files::Mode::Binary, 1);
    files::Open(save("set2", curverecs), files::Mode::Random, 2, curverec::length);
    files::Open(save("set3", general), files::Mode::Random, 3, generalrec::length);
    return path;
}

} // namespace regtest
