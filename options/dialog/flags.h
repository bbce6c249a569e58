#pragma once
// Small helpers shared by the dialog's files: the one-letter flag tests,
// the caption of a control of any kind, the mode the dialog was opened in
// and the steps that go on past their error.
#include "messages/errors.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <QString>

#include <functional>
#include <initializer_list>

namespace options::dialog {

// The plot-type and option flags: "O" chosen, and "O" or "o".
using shell::isO;
using shell::isOany;

// The numeric test of a text, which repairs the text in place (a box's own
// text or an answer then holds the number as the machine writes it).
inline bool numeric(QString &text)
{
    return shell::isnumtext(text) != 0;
}

// The numeric test of a text that leaves the text as typed.
inline bool numerictext(const QString &text)
{
    QString copy = text;
    return shell::isnumtext(copy) != 0;
}

// Enables or disables a group of controls together.
inline void enable(std::initializer_list<ui::Control *> controls, bool on)
{
    for (ui::Control *control : controls)
        control->setEnabled(on);
}

// The caption of a frame, label, check box, option button or command button.
inline void setcontrolcaption(ui::Control &control, const QString &caption)
{
    if (auto *frame = dynamic_cast<ui::Frame *>(&control))
        frame->setCaption(caption);
    else if (auto *label = dynamic_cast<ui::Label *>(&control))
        label->setCaption(caption);
    else if (auto *box = dynamic_cast<ui::CheckBox *>(&control))
        box->setCaption(caption);
    else if (auto *option = dynamic_cast<ui::OptionButton *>(&control))
        option->setCaption(caption);
    else if (auto *button = dynamic_cast<ui::CommandButton *>(&control))
        button->setCaption(caption);
}

// The mode word the dialog was opened in, and its modes tested by name.
inline QString mode() { return shell::shell.modword; }
inline bool incenter() { return mode() == u"center"; }
inline bool inpreglage() { return mode() == u"preglage"; }
inline bool inpresolution() { return mode() == u"presolution"; }

// Runs one step of the dialog's initialisation or of OK past its error: a
// run-time error shows the bare error box and the caller goes on with its
// next step, as the later steps need.
inline void step(const std::function<void()> &body)
{
    try {
        body();
    } catch (const runtime::vberror &error) {
        messages::showerr(error);
    }
}

} // namespace options::dialog
