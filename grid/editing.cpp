// The editing controls of the grid window and the update of one cell. A
// cell edit rewrites its one 30-byte point record in place; the record
// must be one of the grid's records, a conversion that fails writes nothing,
// and a cell whose record was not written shows its old text again.
#include "grid/editing.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "platform/ui/dialogs.h"

#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "shell/feuille6.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <cmath>
#include <limits>

namespace grid {

namespace {

using dataset::ds;
using messages::msgtext;

// A whole number read from a cell or an answer; nullopt for an empty or
// non-numeric text, a fraction, or a value beyond the range given.
std::optional<std::int32_t> wholenumber(QString text, double low, double high)
{
    text = text.trimmed();
    if (text.isEmpty() || shell::isnumtext(text) != -1)
        return std::nullopt;
    try {
        const double v = runtime::CDbl(text);
        if (v != std::floor(v) || v < low || v > high)
            return std::nullopt;
        return std::int32_t(v);
    } catch (const runtime::vberror &) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> longnumber(const QString &text)
{
    return wholenumber(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

void invalidentry()
{
    messages::msgbox(0, msgtext(118), ui::vbQuestion, msgtext(98));
}

// The new content from the input box, asked again after an empty answer
// the user goes on with and after a non-numeric one; nullopt when the
// user ends.
std::optional<QString> newcontent()
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, msgtext(716), msgtext(715), QStringLiteral("0"), 0, 0) == ui::Outcome::closed)
            return std::nullopt;
        if (answer.isEmpty()) {
            if (messages::msgask(msgtext(101), ui::vbYesNo + ui::vbQuestion, msgtext(99)) != ui::vbYes)
                return std::nullopt;
            continue;
        }
        if (shell::isnumtext(answer) != -1) {
            invalidentry();
            continue;
        }
        return answer;
    }
}

// The point record with the field of col replaced by content; nullopt (and
// message 118) when the content does not fit the field.
std::optional<dataset::pointrec> changed(dataset::pointrec p, int col, const QString &content)
{
    switch (col) {
    case 1:
    case 2: {
        double v = 0;
        try {
            v = runtime::CDbl(content);
        } catch (const runtime::vberror &) {
            invalidentry();
            return std::nullopt;
        }
        (col == 1 ? p.x : p.y) = v;
        return p;
    }
    case 3: {
        const auto v = wholenumber(content, std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max());
        if (!v) {
            invalidentry();
            return std::nullopt;
        }
        p.curve = std::int16_t(*v);
        return p;
    }
    default: {
        const auto v = longnumber(content);
        if (!v) {
            invalidentry();
            return std::nullopt;
        }
        p.point = *v;
        return p;
    }
    }
}

// Reads record, changes the field and writes it back in place. False when
// the record is not one of the grid's (message 722), the content does not
// fit or the file failed (the grid's error box).
bool writefield(std::int32_t record, int col, const QString &content)
{
    if (record < 1 || record > grid.gridcount) {
        messages::msgbox(0, msgtext(722), ui::vbCritical, msgtext(718));
        return false;
    }
    const std::int32_t pos = dataset::pointpos(ds.generalbuf.ncurves, record);
    bool written = false;
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] {
        ds.pointbuf = dataset::decode<dataset::pointrec>(files::Get(1, pos, dataset::pointrec::length));
        const std::optional<dataset::pointrec> p = changed(ds.pointbuf, col, content);
        if (!p)
            return;
        ds.pointbuf = *p;
        files::Put(1, pos, dataset::encode(ds.pointbuf));
        files::Flush(1);
        written = true;
    });
    return written;
}

messages::BoxReply confirmrecord(std::int32_t record)
{
    return messages::msgask(msgtext(719) + QString::number(record), ui::vbYesNoCancel + ui::vbExclamation, msgtext(718));
}

std::optional<std::int32_t> written(std::int32_t record, int col, const QString &content)
{
    return writefield(record, col, content) ? std::optional(record) : std::nullopt;
}

// The questions after the new content; the record written, if any.
std::optional<std::int32_t> updaterecord(int row, int col, const QString &content)
{
    ui::FlexGrid &g = feuille8().Grid1;
    const std::int16_t exact = messages::msgask(msgtext(717), ui::vbYesNoCancel + ui::vbQuestion, msgtext(718));
    if (exact != ui::vbYes && exact != ui::vbNo)
        return std::nullopt;
    const std::optional<std::int32_t> rowrecord = longnumber(g.cellText(row, 0));
    std::int32_t record = 0;
    if (exact == ui::vbYes) {
        const auto curve = wholenumber(g.cellText(row, 3), 1, std::numeric_limits<std::int16_t>::max());
        const auto point = longnumber(g.cellText(row, 4));
        if (!curve || !point || !rowrecord) {
            invalidentry();
            return std::nullopt;
        }
        record = recordof(std::int16_t(*curve), *point);
    } else {
        QString answer;
        if (messages::askbox(answer, msgtext(720), msgtext(718), QStringLiteral("0"), 0, 0) == ui::Outcome::closed)
            return std::nullopt;
        const auto asked = longnumber(answer);
        if (!asked || !rowrecord) {
            invalidentry();
            return std::nullopt;
        }
        record = *asked;
    }
    if (record == *rowrecord)
        return written(record, col, content);
    const std::int16_t confirm = confirmrecord(record);
    if (confirm == ui::vbYes)
        return written(record, col, content);
    if (exact == ui::vbYes || confirm != ui::vbNo)
        return std::nullopt;
    if (messages::msgask(msgtext(721), ui::vbYesNo + ui::vbQuestion, msgtext(718)) == ui::vbYes)
        return written(*rowrecord, col, content);
    messages::msgbox(0, msgtext(722), ui::vbCritical, msgtext(718));
    return std::nullopt;
}

