/*
 * Tracks which windows are loaded, as the texts "loaded" and "unloaded" in forms.formstate, and
 * settles what a request to close one leads to. Such a request goes through unloadkind, which
 * turns the unload mode into a word, and then confirmclose, which may ask the user. markloaded and
 * markunloading set the keepform flag that unloadform obeys. The plot window, form 1, has a slot
 * for each graph; the other forms use slot 0.
 */
#include "shell/registry.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shell/feuille2.h"
#include "shell/links.h"
#include "shell/state.h"

#include <cmath>

namespace shell {

namespace {

int curgraph()
{
    return links.curgraph();
}

// The slot a close of form n marks: the plot window's graph being built, or
// instance 0 of any other form.
QString &closingslot(int form)
{
    if (formnumber(form) == 1)
        return forms.formstate[1][curgraph()];
    return forms.formstate[form][0];
}

ui::Form *windowof(int n)
{
    if (n == 2)
        return &mainwindow();
    return links.formwindow(n);
}

} // namespace

// Codes without a case are divided by ten and rounded, ties going to the even number: 62 gives 6,
// 25 gives 2 and 35 gives 4. Some cases are there because rounding would miss: 19 would give 2, 59
// would give 6 and 191 would give 19.
std::int16_t formnumber(int code)
{
    switch (code) {
    case 1:
    case 11:
    case 19:
    case 191:
        return 1;
    case 41:
    case 42:
    case 43:
        return 4;
    case 59:
        return 5;
    case 110:
        return 11;
    case 120:
        return 12;
    case 130:
        return 13;
    case 999:
    case 1000:
    case 1001:
        return 0;
    default:
        break;
    }
    if (code >= 2 && code <= 10)
        return std::int16_t(code);
    return std::int16_t(std::nearbyint(code / 10.0));
}

std::int16_t initformnames()
{
    for (int n = 0; n <= LastFormNo; ++n)
        forms.formstate[n][0].clear();
    for (int i = 1; i <= LastInstance; ++i)
        forms.formstate[1][i].clear();
    return 1;
}

void unloadform(int code)
{
    const int n = formnumber(code);
    // markunloading sets keepform and markloaded clears it, so a window already marked as closing
    // is not unloaded again from here.
    if (forms.keepform[n] != 0)
        return;
    if (ui::Form *window = windowof(n); window && window->Loaded())
        window->Unload();
    forms.formstate[n][0] = QStringLiteral("unloaded");
    if (n == 1)
        links.dropunkeptgraph();
}

QString unloadkind(int mode, int form)
{
    QString kind;
    switch (mode) {
    case ui::vbFormControlMenu:
        kind = QStringLiteral("ui");
        break;
    case ui::vbFormCode:
        kind = QStringLiteral("code");
        break;
    case ui::vbAppWindows:
    case ui::vbAppTaskManager:
        kind = QStringLiteral("system");
        break;
    case ui::vbFormMDIForm:
    case ui::vbFormOwner:
        kind = QStringLiteral("na");
        break;
    default:
        kind = QStringLiteral("undef");
        break;
    }
    // A close from code leaves the slot alone; unloadform writes it itself once the window is
    // unloaded.
    if (kind != QLatin1String("code"))
        closingslot(form) = QStringLiteral("unloaded");
    return kind;
}

// Gives 6 when the user answers yes, 1 or 99 when not, and 0 without a question for "code" and
// "na". Only a refused "ui" question also clears the command word.
std::int16_t confirmclose(const QString &kind)
{
    using messages::ops;
    if (kind == QLatin1String("ui")) {
        const int answer = messages::msgask(messages::msgtext(405), ui::vbYesNo + ui::vbQuestion,
                                            QStringLiteral("confirmation"));
        if (answer == ui::vbYes) {
            messages::markcancelled();
            return 6;
        }
        ++ops.opcount;
        shell.cmdword.clear();
        return 1;
    }
    if (kind == QLatin1String("system") || kind == QLatin1String("undef")) {
        const int answer = messages::msgask(messages::msgtext(845),
                                            ui::vbYesNo + ui::vbExclamation + ui::vbSystemModal,
                                            messages::msgtext(11));
        if (answer == ui::vbYes) {
            messages::markcancelled();
            return 6;
        }
        return 99;
    }
    if (kind == QLatin1String("code"))
        ++ops.opcount;
    return 0;
}

void markunloading(int form)
{
    forms.keepform[form] = 1;
    closingslot(form) = QStringLiteral("unloaded");
    if (form >= 1 && form <= LastFormNo)
        forms.loadedflag[form] = false;
    if (form == 6)
        forms.f6_vloaded = false;
}

QString markloaded(int form, int instance)
{
    forms.keepform[form] = 0;
    if (formnumber(form) == 1)
        forms.formstate[1][instance] = QStringLiteral("loaded");
    else
        forms.formstate[form][0] = QStringLiteral("loaded");
    return QStringLiteral("loaded");
}

// Looks at slot 0 only, so a plot window that markloaded entered under instance 3 is not seen by
// formloaded(1).
bool formloaded(int form)
{
    return forms.formstate[form][0] == QLatin1String("loaded");
}

std::int16_t nosurfobj()
{
    return -1;
}

int confirmformclose(int n, int unloadMode)
{
    return int(confirmclose(unloadkind(unloadMode, n)));
}

} // namespace shell
