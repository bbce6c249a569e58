// A small program driven by a script (QUOREL_SCRIPT): one form with a control
// of each kind the script's actions reach. Every event prints a line on the
// picture box, so that the saved texts show what the script did.
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"

#include <QApplication>

namespace {

// Turns clicks, choices and mouse strokes into rows of text on one picture, so that the order of
// events can be read afterwards. The constructor lays out the controls and attaches the handlers.
// These print through say(), which keeps the row count, while the two mouse handlers share the
// picture's current position as the start of a line. main starts the script before the form
// exists, then runs the event loop until mnuQuit ends it with status 0.
class Demo : public ui::Form {
public:
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::CommandButton Command1{this, QStringLiteral("Command1")};
    ui::CommandButton Command2{this, QStringLiteral("Command2")};
    ui::CheckBox Check1{this, QStringLiteral("Check1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1")};
    ui::ListBox List1{this, QStringLiteral("List1")};
    ui::ComboBox Combo1{this, QStringLiteral("Combo1")};
    ui::PictureBox Picture1{this, QStringLiteral("Picture1")};
    ui::CommonDialog CommonDialog1{this, QStringLiteral("CommonDialog1")};
    // The two entries below take the address of mnuFile, and members are built in the order they
    // are declared, so it has to stay above them.
    ui::Menu mnuFile{this, QStringLiteral("mnuFile")};
    ui::Menu mnuHello{this, QStringLiteral("mnuHello"), &mnuFile};
    ui::Menu mnuQuit{this, QStringLiteral("mnuQuit"), &mnuFile};

    Demo() : Form(QStringLiteral("Demo"))
    {
        setCaption(QStringLiteral("Script demo"));
        // Positions and sizes are in twips, 15 to a pixel in the test's run: 9000 makes the saved
        // form 600 pixels wide.
        Move(0, 0, 9000, 6000);
        Text1.Move(120, 120, 2400, 375);
        Command1.Move(2640, 120, 1200, 375);
        Command1.setCaption(QStringLiteral("OK"));
        Command1.setDefault(true);
        Command2.Move(3960, 120, 1200, 375);
        Command2.setCaption(QStringLiteral("Open"));
        Check1.Move(120, 600, 1800, 300);
        Check1.setCaption(QStringLiteral("Check"));
        Option1.Move(2040, 600, 1800, 300);
        Option1.setCaption(QStringLiteral("Option"));
        List1.Move(120, 1020, 1800, 900);
        Combo1.Move(2040, 1020, 1800, 315);
        Combo1.setStyle(ui::vbComboDropdownList);
        Picture1.Move(4200, 1020, 3000, 3000);
        Picture1.setAutoRedraw(true);
        Picture1.setScaleMode(gdi::vbPixels);
        mnuFile.setCaption(QStringLiteral("&File"));
        mnuHello.setCaption(QStringLiteral("&Hello"));
        mnuQuit.setCaption(QStringLiteral("&Quit"));

        Command1.Click = [this] { say(QStringLiteral("typed ") + Text1.Text()); };
        Command2.Click = [this] { openFile(); };
        Check1.Click = [this] { say(QStringLiteral("check %1").arg(Check1.Value())); };
        Option1.Click = [this] { say(QStringLiteral("option %1").arg(Option1.Value())); };
        List1.Click = [this] { say(QStringLiteral("list ") + List1.Text()); };
        Combo1.Click = [this] { say(QStringLiteral("combo ") + Combo1.Text()); };
        Picture1.MouseDown = [this](int button, int, double x, double y) {
            say(QStringLiteral("down %1 %2 %3").arg(button).arg(x).arg(y));
            // say() puts the position back where it found it, so the start of the stroke is set
            // here, for LineTo in MouseUp to draw from.
            Picture1.setCurrentX(x);
            Picture1.setCurrentY(y);
        };
        Picture1.MouseUp = [this](int, int, double x, double y) {
            // The colour has red in its low byte, so 0x0000FF is pure red, not blue.
            Picture1.LineTo({x, y}, 0x0000FF);
            say(QStringLiteral("up %1 %2").arg(x).arg(y));
        };
        mnuHello.Click = [this] {
            // The row appears only once the box is answered, as it holds the number the box
            // returns.
            say(QStringLiteral("box %1").arg(ui::MsgBox(QStringLiteral("Hello"), ui::vbOKCancel)));
        };
        mnuQuit.Click = [] { QApplication::exit(0); };
    }

protected:
    void Form_Load() override
    {
        for (const char *item : {"alpha", "beta", "gamma"})
            List1.AddItem(QString::fromLatin1(item));
        for (const char *item : {"red", "green"})
            Combo1.AddItem(QString::fromLatin1(item));
    }

private:
    void say(const QString &line)
    {
        // Printing moves the text position, which the mouse lines start from.
        const double x = Picture1.CurrentX(), y = Picture1.CurrentY();
        Picture1.setCurrentX(0);
        // The row follows from the count of earlier calls: with text 14 pixels high, the third
        // call finds lines_ at 2 and prints at y = 28.
        Picture1.setCurrentY(lines_ * Picture1.TextHeight(line));
        Picture1.Print(line);
        ++lines_;
        Picture1.setCurrentX(x);
        Picture1.setCurrentY(y);
    }

    void openFile()
    {
        // One click needs two answers, first the file dialog's and then the input box's, so a
        // script has to give them in that order.
        CommonDialog1.ShowOpen();
        say(QStringLiteral("file ") + CommonDialog1.FileTitle);
        QString name;
        ui::goeson(ui::InputBox(name, QStringLiteral("Name ?")));  // a Cancel is said as the empty name
        say(QStringLiteral("input ") + name);
    }

    int lines_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ui::Script::runFromEnvironment();
    Demo demo;
    demo.Show();
    return app.exec();
}
