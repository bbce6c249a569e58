#pragma once
// What the criteria form Feuille4 and the browser form Feuille10 share: the
// same controls under each form's spellings, the question-and-answer wait,
// the answers, the field navigation, the primary key and the record display
// with its counting by move reason. Each form supplies its surfaces, its data
// control and its own field display.
#include "platform/db/datacontrol.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace dbimport {

struct DbFormNames {
    const char *form;
    const char *image1, *image2, *image3;
    const char *ok, *cancel, *close, *key;
    int surface1;  // the code of Image1; Image2 and Image3 follow it
    int number;    // the form number
};

class DbForm : public ui::Form {
public:
    explicit DbForm(const DbFormNames &names);

    ui::PictureBox Image3;
    ui::CommandButton selectionner;
    ui::CommandButton precedent;
    ui::CommandButton suivant;
    ui::CommandButton cleprim;
    ui::CommandButton critere;
    ui::CommandButton classement;
    ui::CommandButton finselect;
    ui::PictureBox Image1;
    ui::TextBox Texte1;
    ui::CommandButton Commande1;
    ui::CommandButton Commande2;
    ui::CommandButton Commande3;
    ui::PictureBox Image2;
    // The data control's face: its caption, between its four arrows
    // (0 first, 1 previous, 2 next, 3 last record).
    ui::Label Adodc1;
    ui::ControlArray<ui::CommandButton> Adodc1Arrow{this, QStringLiteral("Adodc1Arrow")};

    // The data control whose records the form shows.
    virtual db::DataControl &datacontrol() = 0;
    int surface(int k) const { return names_.surface1 + k - 1; }
    int number() const { return names_.number; }

    // Prints one line on a picture (1, 2 or 3) of the form.
    void say(int picture, const QString &text);
    void clear(int picture);
    // Texte1 written by the code: a pending record display is dropped, since
    // the last writer is what the user must see.
    void settext(const QString &text);
    // Shows the form modally until an answer hides it; false when the
    // program is ending or the operation was cancelled meanwhile.
    bool wait();
    // Clears Image1 and Texte1, prints the lines and waits.
    bool ask(const QStringList &lines, bool masked = false);

    // The sort's question (messages 354 to 356, the generated request
    // between them); false when the program is ending.
    bool asksort(const QString &request);
    // The answer to it asks for a request of the user's own: "O", or "Y"
    // in English, in either case.
    static bool ownrequest();
    // The user's own request on the open table (messages 357 to 359) into
    // request; false when the program is ending.
    bool askrequest(QString &request);

    // The set's name once the radical question (messages 449 to 451) was
    // answered: any answer but "annul" names the set after base; "annul"
    // asks the name (message 452) until one is typed, and "annul" to that
    // is the step back (box 29, then the radical question again).
    enum class SetName { Named, Back, Ended };
    SetName asksetname(const QString &base, QString &name);
    // The radical question itself asked on picture 1, then the set's name
    // as asksetname has it; nothing when the wait ended.
    std::optional<SetName> askradical(const QString &base, QString &name);

    // A button's caption in each language (UTF-8).
    struct Caption {
        ui::CommandButton DbForm::*button;
        const char *french;
        const char *english;
    };
    // Each button of the table takes its caption in the language chosen.
    void setcaptions(std::span<const Caption> captions, bool french);

    // The data control's face placed in the box given: the arrows at its
    // ends, the caption between them.
    void placedatacontrol(double left, double top, double width, double height);
    // The data control and its face on or off, shown or hidden, together.
    void enabledatacontrol(bool on);
    void showdatacontrol(bool on);
    // The face shows the data control's caption.
    void showdatacaption();

    // The buttons of the first row, on or off together.
    void setrow(bool on);
    void k1enable(bool on) { cleprim.setEnabled(on); }
    void compatcritere(bool on);

    // Record counting by the move's reason, and the display it announces.
    virtual void adodc_validate(int reason);
    void adodc_reposition();
    // Writes a pending record display now (the form is about to be seen).
    void flushdisplay();
    bool displaypending() const { return pending_; }

    // --- handlers alike on both forms -------------------------------------
    void ok_Click();
    void cancel_Click();
    void precedent_Click();
    void suivant_Click();
    void cleprim_Click();

protected:
    // What the buttons each form handles in its own way do.
    struct Handlers {
        std::function<void()> sort;       // classement
        std::function<void()> close;      // Commande3
        std::function<void()> select;     // selectionner
        std::function<void()> criteria;   // critere
        std::function<void()> endselect;  // finselect
    };
    // One button of the row above the record display: the caption the
    // constructor gives it, its left edge and its width.
    struct RowButton {
        const char *caption;
        double left, width;
    };
    // The seven buttons of that row, selectionner to finselect, placed at
    // top with the height given.
    void placerow(const RowButton (&row)[7], double top, double height);
    // Those buttons wired, and the data control's moves wired: called by
    // the form's constructor, once its data control is there.
    void wireform(Handlers handlers);
    // The data control's moves counted and displayed by this form.
    void wiredatacontrol();
    // The field display of the form (showdbfield or fieldinfo_ado).
    virtual void showfielddisplay() = 0;
    // The record's text: field name, line break, value, five blanks, label.
    virtual QString recorddisplay();
    void Form_Activate() override { flushdisplay(); }
    // The form's load: setup runs on the first load only, once the form's
    // reference size is taken; then loaded is set and the form is marked
    // loaded.
    void loadform(bool &loaded, const std::function<void()> &setup);

private:
    void adddataarrows();
    // An arrow of the data control: a move to the first, previous, next or
    // last record.
    void arrow_Click(int index);

    DbFormNames names_;
    bool pending_ = false;
};

// The key type of a data type code: 1 numeric, 2 date, 3 text, 0 none.
std::int32_t keytypeof(int typecode);
// The type word of a data type code on the forms' field display.
QString typeword(int typecode);

} // namespace dbimport
