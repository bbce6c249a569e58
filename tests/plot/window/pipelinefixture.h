#pragma once
// The pipeline's tests: the curves' fixture (state reset, small main files
// written by the test) with a stand-in plot window registered for the form
// codes 1 and 19 as the plot window registers itself: a form "Feuille1" with
// its picture "Image1", button "Commande1" and label "Label1". Answers to the
// prompt window and boxes are queued through the script.
#include "tests/plot/curves/curvesfixture.h"

#include "messages/links.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "options/plotoptions.h"
#include "plot/window/pipeline.h"
#include "plot/window/state.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "surfaces/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <map>
#include <memory>

namespace pipelinetest {

using plot::curves::cv;
using plot::frame::pf;
using plot::window::pw;

class StandIn : public ui::Form {
public:
    ui::PictureBox Image1{this, QStringLiteral("Image1")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::Label Label1{this, QStringLiteral("Label1")};

    StandIn() : Form(QStringLiteral("Feuille1"))
    {
        Image1.setBorderStyle(0);
        Image1.Move(0, 0, 400 * 15, 300 * 15);
        setWidth(440 * 15);
        setHeight(380 * 15);
    }
};

class Pipeline : public curvestest::Curves {
protected:
    void SetUp() override
    {
        Curves::SetUp();
        plot::window::pipelinelinks = {};
        // Every prompt answered, as the prompt window held it.
        messages::links.answered = [this](bool) { prompts << messages::msg.prompt; };
        surfaces::registerForm(1, 0, &main1);
        surfaces::registerPicture(11, 0, &main1.Image1);
        surfaces::setFormMaker(19, [this](int n) {
            auto form = std::make_unique<StandIn>();
            form->setInstanceIndex(n);
            surfaces::registerForm(19, n, form.get());
            surfaces::registerPicture(191, n, &form->Image1);
            standins[n] = std::move(form);
            return standins[n].get();
        });
    }
    void TearDown() override
    {
        messages::links.answered = [](bool) {};
        plot::window::pipelinelinks = {};
        Curves::TearDown();
    }

    static void say(const QString &line) { ui::Script::instance().queue(line); }
    static void say(const char *line) { say(QString::fromUtf8(line)); }
    // The texts of the boxes answered so far.
    static QStringList boxtexts()
    {
        QStringList texts;
        for (const auto &box : ui::Script::instance().answered())
            texts << box.text;
        return texts;
    }
    static bool anyboxsays(const QString &text)
    {
        for (const QString &seen : boxtexts())
            if (seen.contains(text))
                return true;
        return false;
    }

    // A data set written by the data set tool from a description; empty
    // when the tool refused it.
    QString makeset(const QString &description, const QString &name = QStringLiteral("plot.xy"))
    {
        const QString text = dir.filePath(QStringLiteral("description.txt"));
        QFile file(text);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(description.toUtf8());
        file.close();
        const QString output = dir.filePath(name);
        QProcess tool;
        tool.start(QDir::cleanPath(QCoreApplication::applicationDirPath()
                                   + QStringLiteral("/../tools/quorel_mkxy")),
                   {text, output});
        EXPECT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.exitCode() == 0 ? output : QString();
    }

    // The screen the layout is made for.
    static void screen(int width, int height)
    {
        shell::shell.scrwidth = std::int16_t(width);
        shell::shell.scrheight = std::int16_t(height);
    }

    // How many prompts answered so far showed catalogue message n.
    int prompted(int n) const
    {
        int count = 0;
        for (const QString &prompt : prompts)
            count += prompt.contains(messages::msgtext(n)) ? 1 : 0;
        return count;
    }

    QStringList prompts;
    StandIn main1;
    std::map<int, std::unique_ptr<StandIn>> standins;
};

} // namespace pipelinetest
