// The keys of the plot window: "P" prints by the print mode, "F" and "1" to
// "3" record the Feigenbaum ratio in the recording file, "N" and "O" name
// the point under the mouse; a key is handled once whichever handler it
// reaches first.
#include "plot/frame/state.h"
#include "tests/plot/window/windowfixture.h"

#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/printer/printer.h"
#include "shell/diagnostics.h"

#include <QFile>
#include <QTemporaryDir>

namespace windowtest {
namespace {

class Keys : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        shell::initdiag();
        shell::diag = {};
        shell::initdiag();
        // One graduation unit per picture unit, from 0.
        cv.curgraph = 1;
        pf.sc.winxscale[1] = 1;
        pf.winyscale[1] = 1;
        pw.keyoption = QStringLiteral("1");
    }
    void TearDown() override
    {
        EXPECT_TRUE(ui::Script::instance().idle()) << "answers left unused";
        if (!pw.feigenon.isEmpty())
            files::Reset();
        WindowTest::TearDown();
    }
    static void at(float x)
    {
        pw.mousex = x;
    }
    static QStringList recorded()
    {
        QFile file(files::mapPath(shell::diag.fabafile));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.contains("Faigenbaum"))
                lines << QString::fromLatin1(line.trimmed());
        return lines;
    }
    QTemporaryDir dir;
};

TEST_F(Keys, PPrintsTheWindowOfThePrintMode)
{
    struct Row {
        const char *mode;
        int key;
        bool printed;
    };
    const Row rows[] = {{"ena", 'p', true}, {"ena", 'P', true}, {"en1", 'P', true}, {"", 'P', false},
                        {"ena", 'q', false}};
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.mode) + char(row.key));
        const QString file = dir.filePath(QStringLiteral("page%1.pdf").arg(++n));
        printer::Printer().setPrintToFile(file);
        plot::frame::pf.pkeymode = QString::fromLatin1(row.mode);
        plot::window::Feuille1 &form = row.mode == std::string("en1") ? window(1) : plot::window::mainplot();
        form.Commande1.setVisible(true);
        form.generic_keypress(row.key);
        EXPECT_EQ(QFile::exists(file), row.printed);
        EXPECT_TRUE(form.Commande1.Visible()) << "the button is shown again";
        printer::Printer().setPrintToFile(QString());
    }
}

// Abscissae 1, 1.5 and 1.625 give the ratio 4; a second "3" appends a line
// with the new third value; equal second and third values divide by zero.
TEST_F(Keys, TheRecordingKeysAppendOneLinePerThree)
{
    plot::window::Feuille1 &form = plot::window::mainplot();
    answer(QStringLiteral("box ok"));  // 1036
    form.image_keypress('f');
    EXPECT_EQ(pw.feigenon, QLatin1String("o"));
    at(1);
    form.image_keypress('1');
    at(1.5);
    form.image_keypress('2');
    at(1.625);
    form.image_keypress('3');
    at(1.75);
    form.image_keypress('3');
    const QStringList lines = recorded();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QLatin1String("constante Faigenbaum =4."))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QLatin1String("constante Faigenbaum =2."))) << lines[1].toStdString();

    at(1.75);
    form.image_keypress('2');
    answer(QStringLiteral("box yes"));  // 257: go on
    form.image_keypress('3');
    EXPECT_TRUE(messages::ops.cancelflag != QLatin1String("O"));
    EXPECT_EQ(recorded().size(), 2);

    answer(QStringLiteral("box ok"));  // 1037: any other key ends the recording
    form.image_keypress('x');
    EXPECT_TRUE(pw.feigenon.isEmpty());
}

TEST_F(Keys, FDoesNothingWhenTheDataSetDoesNotAllowIt)
{
    pw.keyoption = QStringLiteral("0");
    plot::window::mainplot().image_keypress('F');
    EXPECT_TRUE(pw.feigenon.isEmpty());
}

// "N" where no point lies keeps the text; "O" prints it again; "O" before
// any "N" prints an empty text.
TEST_F(Keys, NThenOShowTheNotIdentifiedText)
{
    plot::window::Feuille1 &form = window(1);
    form.image_keypress('o');
    EXPECT_TRUE(form.idtext.isEmpty());
    at(5);
    pw.mousey = 5;
    form.image_keypress('n');
    EXPECT_TRUE(form.idtext == QLatin1String("not identified") || form.idtext == QStringLiteral("non identifié"))
        << form.idtext.toStdString();
    const QString kept = form.idtext;
    form.image_keypress('O');
    EXPECT_EQ(form.idtext, kept);
}

// With the focus on the picture a key reaches the form's preview and the
// picture's own handler: "F" must switch the recording on, not on and off.
TEST_F(Keys, AKeyOnThePictureIsHandledOnce)
{
    plot::window::Feuille1 &form = plot::window::mainplot();
    form.Show(ui::vbModeless);
    form.Image1.SetFocus();
    answer(QStringLiteral("key Feuille1 F"));
    answer(QStringLiteral("box ok"));  // 1036, once
    EXPECT_TRUE(ui::Script::instance().waitUntilDone());
    EXPECT_EQ(pw.feigenon, QLatin1String("o"));
    form.Hide();
}

} // namespace
} // namespace windowtest
