#pragma once
// The prompt window Feuille3: the system's question-and-answer window. Every
// question follows one order: closeask; build msg.prompt with addprompt; set
// msg.needanswer, msg.defanswer, msg.prefill and the hide flags; showask;
// then test the outcome it returns before reading msg.answer. The same
// window carries the progress display (progress.h).
#include "messages/hiddencontrols.h"
#include "messages/links.h"
#include "messages/msgstate.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/outcome.h"

#include <QString>

#include <vector>

namespace messages {

class Feuille3 : public ui::Form {
public:
    // The one prompt window, created on first use.
    static Feuille3 &instance();

    ui::RichTextBox RichText1p{this, QStringLiteral("RichText1p")};
    ui::TextBox Text1p{this, QStringLiteral("Text1p")};
    ui::TextBox Text1m{this, QStringLiteral("Text1m")};
    ui::TextBox Texte2{this, QStringLiteral("Texte2")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    ui::CommandButton Commande3{this, QStringLiteral("Commande3")};
    ui::CommandButton Commande4{this, QStringLiteral("Commande4")};
    ui::CommandButton Commande5{this, QStringLiteral("Commande5")};
    ui::CommandButton Commande6{this, QStringLiteral("Commande6")};
    ui::CheckBox Check1{this, QStringLiteral("Check1")};
    ui::PictureBox Image1{this, QStringLiteral("Image1")};

    bool f3_loaded = false;
    int f3_unloadmode = 0;

    // --- the form's operations on its panes ------------------------------
    void redimrtf3();
    void enrichme();
    void altvisible(int visible, int single);
    void altheight(double value) { RichText1p.setHeight(value); }
    void altleft(double value) { RichText1p.setLeft(value); }
    void alttop(double value) { RichText1p.setTop(value); }
    void altwidth(double value) { RichText1p.setWidth(value); }
    double faltheight() const { return RichText1p.Height(); }
    double faltleft() const { return RichText1p.Left(); }
    double falttop() const { return RichText1p.Top(); }
    double faltwidth() const { return RichText1p.Width(); }
    void alttext(const QString &text) { rt_settext(text); }
    QString falttext() const { return RichText1p.Text(); }
    long altforecolor(long colour);
    long faltforecolor() const { return 0; }
    void altbackcolor(long colour) { RichText1p.setBackColor(colour); }
    long faltbackcolor() const { return RichText1p.BackColor(); }
    // Puts a prompt into the rich pane, its colour-marked segment (character
    // 179, text, 180, colour, 180) shown in that colour without the markup.
    // A colour that is not a number raises error 13.
    void rt_settext(const QString &text);
    // The remembered place and width, else the bottom of the screen.
    void topwidth3();
    // Shows or hides a control and records it in the layout's control table.
    void showctl(ui::Control &control, bool visible);

    // --- event handlers ----------------------------------------------------
    void commande1_Click();
    void commande1_MouseUp(int button, int shift, double x, double y);
    void commande2_Click();
    void Commande3_Click();
    void Commande4_Click();
    void Commande5_Click();
    void Check1_Click();
    void Image1_Click();
    void Texte2_KeyDown(int &keyCode, int shift);

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    Feuille3();
    void initf3();
    void abandonclose(bool confirmed);
    bool settingCheck_ = false;
    // True while the layout engine lays the window out from a paint.
    bool fitting_ = false;
    long plainColour_ = 0;
};

// Unloads the prompt window and loads it again, hidden, so that the next
// question starts from its initialisation.
void closeask();
// Mode 1: msg.prompt followed by text; any other mode: msg.prompt unchanged.
QString addprompt(int mode, const QString &text);
// Shows msg.prompt modally until it is answered; the reply is in msg.answer.
// Cancelled by its Cancel button (the answer "annul"); closed by its close
// box or the progress display's stop (the cancel flag), or when the program
// is ending.
ui::Outcome showask();
// What one question changes on the window it has just loaded again, before
// showing it: the controls taken off for this question alone (hide flags of
// HiddenControls, their earlier values back once it is answered) and the
// Print button enabled (the window loads with it disabled).
struct PromptControls {
    std::vector<HiddenControls::Flag> hidden;
    bool printable = false;
};
// One question in the whole order: closeask, the question after msg.prompt,
// need "o" refusing an empty answer and "n" taking one, the rich pane when
// asked, the Cancel button enabled as asked, the controls as given, then
// showask.
ui::Outcome showprompt(const QString &question, const QString &need, bool cancelbutton = true, bool rich = false,
                const PromptControls &controls = {});
// The same: false when the question was closed (its close box, or the
// program ending), after opcount + 1 and abortop. A Cancel (the answer
// "annul") is the caller's to test.
[[nodiscard]] bool promptanswered(const QString &question, const QString &need, bool cancelbutton);
// Shows msg.prompt without waiting (listings, data checks).
void showmsg();
// The page pause of a listing: lines unchanged while within the page, else a
// question "press enter", then 1 (or 0 when cancelled).
[[nodiscard]] int waitenter(int lines, int pagelines, const QString &header);
// The text without its characters of code 0, trimmed at both ends.
QString stripctl(const QString &text);

// --- layout of the prompt window ------------------------------------------------
// The prompt's length in screen lines: characters / CInt(scrwidth / 640 * 62).
float promptlines(const QString &prompt);
int f3linewidth();
void redimf3();
void f3fitheight();
// Makes room for the prompt just set in the rich pane: the pane as tall as
// its lines, and the row of the answer box below it and below the buttons
// at its left, the window growing with them.
void f3fitprompt();
void savef3geom();

} // namespace messages
