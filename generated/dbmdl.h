#pragma once
// The model database "dbmdl.bin": its records, their reading and writing,
// the addition of a model, its listing in the viewer and the reproduction of
// the one picked.
#include "platform/files/bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace generated {

struct dbmdlrec {
    QByteArray title;  // 20 single-byte characters, blank-padded
    std::int16_t recno = 0;
    std::int16_t iter = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double refx = 0, refy = 0;
    std::int16_t col1 = 0;
    std::int32_t col2 = 0;
};
inline constexpr int DbmdlRecLen = 78;
void write(files::ByteWriter &w, const dbmdlrec &r);
void read(files::ByteReader &r, dbmdlrec &out);
QByteArray encodedbmdl(const dbmdlrec &r);
dbmdlrec decodedbmdl(const QByteArray &bytes);

inline dbmdlrec dbmdlbuf;

void adddbmdl(const QString &title, std::int16_t iter, double x1, double x2, double y1, double y2, double refx,
              double refy, std::int16_t col1, std::int32_t col2);
void replaymodel();
// The command "dbmdl": the records listed in the viewer, the one picked
// reproduced.
void browsedbmdl();
// The plot window's "save the view": the current image under the title.
void saveview(const QString &title, double refx, double refy);

} // namespace generated
