// The tuning pass of OK in modes "center" and "preglage": the newest row of
// the graduation-tuning tables is checked, the data set's stored tunings for
// this screen width, font size and paper orientation are applied to the
// label margins, and the user's shift is added for every ticked axis and
// direction.
#include "options/dialog/tuning.h"

#include "options/dialog/dialog.h"
#include "messages/result.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/flags.h"
#include "options/dialog/links.h"
#include "options/dialog/state.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/recordaccess.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/ui/form.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/nestimg.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>
#include <array>

namespace options::dialog {

using plot::curves::cv;
using plot::frame::pf;

namespace {

constexpr int TuningFile = 5;
constexpr int DataFile = 1;

PlotOptions &po()
{
    return plotopts;
}

int row()
{
    return po().gradrows;
}

bool axisticked(int column)
{
    return po().gradaxes[row()][column] == column;
}

bool printeraxisticked()
{
    return axisticked(3) || axisticked(4);
}

bool yes(int message, int style, const QString &title)
{
    return messages::msgask(messages::msgtext(message), std::int16_t(style), title) == ui::vbYes;
}

// Message 97: true when the user wants to enter the value again; false
// ends the handler, one more operation counted.
bool reenter()
{
    if (yes(97, 36, messages::msgtext(98)))
        return true;
    ++messages::ops.opcount;
    return false;
}

// Message 9 for a refused value: true to ask again; false abandons the
// operation. The refused value is never stored, so nothing else reads it.
bool refusedagain()
{
    if (yes(9, 36, messages::msgtext(98)))
        return true;
    messages::markcancelled();
    ++messages::ops.opcount;
    return false;
}

// The whole number of a numeric text, as the platform's 16-bit conversion
// takes it, or -1 when the number lies beyond that conversion's range.
int wholevalue(const QString &text)
{
    const double value = runtime::CDbl(text);
    if (value < -32768.5 || value > 32767.5)
        return -1;
    return runtime::CInt(value);
}

// The nine stored values of a tuning record, by margins cell.
void copyrecord(const dataset::tuningrec &r)
{
    auto &m = surfaces::drz.margins;
    m[1][1] = r.syv;
    m[1][2] = r.syh;
    m[2][1] = r.sxv;
    m[2][2] = r.sxh;
    m[3][1] = r.pyv;
    m[3][2] = r.pyh;
    m[4][1] = r.pxv;
    m[4][2] = r.pxh;
    m[5][1] = r.wxyv;
}

} // namespace

Feuille7::Next Feuille7::tuningpass()
{
    PlotOptions &o = po();
    const int r = row();
    if (o.gradaxes[r][1] == 0 && o.gradaxes[r][2] == 0 && o.gradaxes[r][3] == 0 && o.gradaxes[r][4] == 0
        && o.gradwinh[r] == 0)
        return Next::Closing;
    if (o.graddirs[r][1] == 0 && o.graddirs[r][2] == 0 && o.gradwinh[r] == 0) {
        if (!yes(408, 52, messages::msgtext(409)))
            return Next::ModeEnding;
        reshow();
    }
    if (o.gradvalueset != u"o") {
        if (yes(410, 52, QStringLiteral("message"))) {
            reshow();
            return Next::Closing;
        }
    }

    dataset::DataSetState &ds = dataset::ds;
    int records = 0;
    bool tuningfile = false;
    if (ds.tuningpath.isEmpty()) {
        if (dataset::plotsmodel()) {
            addshift();
            return Next::Go;
        }
        if (choosedatafile() == Next::End)
            return Next::End;
    }
    // The stored tunings of the data set: an empty member holds nothing and
    // goes.
    dataset::openfile(0, ds.tuningpath, TuningFile, QStringLiteral("r"), dataset::tuningrec::length, 0);
    if (messages::testflag(4) != 0)
        return Next::End;
    const qint64 length = files::LOF(TuningFile);
    if (length == 0) {
        dataset::closefile(TuningFile);
        files::killFile(ds.tuningpath);
    } else {
        records = runtime::CInt(double(length) / dataset::tuningrec::length);
        tuningfile = true;
    }

    if (messages::resfont.plotfontsize == 0 || shell::shell.scrwidth == 0) {
        if (askwidthandsize() == Next::End)
            return Next::End;
    }
    const bool printeraxis = printeraxisticked();
    if (printeraxis && askorientation(printeraxis) == Next::End)
        return Next::End;
    if (tuningfile)
        applystoredtunings(records, printeraxis);
    addshift();
    return Next::Go;
}

// No tuning member named yet: the user chooses the data file whose tunings
// apply, which becomes the current data set.
Feuille7::Next Feuille7::choosedatafile()
{
    dataset::DataSetState &ds = dataset::ds;
    for (;;) {
        dataset::closefile(0);
        dataset::asksave();
        ds.datafile.clear();
        shell::setdlgfile(QString());
        QString folder;
        dataset::opendialog(folder);
        if (messages::testflag(1) != 0)
            return Next::End;
        ds.datafile = ds.chosenfile;
        bool empty = ds.datafile.isEmpty();
        if (!empty) {
            dataset::openfile(0, ds.datafile, DataFile, QStringLiteral("b"), 0, 0);
            if (messages::testflag(4) != 0)
                return Next::End;
            // An empty file the user chose is refused but kept: it is the
            // user's file, not ours to delete.
            empty = files::LOF(DataFile) == 0;
            if (empty)
                dataset::closefile(DataFile);
        }
        if (empty) {
            if (messages::msgask(messages::msgtext(17), ui::vbOKCancel + ui::vbQuestion, messages::msgtext(98)) == 1)
                continue;
            ++messages::ops.opcount;
            messages::abortop();
            return Next::End;
        }
        ds.settitle = runtime::Left(ds.selname, std::max<int>(0, ds.selname.size() - 3));
        ds.setbase = runtime::Left(ds.datafile, std::max<int>(0, ds.datafile.size() - 3));
        ds.setname = ds.settitle;
        ds.setfile2 = ds.setbase + QStringLiteral("2");
        ds.setfile3 = ds.setbase + QStringLiteral("3");
        dataset::checknames();
        if (dataset::namedeclined())
            continue;
        dataset::closefile(0);
        dataset::openfile(0, ds.datafile, DataFile, QStringLiteral("b"), 0, 0);
        if (messages::testflag(4) != 0)
            return Next::End;
        ds.tuningpath = ds.setbase + QStringLiteral("5");
        return Next::Go;
    }
}

// The screen width and font size the tunings are stored for, asked when
// either is unknown.
Feuille7::Next Feuille7::askwidthandsize()
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, messages::msgtext(411), messages::msgtext(412), QStringLiteral("640"), 0, 0)
            == ui::Outcome::closed)
            return Next::End;
        if (answer.isEmpty() || !numeric(answer)) {
            if (reenter())
                continue;
            return Next::End;
        }
        const int width = wholevalue(answer);
        if (width != 640 && width != 800 && width != 1024 && width != 1152 && width != 1280) {
            if (refusedagain())
                continue;
            return Next::End;
        }
        setscreensize(std::int16_t(width), shell::shell.scrheight);
        break;
    }
    for (;;) {
        QString answer;
        if (messages::askbox(answer, messages::msgtext(413), messages::msgtext(412), QStringLiteral("8"), 0, 0)
            == ui::Outcome::closed)
            return Next::End;
        const int size = answer.isEmpty() || !numeric(answer) ? 0 : wholevalue(answer);
        if (size == 0) {
            if (reenter())
                continue;
            return Next::End;
        }
        if (size < 8 || size > 12) {
            if (refusedagain())
                continue;
            return Next::End;
        }
        messages::resfont.plotfontsize = float(size);
        return Next::Go;
    }
}

