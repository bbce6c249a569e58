#pragma once
// What the PDF writer needs of the platform's windows and of the shell, which
// the printing library does not link: the message box its reports go to, the
// desktop call that shows a finished file, and the program's shared data
// folder where the font metric files ship. app/wiring.cpp fills them at
// start. The defaults work without a window: a report goes to the log, no
// file is shown, and the metric files are looked for in the program's own
// folder.
#include <QString>

#include <functional>

namespace printing {

namespace plain {
void logbox(const QString &text, const QString &title, int style);
QString programfolder();
} // namespace plain

struct PdfLinks {
    // A message box with an OK button; style is the box's icon code (16 the
    // error icon, 0 none).
    std::function<void(const QString &text, const QString &title, int style)> box = plain::logbox;
    // Shows the finished file (a native path) in the desktop's PDF viewer.
    std::function<void(const QString &nativePath)> view = [](const QString &) {};
    // The folder of the metric files when none was set.
    std::function<QString()> programfolder = plain::programfolder;
};

inline PdfLinks links;

} // namespace printing
