#pragma once
// The members of a small xy data set made by the test itself (curves,
// general record, comments) and opened under the numbers the modification
// program gives them, so that an editor runs on them as it runs inside the
// program; the script answers its questions.
#include "dataset/dataset.h"
#include "editing/editing.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"
#include "tests/common/programstate.h"
#include "tests/common/writefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

class EditTest : public testenv::ProgramStateTest {
protected:
    void SetUp() override
    {
        testenv::ProgramStateTest::SetUp();
        editing::ed = {};
        general = dataset::newgeneralrec();
        general.ncurves = 2;
        general.title = QStringLiteral("hand made");
        // The comment width's bit is set and cleared on a space here.
        general.extcomments = QStringLiteral(" ");
        for (int c = 1; c <= 2; ++c) {
            dataset::curverec r;
            r.npoints = 10 * c;
            r.name = QStringLiteral("curve %1").arg(c);
            r.weight = 1;
            r.color = std::int16_t(c + 2);
            curves.push_back(r);
        }
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Writes the members and opens them as files 2, 3 and 4 (comments of
    // reclen bytes, 25 of them, text i repeated to the record's length).
    void open(int reclen = dataset::commentrec::length)
    {
        using namespace dataset;
        ds.setbase = path("set");
        ds.setfile2 = path("set2");
        ds.setfile3 = path("set3");
        ds.setfile4 = path("set4");
        ds.setfile7 = path("set7");
        QByteArray two;
        for (const curverec &r : curves)
            two += encode(r);
        write(ds.setfile2, two);
        write(ds.setfile3, encode(general));
        write(ds.setfile4, comments(reclen));
        ds.ncurves = general.ncurves;
        ds.commentreclen = std::int16_t(reclen);
        ds.extcomments = reclen == commentxrec::length ? QStringLiteral("1") : QStringLiteral("0");
        ASSERT_EQ(openfile(0, ds.setfile2, 2, QStringLiteral("r"), curverec::length, 0), 0);
        ASSERT_EQ(openfile(0, ds.setfile3, 3, QStringLiteral("r"), generalrec::length, 0), 0);
        ASSERT_EQ(openfile(0, ds.setfile4, 4, QStringLiteral("r"), reclen, 0), 0);
    }

    static QByteArray comments(int reclen)
    {
        QByteArray bytes;
        for (int i = 1; i <= 25; ++i) {
            QByteArray rec(reclen, ' ');
            rec[0] = 'k';
            const QByteArray text = QByteArray::number(i).rightJustified(2, '0') + QByteArray(reclen - 14, 't');
            rec.replace(1, text.size(), text);
            rec.replace(reclen - 11, 10, QByteArray("label") + QByteArray::number(i).rightJustified(5, '0'));
            rec[reclen - 1] = 'f';
            bytes += rec;
        }
        return bytes;
    }

    static void write(const QString &file, const QByteArray &bytes) { testenv::writefile(file, bytes); }
    static QByteArray read(const QString &file)
    {
        files::Reset();
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    dataset::generalrec storedgeneral() const
    {
        return dataset::decode<dataset::generalrec>(read(path("set3")));
    }

    // The prompt cancelled.
    static void cancel() { answer(QStringLiteral("click Feuille3.commande2")); }
    // The texts of the boxes answered, in order.
    static QStringList boxes()
    {
        QStringList texts;
        for (const auto &b : ui::Script::instance().answered())
            texts << b.text;
        return texts;
    }

    dataset::generalrec general;
    std::vector<dataset::curverec> curves;
};
