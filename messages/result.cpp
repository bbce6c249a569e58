#include "messages/result.h"

#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "messages/progress.h"
#include "platform/companion/messagebox.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

namespace messages {

namespace {

QString &dlgresult(int item)
{
    return links.dlgresult(item);
}

bool istrue(const QString &text)
{
    const QString word = text.trimmed().toLower();
    return word == QLatin1String("true") || word == QLatin1String("vrai");
}

// The default font after a dialog that gave no usable answer: the printer
// and the dialog's stored results say arial 8; nothing else changes.
void fallbackSize()
{
    dlgresult(6) = QStringLiteral("8");
    links.setprnfontsize(8);
}

void keepFont(const ResultFont &font)
{
    resfont.prnfontname = font.name;
    resfont.prnfontsize = font.size;
    resfont.prnfontbold = font.bold;
    resfont.prnfontitalic = font.italic;
    resfont.plotfont = font.name;
    resfont.plotfontsize = font.size;
    resfont.plotfontbold = font.bold;
    resfont.plotfontitalic = font.italic;
}

// The font dialog on the proposed arial 8; false when it was cancelled.
bool askresultfont()
{
    return links.fontdialog(QStringLiteral("arial"), 77827, 8, 7, 12) == ui::Outcome::answered;
}

} // namespace

void resultsetup()
{
    links.preparesurface();
    resultfont(1, 1);
    links.clearsurface();
}

void resultfont(int mode, int ask)
{
    ResultFont font;
    if (ask != 0 && links.hasuserfont()) {
        const ResultFont stored = links.userfont();
        font.name = stored.name;
        font.size = stored.size;
    } else {
        if (!askresultfont()) {
            // A Cancel keeps the proposed font and chooses no user font.
            font.name = QStringLiteral("arial");
            dlgresult(5) = font.name;
            fallbackSize();
            links.setprnfontname(font.name);
        } else if (dlgresult(5).isEmpty()) {
            fallbackSize();
            dlgresult(5) = QStringLiteral("arial");
            links.setprnfontname(QStringLiteral("arial"));
            return;
        } else if (dlgresult(6) == QLatin1String("0")) {
            fallbackSize();
            return;
        } else {
            font.name = dlgresult(5);
            font.size = runtime::CSng(dlgresult(6));
            font.bold = istrue(dlgresult(7)) ? 1 : 0;
            font.italic = istrue(dlgresult(8)) ? 1 : 0;
            links.keepuserfont(font);
        }
    }

    if (mode < 1 || mode > 5) {
        msgbox(0, msgtext(98), ui::vbCritical, QStringLiteral("information"));
        return;
    }
    if ((mode == 1 || mode == 3))
        links.surfacefont(font);
    if (mode != 1)
        links.applyfont(mode, font);
    if (mode == 1 || mode == 3)
        keepFont(font);
}

void resultclose()
{
    closeallfiles();
    ++ops.opcount;
    // A pending filter anomaly was shown in the warning box, or left the
    // progress window up: both are closed, and the flag is cleared.
    if (links.filtererr() == 1) {
        feuille11::instance().Unload();
        companion::hidewarning();
        links.filtererr() = 0;
    }
    links.showframe0();
}

} // namespace messages
