/*
 * Builds the bellows dialog, checks what was typed in it and passes the result to the caller's
 * arrays. bboxb decodes the prompt from the name codes, shows the window through ask and copies
 * the returned entry out. Inside the window, read turns the texts into an Entry, or returns
 * nullopt with a note naming the reason in the current language. The fold count among the values
 * decides how many rib steps the two step texts may hold, so it is checked before them. The
 * caller's arrays are written only once a whole entry has come back.
 */
#include "platform/companion/bboxb.h"

#include "platform/runtime/cp1252.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace companion {

namespace {

struct Caption {
    const char *english;
    const char *french;
};

// The twelve values in the order of their elements.
const Caption valuecaptions[12] = {
    {"Focale :", "Focale :"},
    {"Extension coefficient :", "Coefficient d'extension :"},
    {"Width of front body :", "Largeur du corps avant :"},
    {"Width of rear body :", "Largeur du corps arrière :"},
    {"Height of rear body :", "Hauteur du corps arrière :"},
    {"Number of folds (summits):", "Nombre de plis (sommets):"},
    {"Inter-sides spacing", "Espace inter-cotés"},
    {"Inter-ribs width", "Largeur inter-ribs"},
    {"Section length at center  left/right", "longueur milieu section left/right"},
    {"Section length at center top/bottom", "longueur milieu section top/bottom"},
    {"extra length on left/right section", "supplément de longueur section left/right"},
    {"extra length on top/botton section", "supplément de longueur section top/botton"},
};

const Caption optioncaptions[6] = {
    {"developed model", "modèle développé"},
    {"overlap model", "modèle à recouvrement"},
    {"compact model", "modèle compact"},
    {"rib-link file of the developed model", "fichier des ribs du modèle développé"},
    {"rib-link file of the compact model", "fichier des ribs du modèle compact"},
    {"shaped ribs", "ribs formés"},
};

// Counts from 1 like the elements of the values, so its caption is valuecaptions[5].
constexpr int FoldsElement = 6;

// The caption tables are UTF-8 because of their accented letters, hence fromUtf8 and not a Latin-1
// conversion.
QString captionof(const Caption &caption, bool french)
{
    return QString::fromUtf8(french ? caption.french : caption.english);
}

// A number typed with "." or "," as its decimal separator, within the range
// of a single; nullopt for anything else.
std::optional<float> singlevalue(const QString &text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return std::nullopt;
    return float(value);
}

// The fold count: the value rounded to the nearest whole number, a half to
// the even neighbour, as the calculator rounds it.
long roundedfolds(float value)
{
    // lrint follows the current rounding mode, by default to the nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return std::lrint(double(value));
}

// The steps of one text: one number per fold, or one number that every fold
// takes; false when a number is missing, extra or unreadable.
bool readsteps(const QString &text, long folds, BellowsSteps &steps)
{
    // White space and semicolons separate the numbers. The comma cannot, since singlevalue takes
    // it as a decimal separator: "1,5 2" is the two steps 1.5 and 2.
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts);
    // An empty text gives no parts and fails here, as folds is at least 1 when read calls this.
    if (parts.size() != 1 && parts.size() != folds)
        return false;
    // Fills elements 1 to folds and leaves the others alone, so folds must already be within
    // BellowsMaxFolds. With 3 folds, "2" gives 2, 2, 2 and "1;2;3" gives one step to each. After a
    // failure steps may be partly filled; read then drops the whole entry.
    for (int k = 1; k <= folds; ++k) {
        const std::optional<float> step = singlevalue(parts.size() == 1 ? parts[0] : parts[k - 1]);
        if (!step)
            return false;
        steps[k] = *step;
    }
    return true;
}

} // namespace

BellowsWindow::BellowsWindow() : EntryWindow(QStringLiteral("bboxb"))
{
    setWidth(9000);
    setHeight(8400);
    Label1.Move(240, 160, 4200, 300);
    Text1.Move(4600, 120, 4000, 330);
    int top = 560;
    // The control indexes start at 1 so that Label2(i) and Text2(i) match element i of the values;
    // the caption tables start at 0 and are read with i - 1.
    for (int i = 1; i <= 12; ++i) {
        Label2.add(i).Move(240, top + 40, 4200, 300);
        Text2.add(i).Move(4600, top, 1800, 330);
        top += 390;
    }
    Label3.Move(240, top + 40, 4200, 300);
    Text3.Move(4600, top, 4000, 330);
    top += 390;
    Label4.Move(240, top + 40, 4200, 300);
    Text4.Move(4600, top, 4000, 330);
    top += 450;
    // Two check boxes to a row: odd indexes go to 240, even ones to 4640, and top moves down only
    // after the even one.
    for (int i = 1; i <= 6; ++i) {
        Check1.add(i).Move(240 + ((i - 1) % 2) * 4400, top, 4200, 330);
        if (i % 2 == 0)
            top += 360;
    }
    placebuttons(commande1, commande2, Label5, top, 8400, 2400, 4800);
    setLanguage(false);
}

