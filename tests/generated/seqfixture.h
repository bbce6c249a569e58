#pragma once
// The fixture of the sequence commands: the answers every new sequence set
// ends with, and the set read back from its file.
#include "tests/generated/fixture.h"

#include "messages/msgtext.h"
#include "platform/companion/sequence.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/memory.h"

#include <cstring>

// One point record of a saved set.
struct SavedPoint {
    double x = 0;
    double y = 0;
    int curve = 0;
    int point = 0;
};

// A saved set read back by the positions of its records.
struct SavedSet {
    QByteArray bytes;
    int curves() const { return i16at(5); }
    int curvepoints(int c) const { return i32at(103 + 62 * (c - 1)); }
    QString curvename(int c) const
    {
        return QString::fromLatin1(bytes.mid(107 + 62 * (c - 1), 40)).trimmed();
    }
    // Point k of the set (counted from 1 over every curve).
    SavedPoint point(int k) const
    {
        const int at = 62 * curves() + 30 * k + 75;
        return {f64at(at), f64at(at + 8), i16at(at + 16), i32at(at + 18)};
    }
    // The size of a set with that many points and short comments.
    static int sizefor(int curves, int points) { return 101 + 2 + 62 * curves + 2 + 30 * points + 2 + 2 + 25 * 82 + 2; }

    double f64at(int pos) const
    {
        double v = 0;
        std::memcpy(&v, bytes.constData() + pos, 8);
        return v;
    }
    std::int32_t i32at(int pos) const
    {
        std::int32_t v = 0;
        std::memcpy(&v, bytes.constData() + pos, 4);
        return v;
    }
    std::int16_t i16at(int pos) const
    {
        std::int16_t v = 0;
        std::memcpy(&v, bytes.constData() + pos, 2);
        return v;
    }
};

class SequenceTest : public GeneratedTest {
protected:
    void SetUp() override
    {
        GeneratedTest::SetUp();
        companion::sequence = {};
        runtime::memory = {};
    }
    void TearDown() override
    {
        companion::sequence = {};
        runtime::memory = {};
        GeneratedTest::TearDown();
    }
    // The graph parameters taken as proposed and the comments blanked.
    static void ending()
    {
        defaultparams();
        reply(QString());
    }
    SavedSet saved(const QString &file) const { return {readAll(path(file) + QStringLiteral(".xy"))}; }
    // A series that overflows the single at point over: the first box
    // names that point of curve 1 (message 577), and the set saved as file
    // keeps the points before it.
    void expectoverflow(const QString &file, int over) const
    {
        const QStringList texts = boxtexts();
        ASSERT_FALSE(texts.isEmpty());
        const QString named = messages::msgtext(577) + QStringLiteral(" : 1 : point : ") + QString::number(over);
        EXPECT_TRUE(texts[0].endsWith(named)) << texts[0].toStdString();
        const SavedSet set = saved(file);
        EXPECT_EQ(set.curvepoints(1), over - 1);
        EXPECT_EQ(set.bytes.size(), SavedSet::sizefor(1, over - 1));
    }
    // True when the folder holds nothing of a set of that name.
    bool leftnothing(const QString &file) const
    {
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            if (name.startsWith(file))
                return false;
        return true;
    }
    const runtime::ScopedLocale point_{runtime::Locale(u'.', u',')};
};
