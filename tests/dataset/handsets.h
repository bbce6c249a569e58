#pragma once
// Whole data set files written byte by byte by the tests themselves (not by
// the codecs or the writer under test), and a small fixture that gives each
// test a fresh subsystem state, a folder of its own and an empty script.
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "platform/ui/script.h"
#include "shell/state.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/writefile.h"
#include "tests/dataset/chosen.h"
#include "tests/dataset/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

struct HandCurve {
    QByteArray name;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<float, float>> weights; // x, weight
};

struct HandTuning {
    std::int16_t scrwidth = 1024;
    std::int16_t fontsize = 10;
    QByteArray status = " ";
};

// An xy data set of the given curves, short comments, the tunings given.
// tag and the extra bytes after the tunings are the test's to choose.
inline QByteArray handSet(const std::vector<HandCurve> &curves,
                          const std::vector<HandTuning> &tunings = {},
                          const QByteArray &tag = "00000")
{
    HandBytes b;
    std::int32_t nweights = 0;
    for (const HandCurve &c : curves)
        nweights += static_cast<std::int32_t>(c.weights.size());
    // general record, 101 bytes
    b.text(tag, 5).i16(static_cast<std::int16_t>(curves.size()));
    b.text("N", 1).text("N", 1).text(nweights > 0 ? "O" : "n", 1).text("n", 1);
    b.i16(1).i16(4).i16(4).i16(0).f32(0).i16(25).i16(80);
    b.text("hand made", 50).text("n", 1).f64(0).f32(0).text(" ", 1).text("n", 1).text("Y", 1);
    b.i16(0).text("X", 1).text("0", 1).text("v6", 2).text("  ", 2);
    b.raw("A1");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const HandCurve &c = curves[i];
        b.i32(static_cast<std::int32_t>(c.points.size())).text(c.name, 40).f32(1);
        b.i32(static_cast<std::int32_t>(c.weights.size())).i16(static_cast<std::int16_t>(i + 1));
        b.i32(0).text("    ", 4);
    }
    b.raw("B2");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        std::int32_t p = 0;
        for (const auto &[x, y] : curves[i].points)
            b.f64(x).f64(y).i16(static_cast<std::int16_t>(i + 1)).i32(++p).text("0", 1)
                .text("   ", 3).text("    ", 4);
    }
    b.raw("C3");
    std::int32_t seq = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (const auto &[x, w] : curves[i].weights)
            b.i32(++seq).i16(static_cast<std::int16_t>(i + 1)).f32(x).f32(w);
    }
    b.raw("D4");
    for (int m = 1; m <= 25; ++m)
        b.text(" ", 1).text("comment " + QByteArray::number(m), 70).text("lab" + QByteArray::number(m), 10)
            .text(" ", 1);
    b.raw("E5");
    for (const HandTuning &t : tunings) {
        b.i16(t.scrwidth).i16(t.fontsize).text("po", 2);
        for (int k = 0; k < 9; ++k)
            b.f32(static_cast<float>(k));
        b.text(t.status, 1).text("   ", 3);
    }
    return b.data;
}

inline HandCurve curve(const QByteArray &name, int npoints, int nweights = 0)
{
    HandCurve c;
    c.name = name;
    for (int p = 1; p <= npoints; ++p)
        c.points.emplace_back(p, p * 10.0);
    for (int w = 1; w <= nweights; ++w)
        c.weights.emplace_back(static_cast<float>(w), static_cast<float>(w) / 2);
    return c;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeAll(const QString &path, const QByteArray &bytes) { testenv::writefile(path, bytes); }

class DataSetTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        dataset::closefile(0);
        dataset::ds = {};
        dataset::links = {};
        messages::ops = {};
        shell::shell.modword.clear();
        // A test that accepted read-only access leaves it set in the shell.
        shell::shell.sharemode = -1;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        dataset::closefile(0);
        dataset::links = {};
        ScriptTest::TearDown();
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    // Names a data file as the choice of a file does before the opening.
    static void choose(const QString &file) { testenv::namechosen(file); }
    bool cancelled() const { return messages::cancelled(); }

    QTemporaryDir dir;
};
