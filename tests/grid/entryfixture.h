#pragma once
// The grid's editing tests on byte-made sets: the sets the tests expect
// (byte for byte what a new data set of those curves holds), the typing in
// the entry frame, the answers of the input box and the boxes' texts.
#include "tests/grid/gridfixture.h"

#include "messages/msgtext.h"
#include "platform/ui/script.h"

#include <utility>
#include <vector>

class GridEntryTest : public GridTest {
protected:
    // Byte offsets in the general record.
    static constexpr int GeneralTitle = 27;
    static constexpr int GeneralFilter = 77;
    static constexpr int GeneralFilterPos = 90;
    static constexpr int GeneralFilterAxis = 92;

    // Two curves of five points: records 1..5 are curve 1, 6..10 curve 2.
    static QByteArray twocurves() { return handSet({curve("one", 5), curve("two", 5)}); }
    static HandCurve pts(const QByteArray &name, std::vector<std::pair<double, double>> points)
    {
        HandCurve c;
        c.name = name;
        c.points = std::move(points);
        return c;
    }
    // The set of these curves; the curves from index kept on have colour 0,
    // as every new curve starts.
    static QByteArray made(const std::vector<HandCurve> &curves, int kept = 2)
    {
        QByteArray b = handSet(curves);
        for (int i = kept; i < int(curves.size()); ++i) {
            const int at = 101 + 2 + 62 * i + 52;
            b[at] = 0;
            b[at + 1] = 0;
        }
        return b;
    }
    void openGrid(const QByteArray &bytes)
    {
        original = bytes;
        GridTest::openGrid(bytes);
    }
    // A grid on a set without curves, as a new file gives it.
    void emptyGrid()
    {
        openGrid(made({pts("gone", {{1, 1}, {2, 2}})}));
        dataset::closefile(0);
        original = made({});
        writeAll(file(), original);
        writeAll(dataset::ds.setfile3, original.left(dataset::generalrec::length));
        writeAll(dataset::ds.setfile2, QByteArray());
        dataset::ds.npointrecs = dataset::ds.reccount = 0;
        openMembers();
    }
    QString file() const { return path(QStringLiteral("set.xy")); }
    static QString msgtext(int n) { return messages::msgtext(n); }

    // "ajouter" with points chosen, message 2 answered OK.
    void start()
    {
        answer(QStringLiteral("box ok"));
        f8().Commande1_Click();
    }
    void type(const QString &text)
    {
        f8().Text5.setText(text);
        f8().Commande10_Click();
    }
    void point(const QString &x, const QString &y)
    {
        type(x);
        type(y);
    }
    // The first point (1, 2) of a series that starts curve `name` with
    // `more` points to come.
    void newcurve(const QString &name, const QString &more)
    {
        type(QStringLiteral("1"));
        answer(QStringLiteral("box yes"));
        input(name);
        input(more);
        type(QStringLiteral("2"));
    }
    // The input box answered with text and OK.
    static void input(const QString &text)
    {
        answer(QStringLiteral("type feuille13.Text2 ") + text);
        answer(QStringLiteral("click feuille13.commande1"));
    }
    static QString boxtext(std::size_t i)
    {
        const auto &a = ui::Script::instance().answered();
        return i < a.size() ? a[i].text : QString();
    }
    static QStringList boxtexts()
    {
        QStringList t;
        for (const auto &a : ui::Script::instance().answered())
            t << a.text;
        return t;
    }
    // The two files the same but for their tags.
    static void expectSame(const QByteArray &got, const QByteArray &expected)
    {
        ASSERT_EQ(got.size(), expected.size());
        QStringList at;
        for (qsizetype i = 5; i < got.size(); ++i)
            if (got[i] != expected[i])
                at << QString::number(i);
        EXPECT_TRUE(at.isEmpty()) << "bytes differ at " << at.join(u',').toStdString();
    }

    QByteArray original;
};