void BellowsWindow::setLanguage(bool french)
{
    french_ = french;
    setCaption(french ? QStringLiteral("Calcul du soufflet") : QStringLiteral("Bellows calculation"));
    for (int i = 1; i <= 12; ++i)
        Label2(i).setCaption(captionof(valuecaptions[i - 1], french));
    Label3.setCaption(french ? QStringLiteral("pas des ribs top/bottom") : QStringLiteral("rib steps top/bottom"));
    Label4.setCaption(french ? QStringLiteral("pas des ribs left/right") : QStringLiteral("rib steps left/right"));
    for (int i = 1; i <= 6; ++i)
        Check1(i).setCaption(captionof(optioncaptions[i - 1], french));
    captionbuttons(commande1, commande2, french);
}

void BellowsWindow::setNamePrompt(const QString &prompt)
{
    Label1.setCaption(prompt);
}

// Stops at the first fault, so note names one problem at a time and nothing from a refused entry
// gets out. The order is values, fold count, then steps.
std::optional<BellowsWindow::Entry> BellowsWindow::read(QString &note)
{
    Entry entry;
    entry.name = Text1.Text();
    for (int i = 1; i <= 12; ++i) {
        const std::optional<float> value = singlevalue(Text2(i).Text());
        if (!value) {
            note = (french_ ? QStringLiteral("valeur incorrecte : ") : QStringLiteral("not a valid number: "))
                   + captionof(valuecaptions[i - 1], french_);
            return std::nullopt;
        }
        entry.values[i] = *value;
    }
    // The count is rounded only for the checks here; values[6] keeps the number as typed. An entry
    // of 36.5 counts as 36 and passes, while 0.5 counts as 0 and is refused.
    const long folds = roundedfolds(entry.values[FoldsElement]);
    if (folds < 1 || folds > BellowsMaxFolds) {
        note = french_ ? QStringLiteral("le nombre de plis doit être de 1 à 36")
                       : QStringLiteral("the number of folds must be 1 to 36");
        return std::nullopt;
    }
    // Must follow the range check above, because readsteps uses folds as the last index it writes.
    if (!readsteps(Text3.Text(), folds, entry.top) || !readsteps(Text4.Text(), folds, entry.side)) {
        note = french_ ? QStringLiteral("un pas par pli, ou un seul pour tous")
                       : QStringLiteral("one step per fold, or one for all");
        return std::nullopt;
    }
    for (int i = 1; i <= 6; ++i)
        entry.options[i] = std::int16_t(Check1(i).Value());
    return entry;
}

std::int32_t bboxb(std::int16_t langcode, std::int16_t, BellowsValues &values, BellowsSteps &top,
                   BellowsSteps &side, BellowsCodes &name, BellowsOptions &options)
{
    QString prompt;
    // Element 0 comes from the caller, so it is clamped to keep the loop inside the 255 codes that
    // name can hold.
    for (int i = 1; i <= std::clamp<int>(name[0], 0, 255); ++i)
        prompt += runtime::cp1252::decodeByte(static_cast<unsigned char>(name[i]));
    BellowsWindow window;
    window.Load();
    window.setNamePrompt(prompt);
    const std::optional<BellowsWindow::Entry> entry = window.ask(langcode == 'F');
    if (!entry)
        return 2;
    for (int i = 1; i <= 12; ++i)
        values[i] = entry->values[i];
    // Copies the whole table and not just the folds in use, so steps from an earlier call do not
    // stay behind the new ones.
    for (int k = 1; k <= BellowsMaxFolds; ++k) {
        top[k] = entry->top[k];
        side[k] = entry->side[k];
    }
    for (int i = 1; i <= 6; ++i)
        options[i] = entry->options[i];
    // Windows-1252 takes one byte for a character, so cutting the name at 255 characters makes its
    // codes fit elements 1 to 255.
    const QByteArray codes = runtime::cp1252::encode(entry->name.left(255));
    name[0] = std::int16_t(codes.size());
    // On entry name held the prompt; the zeros wipe what is left of it after a shorter name.
    for (int i = 1; i <= 255; ++i)
        name[i] = i <= codes.size() ? std::int16_t(static_cast<unsigned char>(codes[i - 1])) : std::int16_t(0);
    return 1;
}

} // namespace companion
