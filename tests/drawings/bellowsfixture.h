#pragma once
// The fixture of the bellows tests: a drive root with the drawing folder
// (settings key 7) and the temporary work folder, a console form whose
// picture stands for surface 11 and lists the calls made on it (prints,
// clears and colours), the page pauses' heading printed on it, and a
// double of the bellows dialog that fills the dialog's arrays.
#include "fixture.h"
#include "tests/common/settingsfile.h"

#include "../common/testenv.h"
#include "drawings/links.h"
#include "messages/links.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/diagnostics.h"
#include "shell/wrappers.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <initializer_list>
#include <vector>

namespace drawingtest {

// A picture that lists its colour changes beside the canvas's own calls.
class RecordingPicture : public ui::PictureBox {
public:
    RecordingPicture(ui::Form *form, const QString &name, std::vector<QString> *log)
        : ui::PictureBox(form, name), log_(log)
    {
        setRecorder(log);
    }
    void setForeColor(long color) override
    {
        log_->push_back(QStringLiteral("ForeColor %1").arg(color));
        ui::PictureBox::setForeColor(color);
    }

private:
    std::vector<QString> *log_;
};

class ConsoleForm : public ui::Form {
public:
    explicit ConsoleForm(std::vector<QString> *log) : ui::Form(QStringLiteral("console")), Image1(this, QStringLiteral("Image1"), log)
    {
    }
    RecordingPicture Image1;
};

// The values the dialog double gives, by element.
struct DialogEntry {
    QString name = QStringLiteral("k45");
    std::array<float, 13> values{0, 150, 1.5f, 100, 140, 120, 3, 2, 5, 200, 210, 10, 20};
    std::vector<float> top{10, 20, 20};
    std::vector<float> side{12, 18, 25};
    std::array<std::int16_t, 7> options{};
    std::int32_t result = 1;
};

class BellowsTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        settingsfile_.use(settings_.filePath(QStringLiteral("settings")));
        shell::shell = {};
        shell::shell.tempdir = QStringLiteral("c:\\temp\\z312");
        QDir().mkpath(drives_.native(QStringLiteral("temp/z312")));
        QDir().mkpath(drives_.native(QStringLiteral("Work/Drawings")));
        shell::setworkdir(QStringLiteral("c:\\Work\\Drawings"), 7);
        shell::initdiag();
        console_ = std::make_unique<ConsoleForm>(&log_);
        console_->Load();
        surfaces::registerPicture(11, 0, &console_->Image1);
        messages::links.clearconsole = [] { surfaces::drz_cls(11, 0); };
        messages::links.printconsole = [](const QString &text) { surfaces::drz_print(11, 0, text, 0, 0); };
    }
    void TearDown() override
    {
        drawings::bellowslinks = {};
        messages::links.clearconsole = [] {};
        messages::links.printconsole = [](const QString &) {};
        surfaces::clearRegistry();
        console_.reset();
        files::Reset();
        // The shell's folders and channels point into the drive root that
        // goes with this test.
        shell::shell = {};
        shell::diag = {};
        settingsfile_.restore();
        DrawingTest::TearDown();
    }

    // The dialog double: the entry's arrays, name and result; it keeps what
    // it was called with.
    void usedialog(const DialogEntry &entry)
    {
        drawings::bellowslinks.bboxb = [this, entry](std::int16_t langcode, std::int16_t mode,
                                                     companion::BellowsValues &values, companion::BellowsSteps &top,
                                                     companion::BellowsSteps &side, companion::BellowsCodes &name,
                                                     companion::BellowsOptions &options) {
            calledlang_ = langcode;
            calledmode_ = mode;
            calledname_ = name;
            if (entry.result == 2)
                return entry.result;
            for (int i = 1; i <= 12; ++i)
                values[i] = entry.values[std::size_t(i)];
            for (std::size_t k = 0; k < entry.top.size(); ++k)
                top[int(k) + 1] = entry.top[k];
            for (std::size_t k = 0; k < entry.side.size(); ++k)
                side[int(k) + 1] = entry.side[k];
            for (int i = 1; i <= 6; ++i)
                options[i] = entry.options[std::size_t(i)];
            for (int i = 1; i <= 255; ++i)
                name[i] = i <= entry.name.size() ? std::int16_t(entry.name[i - 1].unicode()) : std::int16_t(0);
            name[0] = std::int16_t(entry.name.size());
            return entry.result;
        };
    }

    // Answers of a bellows listing: n boxes of the line equations, a page
    // pause gone on from, a page pause left through the prompt window's
    // close, confirmed.
    static void notes(int n)
    {
        for (int i = 0; i < n; ++i)
            answer(QStringLiteral("box ok"));
    }
    static void goon() { answer(QStringLiteral("click Feuille3.Commande1")); }
    // A writer's page pauses, then "annul" at its output question and the
    // notice that follows.
    static void annul(int pauses)
    {
        for (int i = 0; i < pauses; ++i)
            goon();
        answer(QStringLiteral("type Feuille3.Texte2 annul"));
        goon();
        answer(QStringLiteral("box ok"));
    }
    static void cancelpause()
    {
        answer(QStringLiteral("click Feuille3.Commande3"));
        answer(QStringLiteral("box ok"));
    }

    // The texts printed on the console since the test began, a clear shown
    // as "<cls>" and a colour as "<colour N>".
    QStringList console() const
    {
        QStringList lines;
        for (const QString &call : log_) {
            if (call == QLatin1String("Cls"))
                lines << QStringLiteral("<cls>");
            else if (call.startsWith(QLatin1String("ForeColor ")))
                lines << QStringLiteral("<colour ") + call.mid(10) + QStringLiteral(">");
            else if (call.startsWith(QLatin1String("Print ")))
                lines << call.mid(6);
        }
        return lines;
    }
    // The console's pages among its lines: each starts with its heading (the
    // pause prints 20 blanks before the heading, which starts with 20), the
    // first one after a clear. The index of the first page's heading, -1
    // without one.
    static int firstpage(const QStringList &lines, int pages)
    {
        const QString pagehead = QString(40, u' ') + msg(1417);
        EXPECT_EQ(lines.count(pagehead), pages);
        const int first = int(lines.indexOf(pagehead));
        if (first > 0) {
            EXPECT_EQ(lines[first - 1], QLatin1String("<cls>"));
        }
        return first;
    }
    // The console lines that begin with the text of one of the messages
    // (the first that matches), each as the colour it was printed in, the
    // separator and the rest of the line.
    QStringList colouredlines(std::initializer_list<int> numbers, const QString &separator = QString()) const
    {
        QStringList found;
        QString colour;
        for (const QString &line : console()) {
            if (line.startsWith(QLatin1String("<colour "))) {
                colour = line;
                continue;
            }
            for (const int n : numbers) {
                if (line.startsWith(msg(n))) {
                    found << colour + separator + line.mid(msg(n).size());
                    break;
                }
            }
        }
        return found;
    }
    // What the line calculators leave for a bellows of square steps
    // (every step 100 by 100): the eight edges, lines 6 to 13, vertical,
    // their equations undefined and their lengths 100; message 1188 first
    // of the nine boxes; every one of the 13 length checks blue.
    void expectverticaledges() const
    {
        for (int i = 6; i <= 13; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawings::dwg.linetab[i].equation, QStringLiteral("indéterminé/undefined"));
            EXPECT_EQ(drawings::dwg.linetab[i].length, 100.0);
        }
        ASSERT_EQ(boxes().size(), 9u);
        EXPECT_EQ(boxes()[0].text, msg(1188));
        EXPECT_EQ(console().count(QStringLiteral("<colour 16711680>")), 13);
    }
    // The lines of a file under the drive root, CR LF removed; every file
    // is closed first, as the command loop does after a command.
    QStringList filelines(const QString &relative) const
    {
        files::Reset();
        shell::markdiagclosed();
        QFile file(drives_.native(relative));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        QStringList lines = runtime::cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QStringList diagfile() const { return filelines(QStringLiteral("temp/z312/balgappli.txt")); }
    bool exists(const QString &relative) const { return QFile::exists(drives_.native(relative)); }
    QString native(const QString &relative) const { return drives_.native(relative); }

    testenv::DriveRoot drives_;
    QTemporaryDir settings_;
    testenv::SettingsFile settingsfile_;
    std::vector<QString> log_;
    std::unique_ptr<ConsoleForm> console_;
    std::int16_t calledlang_ = 0;
    std::int16_t calledmode_ = 0;
    companion::BellowsCodes calledname_{};
};

} // namespace drawingtest
