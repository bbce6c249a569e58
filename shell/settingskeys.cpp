/*
 * Moves the user's language, font and option choices between numbered settings keys and the
 * shell's live state. At start-up, getlang and getfonts and later readoptkeys load the keys; at
 * shutdown, writelangkey, writefontkey and writeoptkeys store them again. Reads go through
 * buffers.unpackbuf and writes through buffers.packbuf, so a text has to be taken before the next
 * read clears it. In between, chooselang and choosefont change the live values that the write
 * routines later turn back into key texts.
 */
#include "shell/settingskeys.h"

#include "messages/errors.h"
#include "messages/msgtext.h"
#include "messages/msgbox.h"
#include "messages/result.h"
#include "platform/companion/settings.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/translations.h"
#include "shell/feuille2.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/state.h"
#include "shell/toolbar.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <algorithm>
#include <iterator>

namespace shell {

namespace {

using messages::msgtext;

void clearunpack()
{
    for (auto &code : buffers.unpackbuf)
        code = 0;
}

// Reads a key into unpackbuf; answers its value.
std::int16_t readinto(int key)
{
    // The buffer is shared by every read, so it is emptied first: otherwise the end of a longer
    // earlier text could remain behind a shorter one.
    clearunpack();
    std::int16_t value = 0;
    companion::readkey(0, std::int16_t(key), value, &buffers.unpackbuf[0]);
    return value;
}

void writetext(int key, const QString &text)
{
    packtext(text);
    companion::writekey(0, std::int16_t(key), 0, &buffers.packbuf[0]);
}

void writevalue(int key, std::int16_t value)
{
    // Packs an empty text first, so that the text of an earlier write does not go out with this
    // value.
    packtext(QString());
    companion::writekey(0, std::int16_t(key), value, &buffers.packbuf[0]);
}

QString checkedsize(const QString &text, float min, float max)
{
    return checkvalue(text, min, max);
}

// The language letters and the words the settings store them as.
struct Language {
    const char *letter;
    const char *key;
};
constexpr Language Languages[] = {{"F", "fra"}, {"A", "eng"}, {"U", "usa"}};

bool isletter(const QString &answer)
{
    return std::any_of(std::begin(Languages), std::end(Languages),
                       [&](const Language &l) { return answer == QLatin1String(l.letter); });
}

} // namespace

// Matches exactly; the fallback A also covers an empty text and the "undef" that langkeyof gives
// for an unknown letter.
QString langletterof(const QString &stored)
{
    for (const Language &l : Languages)
        if (stored == QLatin1String(l.key))
            return QString::fromLatin1(l.letter);
    return QStringLiteral("A");
}

QString langkeyof(const QString &letter)
{
    for (const Language &l : Languages)
        if (letter == QLatin1String(l.letter))
            return QString::fromLatin1(l.key);
    return QStringLiteral("undef");
}

// Splits at the first hyphen, and ends the size at the last one when there is a style.
// "arial-10-normal" has hyphens at 6 and 9, so the size is the 2 characters from 7, "10". A text
// without a hyphen, or with a size outside 8 to 12, gives an empty name.
StoredFont parsefontkey(const QString &text)
{
    const int p = runtime::InStr(text, QStringLiteral("-"));
    if (p == 0)
        return {};
    const int q = text.lastIndexOf(u'-') + 1;
    const QString name = runtime::Left(text, p - 1);
    // With a single hyphen p equals q, and the size is all that follows it: "arial-10" gives "10".
    const QString sizetext = q - p < 2 ? runtime::Mid(text, q + 1) : runtime::Mid(text, p + 1, q - p - 1);
    if (checkedsize(sizetext, 8, 12) != QLatin1String("ok"))
        return {};
    QString copy = sizetext;
    isnumtext(copy);
    return {name, runtime::CSng(copy)};
}

QString fontkeyof(const QString &name, float size)
{
    return name + QStringLiteral("-") + runtime::CStr(size) + QStringLiteral("-normal");
}

void getlang()
{
    readinto(2);
    const QString stored = unpacktext();
    settings.defpicext = QStringLiteral(".gif");
    shell.langletter = langletterof(stored);
    ui::dialogsInFrench(french());
}

void getfonts()
{
    messages::resfont.plotfont = QStringLiteral("arial");
    messages::resfont.plotfontsize = 8;
    messages::resfont.plotfontbold = 0;
    messages::resfont.plotfontitalic = 0;
    messages::resfont.prnfontname = QStringLiteral("arial");
    messages::resfont.prnfontsize = 8;
    messages::resfont.prnfontbold = 0;
    messages::resfont.prnfontitalic = 0;
    links.makegraphobjs();
    // Cleared before key 8 is read, so the early return below leaves no user font and hasuserfont
    // answers 0.
    shell.userfont.clear();
    shell.userfontsize = 0;
    settings.deffontname = QStringLiteral("arial");
    readinto(8);
    // The raw text is kept even when it does not parse, because writefontkey uses it to decide
    // whether the key may be overwritten.
    settings.fontkeytext = unpacktext();
    const StoredFont font = parsefontkey(settings.fontkeytext);
    if (font.name.isEmpty())
        return;
    shell.userfont = font.name;
    shell.userfontsize = font.size;
}

void readoptkeys()
{
    clearunpack();
    settings.fracopt3key = readinto(3) != 0 ? QStringLiteral("o") : QStringLiteral("n");
    settings.fracopt4key = readinto(4) != 0 ? QStringLiteral("o") : QStringLiteral("n");
    // Key 5 is inverted: 0 means "o", where keys 3 and 4 give "n" for 0. writeoptkeys inverts it
    // again.
    settings.fracopt5key = readinto(5) != 0 ? QStringLiteral("n") : QStringLiteral("o");
    settings.picextkey.clear();
    readinto(6);
    for (int i = 1; i <= 3; ++i) {
        // Zero codes are skipped, so an extension shorter than three characters, or none at all,
        // gets no null characters.
        if (buffers.unpackbuf[i] != 0)
            settings.picextkey += runtime::Chr(buffers.unpackbuf[i] & 0xFF);
    }
}

// Builds on picextkey, so readoptkeys has to run first: "gif" gives ".gif", an empty key ".bmc".
void getpicext()
{
    settings.mdlext = settings.picextkey.isEmpty() ? QStringLiteral(".bmc") : QStringLiteral(".") + settings.picextkey;
}

// Answers 1 or 0 for whether the option stands at letter, and -1 with a message when letter is
// neither "o" nor "n". The live value decides if it is "o" or "n"; anything else falls back on the
// stored one: live "", stored "o", letter "o" gives 1.
std::int16_t optionis(const QString &live, const QString &stored, const QString &letter)
{
    QString other;
    if (letter == QLatin1String("o"))
        other = QStringLiteral("n");
    else if (letter == QLatin1String("n"))
        other = QStringLiteral("o");
    else {
        messages::msgbox(0, msgtext(1100), ui::vbCritical, msgtext(98));
        return -1;
    }
    if (live == letter)
        return 1;
    if (live == other)
        return 0;
    return stored == letter ? 1 : 0;
}

void chooselang()
{
    try {
        shell.cmdword.clear();
        QString proposed;
        // Proposes the switch away from the current language; from French, that is the English
        // variant last chosen, or A.
        if (!french())
            proposed = QStringLiteral("F");
        else
            proposed = settings.engvariant.isEmpty() ? QStringLiteral("A") : settings.engvariant;
        QString answer;
        for (;;) {
            QString typed;
            const ui::Outcome outcome = ui::InputBox(typed, msgtext(1380), msgtext(1381), proposed);
            answer = runtime::UCase(runtime::Left(typed, 1));
            if (messages::testflag(3) == -1)
                return;
            // Cancel ends the choice, as an empty answer does.
            if (outcome != ui::Outcome::answered || answer.isEmpty()) {
                ++messages::ops.opcount;
                return;
            }
            if (isletter(answer))
                break;
            // Yes asks for the letter again; any other answer leaves the language as it was.
            if (messages::msgask(msgtext(812), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
                ++messages::ops.opcount;
                return;
            }
        }
        if (answer == QLatin1String("F")) {
            // engvariant is left alone here, so the next prompt can propose the same variant
            // again.
            shell.langletter = QStringLiteral("F");
        } else {
            settings.engvariant = answer;
            shell.langletter = QStringLiteral("A");
        }
        ui::dialogsInFrench(french());
        if (english())
            messages::ops.opcount = 0;
        showlangflag();
    } catch (const runtime::vberror &error) {
        messages::msgbox(0, error.description(), ui::vbCritical, QStringLiteral("information"));
    }
}

// The button follows the letter chooselang would propose: F with variant U shows 12, F with A or
// no variant 13, and A shows 11. Any other combination leaves the toolbar untouched.
void showlangflag()
{
    const QString &letter = shell.langletter;
    const QString &variant = settings.engvariant;
    int shown = 0;
    if (letter == QLatin1String("F") && (variant.isEmpty() || variant == QLatin1String("A")))
        shown = 13;
    else if (letter == QLatin1String("F") && variant == QLatin1String("U"))
        shown = 12;
    else if (letter == QLatin1String("A"))
        shown = 11;
    if (shown == 0)
        return;
    for (int button = 11; button <= 13; ++button) {
        showtoolbtn(2, button, button == shown ? 1 : 0);
    }
    majtoolbar(QStringLiteral("refresh"));
}

void choosefont()
{
    shell.dlgbusy = QStringLiteral("o");
    // The default is set before the dialog opens, so a choice that fails drops the earlier user
    // font and leaves "arial" 8, which hasuserfont does not count as a user font.
    shell.userfontsize = 8;
    shell.userfont = QStringLiteral("arial");
    Feuille6 &about = aboutwindow();
    about.Load();
    ui::CommonDialog &dialog = about.Dialogue1;
    dialog.Min = 7;
    dialog.Max = 12;
    dialog.Flags = 77827;
    dialog.FontName = QStringLiteral("arial");
    dialog.FontSize = 8;
    bool chosen = false;
    try {
        dialog.ShowFont();
        chosen = !dialog.FontName.isEmpty();
    } catch (const runtime::vberror &) {
        // An error from ShowFont counts as no choice, so the code still reaches the end, where
        // dlgbusy goes back to "n".
        chosen = false;
    }
    if (chosen) {
        shell.userfont = dialog.FontName;
        shell.userfontsize = float(dialog.FontSize);
    } else {
        dialog.FontSize = 8;
        dialog.FontName = QStringLiteral("arial");
        messages::resfont.prnfontsize = 8;
        messages::resfont.prnfontname = QStringLiteral("arial");
    }
    shell.dlgbusy = QStringLiteral("n");
}

// The name is compared case-sensitively with the default, so "arial" at 10 gives 0 but "Arial" at
// 10 gives 1; the size must also lie within 8 to 12.
std::int16_t hasuserfont()
{
    if (shell.userfont.isEmpty() || shell.userfont == settings.deffontname)
        return 0;
    return checkedsize(runtime::CStr(shell.userfontsize), 8, 12) == QLatin1String("ok") ? 1 : 0;
}

messages::ResultFont storeduserfont()
{
    messages::ResultFont font;
    font.name = shell.userfont;
    font.size = shell.userfontsize;
    return font;
}

void writelangkey()
{
    writetext(2, langkeyof(shell.langletter));
}

void writefontkey()
{
    // A key the program could not use ("Segoe-UI-10": the size is read
    // after the first hyphen) is the user's own: it is not replaced by an
    // empty font.
    if (shell.userfont.isEmpty() && !settings.fontkeytext.isEmpty())
        return;
    // With no user font and no stored text this writes "-0-normal", which parsefontkey reads back
    // as no font.
    writetext(8, fontkeyof(shell.userfont, shell.userfontsize));
}

// Each key stores what the option is in effect: a run that never set an
// option keeps its stored default, not the empty live value.
void writeoptkeys()
{
    const QString yes = QStringLiteral("o");
    writevalue(3, optionis(shell.fracopt3, settings.fracopt3key, yes) == 1 ? 1 : 0);
    writevalue(4, optionis(shell.fracopt4, settings.fracopt4key, yes) == 1 ? 1 : 0);
    // Yes is stored as 0 here, the reverse of keys 3 and 4, to match readoptkeys.
    writevalue(5, optionis(shell.fracopt5, settings.fracopt5key, yes) == 1 ? 0 : 1);
}

} // namespace shell
