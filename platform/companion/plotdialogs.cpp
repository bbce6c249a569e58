/*
 * Asks the plot window's questions and shows its curve list. Button questions go through
 * askbuttons, which takes a number from an active script or else runs a modal dialog; showsel1 to
 * showsel3 reach it through selanswer, tboxt directly, while dboxd builds its own colour grid. A
 * question closed without a choice comes back as an empty optional or an untouched start value,
 * and is turned into 9, -1 or 0 depending on the question. The curve list outlives the call that
 * opens it and is tracked by curvelist.
 */
#include "platform/companion/plotdialogs.h"

#include "platform/gdi/dc.h"

#include "platform/companion/notices.h"
#include "platform/gdi/color.h"
#include "platform/ui/script.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace companion {

namespace {

// Becomes null by itself when the window is deleted, which closing it does, so curvelistwindow
// never returns a dangling pointer.
QPointer<QWidget> curvelist;

// The scripted answer of a question as a number; nullopt for "dialog
// cancel", a text that is no number, or a failed script.
std::optional<int> scriptnumber(const QString &what, const QString &text = {})
{
    const std::optional<QString> reply =
        ui::Script::instance().answerFor(QStringLiteral("dialog"), what, QStringLiteral("Quorel"), text);
    if (!reply || *reply == QLatin1String("cancel"))
        return std::nullopt;
    bool ok = false;
    const int value = reply->trimmed().toInt(&ok);
    // toInt gives 0 for text that is no number, so ok is what separates a real answer 0 from a
    // failed one.
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A modal question with one button per choice; the value of the button
// pressed, nullopt when the window was closed.
std::optional<int> askbuttons(const QString &name, const QString &text,
                              const std::vector<std::pair<int, QString>> &choices)
{
    // Returns before a dialog exists, so a scripted run does not block in exec waiting for a
    // click.
    if (ui::Script::instance().active()) {
        // What the window says, its buttons after its question, is kept
        // with the answer.
        QStringList said{text};
        for (const auto &choice : choices)
            said << choice.second;
        return scriptnumber(name, said.join(QLatin1Char('\n')));
    }
    QDialog dialog;
    dialog.setObjectName(name);
    dialog.setWindowTitle(QStringLiteral("Quorel"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text, &dialog));
    std::optional<int> chosen;
    for (const auto &[value, label] : choices) {
        auto *button = new QPushButton(label, &dialog);
        // The value is copied into each handler, since the loop's binding is gone by the time a
        // button is clicked; chosen and dialog can be held by reference because exec returns
        // before they go out of scope.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&chosen, &dialog, value = value] {
            chosen = value;
            dialog.accept();
        });
        layout->addWidget(button);
    }
    dialog.exec();
    return chosen;
}

// A text of the three questions in the language of the selection window
// they are asked with.
QString said(const char16_t *english, const char16_t *french)
{
    return QString::fromUtf16(selectionfrench() ? french : english);
}

// The three questions answer 9 (abandon) when closed without a choice.
std::int16_t selanswer(const QString &name, const QString &text,
                       const std::vector<std::pair<int, QString>> &choices, std::int16_t &answer)
{
    const std::optional<int> chosen = askbuttons(name, text, choices);
    // Whatever number was chosen passes through unchanged; an empty result becomes 9, so closing
    // the window abandons the plot just as its third button does.
    answer = std::int16_t(chosen.value_or(9));
    return answer;
}

// Reads one name and leaves at on the start of the next, so the calls must follow the order of the
// curves. With codes 65, 66, 0, 67, 0 and lengths 2 and 1, the first call gives "AB" and moves at
// to 3, the second gives "C" and moves it to 5. A zero met before the length is used up ends the
// name early, and running out of codes gives a shorter or empty name.
QString namefromcodes(const std::vector<std::int16_t> &codes, std::size_t &at, int length)
{
    QString name;
    for (int i = 0; i < length && at < codes.size(); ++i, ++at) {
        if (codes[at] == 0)
            break;
        name += QChar(char16_t(codes[at]));
    }
    // The names come one after another, by their lengths; a zero that ends
    // a name is passed over.
    if (at < codes.size() && codes[at] == 0)
        ++at;
    return name;
}

} // namespace

std::int16_t showsel1(std::int16_t, std::int16_t &answer, std::int16_t)
{
    return selanswer(QStringLiteral("showsel1"),
                     said(u"Apply the data filters to this plot?", u"Appliquer les filtres de données à ce tracé ?"),
                     {{1, said(u"Yes", u"Oui")}, {0, said(u"No", u"Non")}, {9, QStringLiteral("Abandon")}},
                     answer);
}

std::int16_t showsel2(std::int16_t, std::int16_t &answer, std::int16_t)
{
    return selanswer(QStringLiteral("showsel2"),
                     said(u"Plot the points or their variations?", u"Tracer les points ou leurs variations ?"),
                     {{0, QStringLiteral("Points")},
                      {1, said(u"Variations between successive points", u"Variations entre points successifs")},
                      {9, QStringLiteral("Abandon")}},
                     answer);
}

