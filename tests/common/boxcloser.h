#pragma once
// A person closing the input box with the window's own close button, which
// is no control a script line can click: the box is closed once it is up
// and the script has used every answer queued before it, so that the wait
// queued for the box is always used.
#include "messages/inputbox.h"
#include "platform/ui/script.h"

#include <QTimer>

namespace testenv {

class InputBoxCloser {
public:
    InputBoxCloser()
    {
        timer_.callOnTimeout([] {
            messages::feuille13 &box = messages::feuille13::instance();
            if (box.Visible() && ui::Script::instance().idle())
                box.close();
        });
    }
    // Queues the wait for the next input box and closes it once it is up.
    void start()
    {
        timer_.start(5);
        ui::Script::instance().queue(QStringLiteral("wait feuille13"));
    }
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace testenv
