#pragma once
// What the companion's entry dialogs (bboxb, sboxs) share: OK keeps the
// entry the window reads from its controls when it is valid and closes the
// window, or leaves it open with the note that refuses the entry; Cancel
// and the close box leave no entry. Each dialog has its own controls, its
// reading of them and its texts.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/onscreen.h"

#include <QString>

#include <optional>

namespace companion {

template <class Entry>
class EntryWindow : public ui::Form {
public:
    explicit EntryWindow(const QString &name) : ui::Form(name) { ui::centreonshow(*this); }

    virtual void setLanguage(bool french) = 0;
    // What OK found valid; nullopt while the dialog was cancelled or closed.
    const std::optional<Entry> &entry() const { return entry_; }

    // Shows the window modally in the language chosen and gives what OK
    // kept. A caller that sets more texts loads the window first.
    std::optional<Entry> ask(bool french)
    {
        Load();
        setLanguage(french);
        Show(ui::vbModal);
        const std::optional<Entry> kept = entry_;
        Unload();
        return kept;
    }

protected:
    // The entry of the controls, or nullopt with the note that refuses it.
    virtual std::optional<Entry> read(QString &note) = 0;

    // The note of a refusal below the last entry at top, as wide as the
    // entries, with OK and Cancel under it; then the buttons wired.
    void placebuttons(ui::CommandButton &ok, ui::CommandButton &cancel, ui::Label &note, double top, double width,
                      double okleft, double cancelleft)
    {
        note.Move(240, top + 60, width, 330);
        ok.Move(okleft, top + 480, 1600, 420);
        cancel.Move(cancelleft, top + 480, 1600, 420);
        wirebuttons(ok, cancel, note);
    }

    // OK (the default button) and Cancel, with the note shown on refusal.
    void wirebuttons(ui::CommandButton &ok, ui::CommandButton &cancel, ui::Label &note)
    {
        ok.setDefault(true);
        ok.Click = [this, &note] {
            QString why;
            entry_ = read(why);
            note.setCaption(why);
            if (entry_)
                Hide();
        };
        cancel.Click = [this] {
            entry_.reset();
            Hide();
        };
    }
    static void captionbuttons(ui::CommandButton &ok, ui::CommandButton &cancel, bool french)
    {
        ok.setCaption(QStringLiteral("OK"));
        cancel.setCaption(french ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
    }

    bool french_ = false;

private:
    std::optional<Entry> entry_;
};

} // namespace companion
