// The bellows dialog, driven by a script: its labels by language, the
// arrays it fills on OK, the entries it refuses while it stays open, and a
// cancel that leaves the caller's arrays alone.
#include "platform/companion/bboxb.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace companion;

// Holds what one bboxb call takes. Each array starts at zero, so a test can tell an element the
// dialog wrote from one it left alone. The elements count from 1.
struct Call {
    BellowsValues values{};
    BellowsSteps top{};
    BellowsSteps side{};
    BellowsCodes name{};
    BellowsOptions options{};

    // The prompt travels in the same array that takes the typed name back: name[0] holds the
    // length, 11, and the codes run from 'c' in name[1] to 'e' in name[11].
    Call()
    {
        const QString prompt = QStringLiteral("camera name");
        name[0] = std::int16_t(prompt.size());
        for (int i = 1; i <= prompt.size(); ++i)
            name[i] = std::int16_t(prompt[i - 1].unicode());
    }
    // The call returns once the dialog is closed, so the script's lines must be queued before it.
    // The result is 1 after commande1 and 2 after commande2.
    std::int32_t run(std::int16_t langcode) { return bboxb(langcode, 1, values, top, side, name, options); }
};

class BellowsDialog : public testenv::ScriptTest {
protected:
    static void say(const QString &line) { ui::Script::instance().queue(line); }
    // The twelve values and the steps of a valid entry of three folds.
    static void fill()
    {
        // values[i - 1] goes to Text2(i), as the boxes count from 1. The sixth value, 3, is the
        // number of folds and decides how many steps are accepted below.
        const char *const values[12] = {"150", "1,5", "100", "140", "120", "3", "2", "5", "200", "210", "10", "20"};
        for (int i = 1; i <= 12; ++i)
            say(QStringLiteral("type bboxb.Text2(%1) %2").arg(i).arg(QLatin1String(values[i - 1])));
        // Both accepted forms are covered: Text3 gets one step for each of the three folds, Text4
        // a single step for all of them.
        say(QStringLiteral("type bboxb.Text3 10 20 20"));
        say(QStringLiteral("type bboxb.Text4 15"));
    }
};

TEST_F(BellowsDialog, OkFillsTheArraysAndTheNameCodes)
{
    // Nine characters, fewer than the prompt's eleven, so that codes left over from the prompt
    // would show.
    say(QStringLiteral("type bboxb.Text1 Cam 4x5-é"));
    fill();
    say(QStringLiteral("click bboxb.Check1(1)"));
    say(QStringLiteral("click bboxb.Check1(4)"));
    say(QStringLiteral("click bboxb.commande1"));
    Call call;
    EXPECT_EQ(call.run('A'), 1);
    EXPECT_EQ(call.values[1], 150.0f);
    EXPECT_EQ(call.values[2], 1.5f) << "a comma is a decimal separator too";
    EXPECT_EQ(call.values[9], 200.0f);
    EXPECT_EQ(call.values[12], 20.0f);
    EXPECT_EQ(call.values[0], 0.0f);
    EXPECT_EQ(call.top[1], 10.0f);
    EXPECT_EQ(call.top[3], 20.0f);
    // Three folds fill elements 1 to 3 and the next one stays zero.
    EXPECT_EQ(call.top[4], 0.0f);
    EXPECT_EQ(call.side[1], 15.0f);
    EXPECT_EQ(call.side[3], 15.0f) << "one step stands for every fold";
    const std::int16_t options[7] = {0, 1, 0, 0, 1, 0, 0};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(call.options[i], options[i]) << i;
    // The name in Windows-1252 codes, zeros after it.
    EXPECT_EQ(call.name[0], 9);
    EXPECT_EQ(call.name[1], 'C');
    EXPECT_EQ(call.name[4], ' ');
    EXPECT_EQ(call.name[9], 0xE9);
    // This element held the 'm' of the prompt's "name" before the call.
    EXPECT_EQ(call.name[10], 0);
}

