#pragma once
// The fixture of the tests that run an editing program through its windows
// by the script: a byte-made data set in a temporary folder, the program's
// state reset, the answers queued, the file read back by its areas.
#include "editing/adddata.h"
#include "editing/addstate.h"
#include "editing/deletion.h"
#include "editing/links.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"
#include "tests/common/programstate.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/editing/xyfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace programfixture {

using dataset::ds;
using namespace xyfixture;

class ProgramTest : public testenv::ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        dataset::dates = {};
        editing::ad = {};
        editing::dl = {};
        editing::links = {};
        editing::links.progdetect = [this] { ++detected; };
    }
    void TearDown() override
    {
        ProgramStateTest::TearDown();
        editing::links = {};
    }

    // The set as its main file, the last missing point records left out.
    void makeset(const SetSpec &spec, int missing = 0)
    {
        bytes = make(spec);
        bytes.points.chop(30 * missing);
        bytes.npoints -= missing;
        file = dir.filePath(QStringLiteral("edited%1.xy").arg(++made));
        write(file, bytes.main());
    }


    // Message 344, the file and No to the backup question. A main file
    // whose points end before the curves' counts say is asked about by the
    // opening (976), taken all the same, and its lost comments reported.
    void start(bool anomaly = false)
    {
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        if (anomaly) {
            box("yes");
            box("ok");
        }
        box("no");
    }
    // Choice 1: count records from first, the answer to the confirmation.
    void points(int count, int first, const char *confirm, bool anomaly = false)
    {
        start(anomaly);
        reply(QStringLiteral("1"));
        reply(QString::number(count));
        reply(QString::number(first));
        reply(QString::fromLatin1(confirm));
    }

    struct Read {
        dataset::generalrec general;
        std::vector<dataset::curverec> curves;
        std::vector<dataset::pointrec> points;
        QByteArray tail;
    };
    Read readback() const
    {
        files::Reset();
        const QByteArray all = read(file);
        Read r;
        r.general = dataset::decode<dataset::generalrec>(all.left(101));
        qint64 np = 0;
        for (int c = 1; c <= r.general.ncurves; ++c) {
            r.curves.push_back(dataset::decode<dataset::curverec>(all.mid(103 + 62 * (c - 1), 62)));
            np += r.curves.back().npoints;
        }
        const qint64 first = 105 + 62 * r.general.ncurves;
        for (qint64 k = 0; k < np; ++k)
            r.points.push_back(dataset::decode<dataset::pointrec>(all.mid(first + 30 * k, 30)));
        r.tail = all.mid(first + 30 * np);
        return r;
    }
    QByteArray tailbefore() const
    {
        return bytes.main().mid(105 + 62 * bytes.ncurves + 30 * bytes.npoints);
    }
    // A scratch file of the deletion left beside the set.
    bool transitleft() const
    {
        return !QDir(dir.path()).entryList(QStringList{QStringLiteral("*.quorel-*")}, QDir::Files | QDir::Hidden).isEmpty();
    }

    // The add-data program run on small files, so that the working copy's
    // write fails, and the error's box answered No: the operation ends
    // cancelled with every queued answer taken.
    void failedwriterun();
    // The main file, its curves and its general record as makeset wrote them.
    void expectsetasmade() const
    {
        EXPECT_EQ(read(file), bytes.main());
        EXPECT_EQ(read(ds.setfile2), bytes.curves);
        EXPECT_EQ(read(ds.setfile3), bytes.general);
    }

    QString file;
    SetBytes bytes;
    int made = 0;
    int detected = 0;
};

inline void expectpoints(const std::vector<dataset::pointrec> &got, const std::vector<dataset::pointrec> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        EXPECT_EQ(dataset::encode(got[i]), dataset::encode(want[i]));
    }
}

// Runs body with files limited to limit bytes (4000 unless given), so that
// the working copy of a larger set fails on its first write.
inline void withsmallfiles(const std::function<void()> &body, rlim_t limit = 4000)
{
    const FileSizeLimit small(limit);
    body();
}

inline void ProgramTest::failedwriterun()
{
    box("no");  // the error of the working copy's write: do not resume
    withsmallfiles([] { editing::progajout(QString()); });
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
}

} // namespace programfixture