// The paper orientation of a printer axis tuning: the printer's own, or
// asked when no printer mode is defined.
Feuille7::Next Feuille7::askorientation(bool printeraxis)
{
    if (!printeraxis)
        return Next::Go;
    const QString &portrait = pf.portrait;
    if (portrait != u"*") {
        tunings.paperorient = isO(portrait) ? QStringLiteral("po") : QStringLiteral("pa");
        return Next::Go;
    }
    for (;;) {
        QString answer;
        if (messages::askbox(answer, messages::msgtext(904), messages::msgtext(412),
                                                QStringLiteral("A4 ou/or A4r"), 0, 0) == ui::Outcome::closed)
            return Next::End;
        const QString upper = answer.toUpper();
        if (upper == u"A4" || upper == u"A4R") {
            tunings.paperorient = upper == u"A4" ? QStringLiteral("po") : QStringLiteral("pa");
            return Next::Go;
        }
        if (!reenter())
            return Next::End;
    }
}

// Every stored record made for this width and font size (and, for a
// printer axis, this orientation) is applied; the last one wins.
void Feuille7::applystoredtunings(int records, bool printeraxis)
{
    dataset::DataSetState &ds = dataset::ds;
    for (int k = 1; k <= records; ++k) {
        dataset::getrec(0, TuningFile, 0, k, 5, QStringLiteral("r"));
        const dataset::tuningrec &r = ds.tuningbuf;
        if (r.fontsize != messages::resfont.plotfontsize || r.scrwidth != shell::shell.scrwidth)
            continue;
        if (printeraxis && r.orient != tunings.paperorient)
            continue;
        copyrecord(r);
    }
    dataset::closefile(TuningFile);
}

// The user's shift, once per ticked axis and ticked direction; the window
// height also moves the top of the current plot window's frame.
void Feuille7::addshift()
{
    PlotOptions &o = po();
    const int r = row();
    const float shift = o.gradvalues[r];
    auto &m = surfaces::drz.margins;
    for (int axis = 1; axis <= 4; ++axis) {
        if (!axisticked(axis))
            continue;
        if (o.graddirs[r][1] != 0)
            m[axis][2] += shift;
        if (o.graddirs[r][2] != 0)
            m[axis][1] += shift;
    }
    if (o.gradwinh[r] == 1) {
        m[5][1] += shift;
        if (!surfaces::drz.nest)
            surfaces::makenest();
        surfaces::nestimg &frames = *surfaces::drz.nest;
        frames.setcurtarget(cv.curgraph);
        frames.settop_position(frames.top_position() + shift);
    }
    if (dataset::ds.tuningchanged == 0)
        dataset::ds.tuningchanged = 1;
    tunings.tuningpending = 1;
}

dataset::CurrentTuning currenttuning()
{
    dataset::CurrentTuning now;
    const auto &m = surfaces::drz.margins;
    for (int k = 0; k < 5; ++k) {
        now.margins[k][0] = m[k + 1][1];
        now.margins[k][1] = m[k + 1][2];
    }
    now.plotfontsize = messages::resfont.plotfontsize;
    now.scrwidth = shell::shell.scrwidth;
    now.paperorient = tunings.paperorient;
    return now;
}

} // namespace options::dialog
