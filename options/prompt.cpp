// The prompt window's own layout: the window and the controls its code keeps
// in the layout (f3ctltab row 1) are scaled to the working screen, then the
// window is sized to hold them.
#include "options/prompt.h"

#include "options/layout.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"

#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>

namespace options {

namespace {

struct ShortName {
    const char *name;
    const char *shortname;
    int code;
};

constexpr ShortName shortnames[] = {
    {"richtext1p", "f3richtxt", f3richtxt}, {"image1", "f3img1", f3img1},
    {"commande1", "f3cde1", f3cde1},        {"commande2", "f3cde2", f3cde2},
    {"commande3", "f3cde3", f3cde3},        {"commande4", "f3cde4", f3cde4},
    {"commande5", "f3cde5", f3cde5},        {"commande6", "f3cde6", f3cde6},
    {"text1m", "f3text1m", f3text1m},       {"text1p", "f3text1p", f3text1p},
    {"check1", "f3check1", f3check1},       {"texte2", "f3text2", f3text2},
};

int shortcode(const QString &name)
{
    for (const ShortName &entry : shortnames) {
        if (name == QLatin1String(entry.name))
            return entry.code;
    }
    return f3nothg2;
}

bool laidout(int index)
{
    const auto &flags = lay.f3ctltab[1];
    return flags.size() > 0 && index >= flags.lbound() && index <= flags.ubound()
        && flags[index] == 1;
}

// The errors a control raises for a property it lacks or that cannot be set
// at run time: the step is passed over without a word.
bool missingproperty(int number)
{
    return number == 382 || number == 383 || number == 422 || number == 438;
}

// Any other error asks whether to go on; false when the user said No.
bool goonafter(const runtime::vberror &error)
{
    if (missingproperty(error.number()))
        return true;
    const QString text = error.description() + QStringLiteral(". ") + messages::msgtext(257);
    return messages::msgask(text, ui::vbYesNo + ui::vbQuestion, messages::msgtext(98)) == 6;
}

// Runs one step of fitf3 under its error rule; false when the layout ends.
template <typename Step>
bool step(Step &&run)
{
    try {
        run();
        return true;
    } catch (const runtime::vberror &error) {
        return goonafter(error);
    }
}

} // namespace

QString f3shortname(const QString &name)
{
    const QString lower = name.toLower();
    for (const ShortName &entry : shortnames) {
        if (lower == QLatin1String(entry.name))
            return QLatin1String(entry.shortname);
    }
    return QStringLiteral("f3nothg2");
}

void mapf3ctls(ui::Form &form)
{
    const int count = int(form.Controls().size());
    lay.f3ctltab[0].redim(0, count);
    lay.f3ctltab[1].redim(0, count);
    // Row 2 is indexed by short-name code, whatever the number of controls;
    // a code no control has maps to -1 rather than to the first control.
    lay.f3ctltab[2].redim(0, std::max(count, int(f3nothg2)));
    for (int code = 0; code <= lay.f3ctltab[2].ubound(); ++code)
        lay.f3ctltab[2][code] = -1;
    for (int i = 0; i < count; ++i) {
        lay.f3ctltab[1][i] = 1;
        lay.f3ctltab[2][shortcode(form.Controls()[i]->Name().toLower())] = std::int16_t(i);
    }
}

ui::Control *f3control(ui::Form &form, int code)
{
    const auto &row = lay.f3ctltab[2];
    if (row.size() == 0 || code < row.lbound() || code > row.ubound())
        return nullptr;
    const int index = row[code];
    if (index < 0 || index >= int(form.Controls().size()))
        return nullptr;
    return form.Controls()[index];
}

void f3visible(int code, bool visible)
{
    const auto &row = lay.f3ctltab[2];
    if (row.size() == 0 || code < row.lbound() || code > row.ubound() || row[code] < 0)
        return;
    auto &flags = lay.f3ctltab[1];
    if (row[code] <= flags.ubound())
        flags[row[code]] = visible ? 1 : 0;
}

void fitf3(ui::Form &form)
{
    const float f = shell::shell.scrwidth < 800 || shell::shell.scrheight < 600 ? 1.2f : 1.0f;
    const float wf = float(shell::shell.scrwidth) * f / 1024.0f;
    const float hf = float(shell::shell.scrheight) * f / 768.0f;
    const QString word = QStringLiteral("fitf3");

    // The caption and border height, read from the form itself; growing the
    // inner height by the factor leaves the form's drawing scale alone.
    // A window that could not be made as low as its Height reads an inner
    // height above it: it has no border to add, and taking the difference
    // would make it lower at every layout until its height went below 0.
    const int border = std::max(0, int(runtime::CLng(form.Height() - form.innerHeight())));
    bool going = step([&] { form.setWidth(float(form.Width()) * wf); });
    going = going && step([&] { form.setHeight(border + float(form.innerHeight()) * hf); });
    // A window already on the screen keeps its place: its caller places it
    // afterwards, and a move to the centre on the way there would race the
    // window manager's own placing of it.
    going = going && step([&] {
        if (form.Visible())
            return;
        form.setLeft((ui::Screen::Width() - form.Width()) / 2);
        form.setTop((ui::Screen::Height() - form.Height()) / 2);
    });
    if (!going)
        return;

    int right = 0, bottom = 0;
    const auto &controls = form.Controls();
    for (int i = 0; i < int(controls.size()); ++i) {
        if (!laidout(i))
            continue;
        ui::Control &control = *controls[i];
        int w = 0, h = 0, t = 0, l = 0;
        going = step([&] { scalectlwidth(control, wf, word); w = runtime::CLng(control.Width()); })
            && step([&] { scalectlheight(control, hf, word); h = runtime::CLng(control.Height()); })
            && step([&] { scalectltop(control, hf, word); t = runtime::CLng(control.Top()); })
            && step([&] { scalectlleft(control, wf, word); l = runtime::CLng(control.Left()); });
        if (!going)
            return;
        right = std::max(right, w + l);
        bottom = std::max(bottom, h + t);
    }
    form.setWidth(right * 1.025);
    form.setHeight(bottom * 1.1 + border);
    form.relayout();
    getformsize(3, form);
}

} // namespace options