// Every row of the page that shows record is loaded again from the file,
// so that a record written from another row shows what it now holds.
void showrecord(std::int32_t record)
{
    ui::FlexGrid &g = feuille8().Grid1;
    for (std::int32_t row = 1; row < g.Rows(); ++row) {
        if (longnumber(g.cellText(row, 0)) != record)
            continue;
        std::int32_t next = row;
        loadrow(record, next);
    }
}

} // namespace

std::int32_t recordof(std::int16_t curve, std::int32_t point)
{
    std::int64_t record = point;
    for (int c = 1; c <= curve - 1 && c <= ds.storedpoints.ubound(); ++c)
        record += ds.storedpoints[c];
    return record > std::numeric_limits<std::int32_t>::max() ? 0 : std::int32_t(record);
}

void editcell()
{
    ui::FlexGrid &g = feuille8().Grid1;
    const int row = g.Row();
    const int col = g.Col();
    const QString old = g.cellText(row, col);
    std::optional<std::int32_t> target;
    if (messages::msgask(msgtext(714), ui::vbOKCancel + ui::vbQuestion, msgtext(715)) == ui::vbOK) {
        if (const std::optional<QString> content = newcontent()) {
            g.setText(*content);
            target = updaterecord(row, col, *content);
        }
    }
    g.setRow(row);
    g.setCol(col);
    // The edited row keeps its record's value unless that record was the
    // one written.
    if (!target || *target != longnumber(g.cellText(row, 0)))
        g.setText(old);
    if (target)
        showrecord(*target);
    g.setRow(row);
    g.setCol(0);
}

void Feuille8::List1_Click()
{
    const int index = List1.ListIndex();
    const bool chosen = index > 0;
    Commande1.setEnabled(chosen);
    Commande2.setEnabled(chosen);
    coche1.setEnabled(chosen);
    if (index == 1)
        grid.editkind = QStringLiteral("pnt");
    else if (index == 2)
        grid.editkind = QStringLiteral("pds");
}

void Feuille8::coche1_Click()
{
    if (coche1.Value() == ui::vbChecked) {
        if (grid.editkind == QLatin1String("pnt"))
            grid.pointupdate = QStringLiteral("o");
        else if (grid.editkind == QLatin1String("pds"))
            grid.weightupdate = QStringLiteral("o");
    } else {
        grid.pointupdate = QStringLiteral("n");
        grid.weightupdate = QStringLiteral("n");
    }
}

void Feuille8::Commande1_Click()
{
    if (grid.editkind == QLatin1String("pnt")) {
        Text5.SetFocus();
        Frame4.setEnabled(true);
        addpoints();
        Frame4.setEnabled(true);
    } else if (grid.editkind == QLatin1String("pds")) {
        addweight();
    }
}

void Feuille8::Commande2_Click()
{
    if (grid.editkind == QLatin1String("pnt"))
        delrecord();
    else if (grid.editkind == QLatin1String("pds"))
        delweight();
}

void Feuille8::Grid1_DblClick()
{
    const int c = Grid1.Col();
    if (grid.pointupdate == QLatin1String("o") && c >= 1 && c <= 4)
        editcell();
    else if (grid.weightupdate == QLatin1String("o") && c == 5)
        weightcell();
    else if (c >= 1 && c <= 5)
        messages::msgbox(0, msgtext(1111), ui::vbInformation, msgtext(98));
}

void Feuille8::Coche2_Click()
{
    grid.autowidth = fixedwidths() ? QStringLiteral("o") : QStringLiteral("n");
}

void Feuille8::coche3_Click()
{
    const int value = coche3.Value();
    if (value == colorstate)
        return;
    std::int32_t colour = -1;
    if (value == 0) {
        colour = 0xFFFFFF;
    } else if (value == 1) {
        colour = shell::shell.backcolor;
    } else {
        shell::shell.dlgbusy = QStringLiteral("o");
        messages::resumenext([&colour] {
            shell::Feuille6 &about = shell::aboutwindow();
            about.Load();
            about.Dialogue1.Color = 0;
            about.Dialogue1.ShowColor();
            if (about.Dialogue1.Color > 0)
                colour = std::int32_t(about.Dialogue1.Color);
        });
        shell::shell.dlgbusy = QStringLiteral("n");
    }
    if (colour >= 0)
        for (ui::Frame *frame : {&Frame3, &Frame6, &Frame7})
            frame->setBackColor(colour);
    colorstate = std::int16_t(value);
}

void Feuille8::coche3_MouseMove()
{
    if (hovercount == 0)
        hovercount = 1;
}

} // namespace grid
