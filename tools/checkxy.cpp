// quorel_checkxy: tells whether a file is a whole data set by its own bytes,
// as the opening judges it: its counts, its section markers and a length
// that agrees with them; and whether each point record names the curve the
// counts place it in.
//
//     quorel_checkxy <file>
//
// Exit status 0 for a whole set; 1, with what is wrong on standard error,
// for a damaged one; 2 when the file cannot be read.
#include "dataset/layout.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorel_checkxy <file>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    const QByteArray bytes = file.readAll();
    const dataset::SetDiagnosis diagnosis = dataset::diagnose(bytes);
    if (diagnosis.damage == dataset::Damage::none)
        return 0;
    if (diagnosis.damage == dataset::Damage::strayPoint) {
        std::fprintf(stderr, "%s: the point record at byte %lld names another curve than the counts place it in\n",
                     argv[1], static_cast<long long>(diagnosis.position));
        return 1;
    }
    std::fprintf(stderr, "%s: damaged at byte %lld (damage %d, %lld bytes where the counts give %lld)\n", argv[1],
                 static_cast<long long>(diagnosis.position), static_cast<int>(diagnosis.damage),
                 static_cast<long long>(diagnosis.actualLength), static_cast<long long>(diagnosis.expectedLength));
    return 1;
}
