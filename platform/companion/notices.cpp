#include "platform/companion/notices.h"

#include "platform/ui/onscreen.h"

#include <QLabel>
#include <QPointer>

namespace companion {

namespace {

QPointer<QLabel> notice;
QPointer<QLabel> selection;

// A small frameless window that stays on top of the plot while the work
// goes on; closing deletes it.
QLabel *openwindow(QPointer<QLabel> &slot, const QString &name, const QString &text)
{
    if (slot)
        slot->close();
    auto *window = new QLabel(text);
    window->setObjectName(name);
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAlignment(Qt::AlignCenter);
    window->setMargin(16);
    slot = window;
    window->show();
    ui::keepinside(*window);
    return window;
}

void closewindow(QPointer<QLabel> &slot)
{
    if (slot)
        slot->close();
    slot = nullptr;
}

// Handles are small numbers that stay non-zero while a window is open.
std::int32_t handleof(const QPointer<QLabel> &slot)
{
    return slot ? 1 : 0;
}

} // namespace

std::int32_t messagei(std::int16_t langcode, std::int16_t mode, std::int32_t curve,
                      std::int32_t curves, std::int16_t &)
{
    if (mode != 1) {
        closewindow(notice);
        return 0;
    }
    const bool english = langcode == 65;
    QString text = english ? QStringLiteral("Please wait: plotting in progress")
                           : QStringLiteral("Patientez : tracé en cours");
    if (curve > 0)
        text += (english ? QStringLiteral("\ncurve %1 of %2") : QStringLiteral("\ncourbe %1 sur %2"))
                    .arg(curve)
                    .arg(curves);
    openwindow(notice, QStringLiteral("messagei"), text);
    return handleof(notice);
}

namespace {
// The language of the selection window last opened; its question speaks it.
bool selfrench = false;
} // namespace

std::int32_t showsel(std::int16_t, std::int16_t langcode, std::int16_t scrwidth, std::int16_t mode,
                     std::int16_t &)
{
    if (mode != 1) {
        closewindow(selection);
        return 0;
    }
    const bool french = langcode == 70;
    selfrench = french;
    QLabel *window = openwindow(selection, QStringLiteral("showsel"),
                                french ? QStringLiteral("Choix de l'échelle des y")
                                       : QStringLiteral("Choice of the y scale"));
    // At the top right of the screen the window leaves the plot area free;
    // its frame stays on the screen once the window manager has added it.
    if (scrwidth > 0) {
        window->move(qMax(0, scrwidth - window->sizeHint().width() - 8), 8);
        ui::keepinside(*window);
    }
    return handleof(selection);
}

SemilogQuestion::SemilogQuestion() : ThreeButtonQuestion(QStringLiteral("showsel4"), {0, 1, 9}, 0, 1)
{
    setLanguage(false);
}

void SemilogQuestion::setLanguage(bool french)
{
    setCaption(french ? QStringLiteral("Echelle des y") : QStringLiteral("y scale"));
    Label1.setCaption(french ? QStringLiteral("Les ordonnées diffèrent beaucoup en grandeur : "
                                              "afficher l'axe des y en logarithmes ?")
                             : QStringLiteral("The ordinates differ widely in magnitude: "
                                              "show the y axis in logarithms?"));
    commande1.setCaption(french ? QStringLiteral("&Linéaire") : QStringLiteral("&Linear"));
    commande2.setCaption(french ? QStringLiteral("&Logarithmes") : QStringLiteral("L&ogarithms"));
    commande3.setCaption(french ? QStringLiteral("&Abandon") : QStringLiteral("&Abandon"));
}

std::int16_t showsel4(std::int16_t, std::int16_t &)
{
    SemilogQuestion window;
    window.setLanguage(selfrench);
    window.Show(ui::vbModal);
    const std::int16_t choice = window.choice;
    window.Unload();
    return choice;
}

bool selectionfrench()
{
    return selfrench;
}

QWidget *busynoticewindow()
{
    return notice;
}

QWidget *selectionwindow()
{
    return selection;
}

} // namespace companion
