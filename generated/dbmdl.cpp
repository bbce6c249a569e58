// The model database "dbmdl.bin" of the work folder: 78-byte records of
// stored views, numbered from 1, and the reproduction of one of them.
#include "generated/dbmdl.h"

#include "generated/fractals.h"
#include "generated/links.h"
#include "platform/ui/dialogs.h"

#include "messages/errors.h"
#include "messages/messages.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "plot/window/state.h"
#include "shell/registry.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"
#include "shell/state.h"

#include <QFile>

#include <limits>

namespace generated {

using messages::msgtext;

void write(files::ByteWriter &w, const dbmdlrec &r)
{
    QByteArray title = r.title.left(20);
    title.append(QByteArray(20 - title.size(), ' '));
    w.bytes(title).i16(r.recno).i16(r.iter);
    w.f64(r.x1).f64(r.x2).f64(r.y1).f64(r.y2).f64(r.refx).f64(r.refy);
    w.i16(r.col1).i32(r.col2);
}

void read(files::ByteReader &r, dbmdlrec &out)
{
    out.title = r.bytes(20);
    out.recno = r.i16();
    out.iter = r.i16();
    out.x1 = r.f64(), out.x2 = r.f64(), out.y1 = r.f64(), out.y2 = r.f64();
    out.refx = r.f64(), out.refy = r.f64();
    out.col1 = r.i16();
    out.col2 = r.i32();
}

QByteArray encodedbmdl(const dbmdlrec &r)
{
    QByteArray bytes;
    files::ByteWriter w(bytes);
    write(w, r);
    return bytes;
}

dbmdlrec decodedbmdl(const QByteArray &bytes)
{
    files::ByteReader r(bytes);
    dbmdlrec out;
    read(r, out);
    return out;
}

namespace {

QString dbpath()
{
    return shell::shell.tempdir + QStringLiteral("\\dbmdl.bin");
}

// A file error of the database: its box, after which the operation ends.
void dberror(const QFile &file)
{
    messages::msgbox(0, file.errorString() + QStringLiteral(" : ") + dbpath(), ui::vbCritical, msgtext(98));
}

bool readrecord(QFile &file, int number, dbmdlrec &out)
{
    if (!file.seek(qint64(number - 1) * DbmdlRecLen))
        return false;
    const QByteArray bytes = file.read(DbmdlRecLen);
    if (bytes.size() != DbmdlRecLen)
        return false;
    out = decodedbmdl(bytes);
    return true;
}

// A last record cut short (a disk full or a killed write of another
// program) is no record: it is left out, the whole records before it are
// kept, and the user is told what was wrong.
void tellpartial(qint64 size)
{
    const qint64 partial = size % DbmdlRecLen;
    if (partial == 0)
        return;
    const QString held = QString::number(partial) + QStringLiteral(" / ") + QString::number(DbmdlRecLen);
    const QString text = shell::french()
        ? QStringLiteral("Le dernier enregistrement de la base des modèles est incomplet (%1 octets) : il est "
                         "ignoré, les enregistrements complets sont conservés : ")
              .arg(held)
        : QStringLiteral("The last record of the model database is incomplete (%1 bytes) : it is left out, the "
                         "whole records are kept : ")
              .arg(held);
    messages::msgbox(0, text + dbpath(), ui::vbExclamation, msgtext(37));
}

// The count of whole records of a database holding at least one, and the
// number its last whole record carries; false after the box of a failed
// read.
bool lastrecord(QFile &file, int &count, int &last)
{
    count = int(file.size() / DbmdlRecLen);
    genlinks.setdbmdlcount(std::int16_t(count));
    dbmdlrec held;
    if (!readrecord(file, count, held)) {
        dberror(file);
        return false;
    }
    last = held.recno;
    return true;
}

} // namespace

void adddbmdl(const QString &title, std::int16_t iter, double x1, double x2, double y1, double y2, double refx,
              double refy, std::int16_t col1, std::int32_t col2)
{
    QFile file(files::mapPath(dbpath()));
    if (!file.open(QIODevice::ReadWrite)) {
        dberror(file);
        return;
    }
    tellpartial(file.size());
    int count = 0, last = 0;
    if (file.size() >= DbmdlRecLen && !lastrecord(file, count, last))
        return;
    if (count >= std::numeric_limits<std::int16_t>::max()) {
        messages::msgbox(0, runtime::errorDescription(runtime::err::Overflow) + QStringLiteral(" : ") + dbpath(), ui::vbCritical,
                         msgtext(98));
        return;
    }
    // A damaged last number that would put the new record over one the file
    // holds, or give it a number no record carries, numbers it on from the
    // records the file holds instead.
    if (last < count || last >= std::numeric_limits<std::int16_t>::max())
        last = count;
    dbmdlbuf = {};
    dbmdlbuf.title = runtime::cp1252::encode(title.left(20));
    dbmdlbuf.iter = iter;
    dbmdlbuf.x1 = x1, dbmdlbuf.x2 = x2, dbmdlbuf.y1 = y1, dbmdlbuf.y2 = y2;
    dbmdlbuf.refx = refx, dbmdlbuf.refy = refy;
    dbmdlbuf.col1 = col1, dbmdlbuf.col2 = col2;
    dbmdlbuf.recno = std::int16_t(last + 1);
    // The database is written whole, as a new file put in its place: a
    // write cut short leaves the views stored before.
    if (!file.seek(0)) {
        dberror(file);
        return;
    }
    QByteArray content = file.read(qint64(count) * DbmdlRecLen);
    file.close();
    content.resize(qsizetype(last) * DbmdlRecLen, '\0');
    content += encodedbmdl(dbmdlbuf);
    if (!files::writewholefile(files::mapPath(dbpath()), content))
        messages::msgbox(0, runtime::errorDescription(runtime::err::PathFileAccess) + QStringLiteral(" : ") + dbpath(),
                         ui::vbCritical, msgtext(98));
}

namespace {

// The viewer's text box, as the registry of forms makes the viewer; error 91
// without a viewer.
ui::TextBox &viewertext()
{
    ui::Form *form = surfaces::formOf(5);
    auto *text = form ? dynamic_cast<ui::TextBox *>(form->control(QStringLiteral("Texte1"))) : nullptr;
    if (!text)
        runtime::raise(runtime::err::ObjectNotSet);
    return *text;
}

QString listline(const dbmdlrec &r)
{
    const QString sep = QStringLiteral(" ** ");
    return QStringList{runtime::CStr(double(r.recno)), runtime::CStr(r.x1), runtime::CStr(r.x2),
                       runtime::CStr(r.y1), runtime::CStr(r.y2), runtime::CStr(r.refx), runtime::CStr(r.refy),
                       runtime::CStr(double(r.iter)), runtime::CStr(double(r.col1)), runtime::CStr(double(r.col2)),
                       runtime::cp1252::decode(r.title)}
        .join(sep);
}

} // namespace

void browsedbmdl()
{
    shell::shell.modword = QStringLiteral("dbmdl");
    const QString gap(10, u' ');
    genlinks.setviewer();
    const QString header = QStringList{QStringLiteral("numero record"), QStringLiteral("abscisse x"),
                                       QStringLiteral("ordonnée x"), QStringLiteral("abscisse y"),
                                       QStringLiteral("ordonnée y"), QStringLiteral("abscisse référence"),
                                       QStringLiteral("ordonnée référence"), QStringLiteral("nombre itérations"),
                                       QStringLiteral("paramêtre couleur 1"), QStringLiteral("paramêtre couleur 2")}
                               .join(gap);
    QFile file(files::mapPath(dbpath()));
    if (!file.open(QIODevice::ReadWrite)) {
        dberror(file);
        return;
    }
    if (file.size() < DbmdlRecLen) {
        messages::msgbox(0, msgtext(1148), ui::vbQuestion, QStringLiteral("information"));
        return;
    }
    tellpartial(file.size());
    int count = 0, last = 0;
    if (!lastrecord(file, count, last))
        return;
    if (count != last)
        messages::msgbox(0, QStringLiteral("numero record incohérent"), ui::vbQuestion, QStringLiteral("erreur"));
    // The listing stops at the last record the file holds, whatever number
    // the last record carries.
    QString text = header;
    for (int k = 1; k <= std::min(last, count); ++k) {
        dbmdlrec r;
        if (!readrecord(file, k, r)) {
            dberror(file);
            return;
        }
        text += QStringLiteral("\r\n") + listline(r);
    }
    viewertext().setText(text);
    genlinks.cleardbmdlpick();
    surfaces::showform(5, 0);
    if (messages::testflag(2) != 0)
        return;
    const std::int16_t pick = genlinks.dbmdlpick();
    if (pick <= 0)
        return;
    if (!readrecord(file, pick, dbmdlbuf)) {
        dberror(file);
        return;
    }
    file.close();
    replaymodel();
}

void saveview(const QString &title, double refx, double refy)
{
    adddbmdl(title, fr.fraciter, fr.fracx1, fr.fracx2, fr.fracy1, fr.fracy2, refx, refy, fr.modelcol1, fr.modelcol2);
}

void replaymodel()
{
    double x1 = dbmdlbuf.x1, x2 = dbmdlbuf.x2, y1 = dbmdlbuf.y1, y2 = dbmdlbuf.y2;
    plot::window::pw.fracrefx = dbmdlbuf.refx;
    plot::window::pw.fracrefy = dbmdlbuf.refy;
    fr.fraciter = dbmdlbuf.iter;
    fr.modelcol1 = dbmdlbuf.col1;
    fr.modelcol2 = dbmdlbuf.col2;
    const std::int16_t mode = dbmdlbuf.refx == 0 && dbmdlbuf.refy == 0 ? 2 : 3;
    fr.dbreplay = QStringLiteral("o");
    drawfractal(x1, x2, y1, y2, mode);
    fr.dbreplay.clear();
}

} // namespace generated