TEST_F(BellowsDialog, LabelsFollowTheLanguage)
{
    const struct {
        bool french;
        const char *rear;
        const char *centre;
        const char *cancel;
    } rows[] = {
        {true, "Largeur du corps arrière :", "longueur milieu section top/bottom", "Annuler"},
        {false, "Width of rear body :", "Section length at center top/bottom", "Cancel"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.rear);
        BellowsWindow window;
        window.Load();
        window.setLanguage(row.french);
        EXPECT_EQ(window.Label2(4).Caption(), QString::fromUtf8(row.rear));
        EXPECT_EQ(window.Label2(10).Caption(), QString::fromUtf8(row.centre));
        EXPECT_EQ(window.commande2.Caption(), QString::fromUtf8(row.cancel));
        window.Unload();
    }
}

TEST_F(BellowsDialog, TheLanguageCodeAndThePromptReachTheWindow)
{
    QString rear;
    QString prompt;
    say(QStringLiteral("wait bboxb"));
    say(QStringLiteral("click bboxb.commande2"));
    QTimer timer;
    // run() does not return while the dialog is open, so a timer firing in the dialog's event loop
    // reads the window in the meantime.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("bboxb") || !w->isVisible())
                continue;
            for (QWidget *child : w->findChildren<QWidget *>()) {
                // Labels and entry fields both answer to the "text" property; a widget without it
                // gives an empty string.
                const QString text = child->property("text").toString();
                if (text.startsWith(QLatin1String("Largeur du corps arri")))
                    rear = text;
                if (text == QLatin1String("camera name"))
                    prompt = text;
            }
        }
    });
    timer.start(1);
    Call call;
    EXPECT_EQ(call.run('F'), 2);
    timer.stop();
    EXPECT_EQ(rear, QStringLiteral("Largeur du corps arrière :"));
    EXPECT_EQ(prompt, QLatin1String("camera name"));
}

TEST_F(BellowsDialog, RefusedEntriesKeepTheDialogOpenUntilCorrected)
{
    // Each row types a bad entry, presses OK, corrects it and presses OK again. 1e39 is past the
    // largest float, about 3.4e38; "10 20" is two steps for three folds, neither one nor three.
    const struct {
        const char *name;
        const char *control;
        const char *bad;
        const char *good;
    } rows[] = {
        {"no number", "Text2(4)", "wide", "140"},
        {"beyond a single", "Text2(5)", "1e39", "120"},
        {"no folds", "Text2(6)", "0.4", "3"},
        {"too many folds", "Text2(6)", "36.6", "3"},
        {"missing steps", "Text3", "10 20", "10 20 20"},
        {"too many steps", "Text4", "1 2 3 4", "4"},
        {"step no number", "Text3", "10 x 20", "10"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row with an empty script, so that idle() and failures() speak of this row
        // alone.
        ui::Script::instance().reset();
        fill();
        // fill() has made the other boxes valid, so a refusal can only come from this one. The
        // typed text replaces what the box held.
        say(QStringLiteral("type bboxb.%1 %2").arg(QLatin1String(row.control), QLatin1String(row.bad)));
        say(QStringLiteral("click bboxb.commande1"));
        say(QStringLiteral("type bboxb.%1 %2").arg(QLatin1String(row.control), QLatin1String(row.good)));
        say(QStringLiteral("click bboxb.commande1"));
        Call call;
        EXPECT_EQ(call.run('A'), 1);
        // The correcting lines need the dialog still open after the first OK; an idle script
        // without failures shows that they found it.
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty());
    }
}

TEST_F(BellowsDialog, CancelLeavesTheArraysAsTheyWere)
{
    // The entry is complete and valid, so only the cancel can keep it out of the arrays.
    fill();
    say(QStringLiteral("click bboxb.commande2"));
    Call call;
    // 7 differs from both the initial zero and the 140 typed in that box, so either a clearing or
    // a filling would show.
    call.values[4] = 7;
    EXPECT_EQ(call.run('A'), 2);
    EXPECT_EQ(call.values[4], 7.0f);
    EXPECT_EQ(call.values[1], 0.0f);
    EXPECT_EQ(call.name[0], 11) << "the prompt's codes stay";
}

} // namespace
