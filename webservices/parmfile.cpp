#include "webservices/parmfile.h"

#include "webservices/provider.h"

#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/recordaccess.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"
#include "platform/secrets/secrets.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"
#include "webservices/parmrecord.h"
#include "webservices/soarecord.h"

#include <algorithm>
#include <iterator>

namespace webservices {

namespace {

using messages::msgtext;

// A value set into a field when it is not empty.
void setfield(QByteArray &field, const QString &value)
{
    const QString text = value.trimmed();
    if (emptytext(text) == QLatin1String("empty"))
        return;
    field = fieldbytes(text, int(field.size()));
}

void setpassword(QString &kept, const QString &value)
{
    if (emptytext(value.trimmed()) == QLatin1String("unempty"))
        kept = value.trimmed();
}

template <class Rec> void curvesettings(Rec &rec)
{
    setfield(rec.xyfields, pv.xyfieldschosen);
    setfield(rec.datefmt, dataset::dates.datefmtchosen);
}

// The record with its tag back into its buffer, the password field zero
// bytes as in the file.
template <class Rec> const QByteArray &store(Rec &rec, const char *tag, QByteArray &buffer)
{
    rec.tag = tag;
    rec.password = QByteArray(rec.password.size(), '\0');
    buffer = encode(rec);
    return buffer;
}

// The record with its new values: in the parameter modes the user, the
// password and the record's own fields, in the curve modes the curve
// settings; then the password that goes with it and the bytes for the file.
template <class Rec, class Own>
QByteArray fill(Rec rec, bool parameters, QString &kept, Own own, const char *tag, QByteArray &buffer,
                QString &password)
{
    if (parameters) {
        setfield(rec.user, pv.newuser);
        setpassword(kept, pv.newpassword);
        own(rec);
    } else {
        curvesettings(rec);
    }
    password = kept;
    return store(rec, tag, buffer);
}

// The buffer of the mode with its new values, as bytes for the file, and
// the password that goes with it.
QByteArray filled(int mode, QString &password)
{
    auto &ds = dataset::ds;
    if (mode <= 2)
        return fill(
            decodequote(ds.quoteparmbuf), mode == 1, pv.quotepassword,
            [](quoteparmrec &rec) { setfield(rec.symbol, pv.newsymbol); }, "SY", ds.quoteparmbuf, password);
    return fill(
        decoderate(ds.rateparmbuf), mode == 3, pv.ratepassword,
        [](rateparmrec &rec) {
            setfield(rec.fromcur, pv.reqfrom);
            setfield(rec.tocur, pv.reqto);
        },
        "DV", ds.rateparmbuf, password);
}

bool fileerror(int number)
{
    static const int numbers[] = {53, 57, 61, 67, 68, 70, 71, 75, 76};
    return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

// One step of saveparm: file errors are shown and the next step runs; any
// other error leaves the routine.
bool savestep(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const runtime::vberror &error) {
        const QString &nl = shell::shell.nl;
        if (fileerror(error.number())) {
            messages::msgbox(0, msgtext(1215) + dataset::choice.soapparmfile + nl + error.description(), ui::vbCritical,
                             msgtext(98));
            return true;
        }
        messages::msgbox(0, msgtext(530) + nl + error.description() + nl + messages::ops.errwheretext, ui::vbCritical,
                         msgtext(98));
        return false;
    }
}

} // namespace

void readparmrecord(int number, int layout)
{
    const bool quote = layout == 1;
    QByteArray &buffer = quote ? dataset::ds.quoteparmbuf : dataset::ds.rateparmbuf;
    buffer = QByteArray(ParmRecordLength, '\0');
    dataset::recbykey(number, 1, quote ? QStringLiteral("f121") : QStringLiteral("f122"), ParmRecordLength,
                      dataset::choice.soapparmfile);
    dataset::closefile(number);
    QByteArray field = buffer.mid(50, 20);
    // A file of earlier versions holds its password in clear, and it is
    // used; otherwise the password comes from the secret store.
    QString password = fieldtext(field);
    if (password.isEmpty()) {
        if (secrets::Store *store = secrets::store())
            store->read(secretkey(QStringLiteral("uid"), dataset::choice.soapparmfile), password);
    }
    buffer.replace(50, 20, QByteArray(20, '\0'));
    (quote ? pv.quotepassword : pv.ratepassword) = password;
}

void saveparm(int mode)
{
    if (mode < 1 || mode > 4)
        return;
    QString password;
    const QByteArray record = filled(mode, password);
    const int question = mode == 1 ? 1241 : mode == 3 ? 1245 : 1242;
    if (messages::msgask(msgtext(1240) + QLatin1Char(' ') + msgtext(question), ui::vbYesNo + ui::vbQuestion, msgtext(102)) != 6)
        return;
    QString &path = dataset::choice.soapparmfile;
    bool chosen = true;
    if (!savestep([&] {
            if (path.isEmpty()) {
                // A cancelled choice writes nothing and leaves the
                // command's cancel state as it was.
                const bool was = messages::cancelled();
                chosen = opensoapfile(0) != 0 && !path.isEmpty();
                if (!was)
                    messages::clearcancel();
            }
        }))
        return;
    if (!chosen)
        return;
    const int number = files::FreeFile();
    bool opened = false;
    if (!savestep([&] {
            dataset::openfile(0, path, number, QStringLiteral("r"), ParmRecordLength, 0);
            opened = !messages::testflag(4);
        }))
        return;
    if (!opened)
        return;
    // The record goes to a new file renamed over the old one, so that a cut
    // write cannot leave half a record; number keeps the file locked.
    if (!savestep([&] {
            if (!files::replacehead(files::mapPath(path), record))
                runtime::raise(runtime::err::DeviceIO);
        }))
        return;
    savestep([&] { dataset::closefile(number); });
    if (secrets::Store *store = secrets::store(); store && !password.isEmpty())
        store->write(secretkey(QStringLiteral("uid"), path), password);
}

std::optional<bool> askretrieve(bool needed, const QString &mode)
{
    const ui::Outcome outcome =
        messages::showprompt(messages::msgtext(1200, 1), needed ? QStringLiteral("o") : QStringLiteral("n"));
    if (outcome == ui::Outcome::closed) {
        messages::abortop();
        return std::nullopt;
    }
    if (outcome == ui::Outcome::cancelled) {
        messages::markcancelled();
        return std::nullopt;
    }
    return messages::saidyes(messages::msg.answer, mode);
}

} // namespace webservices