std::int16_t showsel3(std::int16_t, float xshift, std::int16_t &answer, std::int16_t)
{
    return selanswer(QStringLiteral("showsel3"),
                     said(u"X origin (stored shift %1)", u"Origine des x (décalage enregistré %1)").arg(double(xshift)),
                     {{0, said(u"At the bound nearest 0", u"À la borne la plus proche de 0")},
                      {1, said(u"Keep the stored shift", u"Garder le décalage enregistré")},
                      {9, QStringLiteral("Abandon")}},
                     answer);
}

std::int32_t decalr(std::int32_t m, std::int32_t k)
{
    if (k <= 0)
        return m;
    // Shifting a 32-bit value by 32 or more is undefined in C++, so the result is given directly:
    // the sign bit fills everything, leaving -1 for a negative m and 0 otherwise. Smaller shifts
    // keep the sign too: -8 by 1 is -4.
    if (k >= 32)
        return m < 0 ? -1 : 0;
    return m >> k;
}

std::int16_t deldc(std::int32_t dc)
{
    gdi::DeleteDC(dc);
    return 1;
}

std::int16_t spans(std::int16_t langcode, std::int16_t, std::int16_t n,
                   const std::vector<std::int16_t> &lengths, const std::vector<std::int16_t> &codes,
                   const std::vector<std::int32_t> &colours)
{
    // The former list is deleted later by the event loop; curvelist is pointed at the new window
    // below, so that late deletion does not clear it.
    if (curvelist)
        curvelist->deleteLater();
    auto *window = new QWidget(nullptr, Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("spans"));
    window->setWindowTitle(langcode == 70 ? QStringLiteral("Courbes") : QStringLiteral("Curves"));
    auto *layout = new QVBoxLayout(window);
    std::size_t at = 0;
    for (int c = 1; c <= n; ++c) {
        // Curves count from 1 and element 0 of lengths and colours is not read. A curve beyond
        // either array still gets its label, with an empty name or colour 0.
        const int length = std::size_t(c) < lengths.size() ? lengths[std::size_t(c)] : 0;
        auto *label = new QLabel(namefromcodes(codes, at, length), window);
        label->setObjectName(QStringLiteral("name%1").arg(c));
        const std::int32_t colour = std::size_t(c) < colours.size() ? colours[std::size_t(c)] : 0;
        label->setStyleSheet(QStringLiteral("color: %1").arg(gdi::toQColor(colour).name()));
        layout->addWidget(label);
    }
    window->show();
    curvelist = window;
    return 1;
}

QWidget *curvelistwindow()
{
    return curvelist;
}

std::int16_t tboxt(std::int16_t langcode, std::int16_t, std::int16_t, std::int16_t,
                   std::int16_t (&answers)[6])
{
    // Cleared first so that no earlier choice survives when the box is closed without one; element
    // 5 has no button and stays 0.
    for (std::int16_t &answer : answers)
        answer = 0;
    const bool french = langcode == 70;
    const std::optional<int> chosen = askbuttons(
        QStringLiteral("tboxt"), french ? QStringLiteral("Options") : QStringLiteral("Options"),
        {{0, french ? QStringLiteral("Zoom actif") : QStringLiteral("Zoom on")},
         {1, french ? QStringLiteral("Zoom inactif") : QStringLiteral("Zoom off")},
         {2, french ? QStringLiteral("Point de référence") : QStringLiteral("Reference point")},
         {3, french ? QStringLiteral("Fermer") : QStringLiteral("Close")},
         {4, french ? QStringLiteral("Garder la vue") : QStringLiteral("Save the view")}});
    // A script may answer with a number outside the five choices; it must be turned away here
    // because the value indexes answers.
    if (!chosen || *chosen < 0 || *chosen > 4)
        return -1;
    answers[*chosen] = 1;
    return std::int16_t(*chosen);
}

std::int16_t dboxd(std::int16_t langcode, std::int16_t, std::int32_t &,
                   const std::vector<std::int32_t> &palette)
{
    if (ui::Script::instance().active()) {
        const std::optional<int> chosen = scriptnumber(QStringLiteral("dboxd"));
        // A scripted index outside 1..139 counts as no choice, the same 0 that closing the dialog
        // gives.
        return chosen && *chosen >= 1 && *chosen <= 139 ? std::int16_t(*chosen) : std::int16_t(0);
    }
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dboxd"));
    dialog.setWindowTitle(langcode == 70 ? QStringLiteral("Couleur de la courbe")
                                         : QStringLiteral("Curve colour"));
    auto *grid = new QGridLayout(&dialog);
    int chosen = 0;
    // Palette entry 0 gets no button, as 0 is the answer for no choice. A shorter palette ends the
    // grid early: 16 entries give buttons 1 to 15.
    for (int i = 1; i <= 139 && std::size_t(i) < palette.size(); ++i) {
        auto *button = new QPushButton(&dialog);
        button->setFixedSize(22, 22);
        button->setStyleSheet(QStringLiteral("background: %1").arg(gdi::toQColor(palette[std::size_t(i)]).name()));
        QObject::connect(button, &QPushButton::clicked, &dialog, [&chosen, &dialog, i] {
            chosen = i;
            dialog.accept();
        });
        // Fourteen colours to a row: index 14 ends row 0, 15 starts row 1, and 139 lands in row 9,
        // column 12.
        grid->addWidget(button, (i - 1) / 14, (i - 1) % 14);
    }
    dialog.exec();
    return std::int16_t(chosen);
}

} // namespace companion
