// The provider commands' files and texts: the two layouts of the ".uid"
// record, saveparm over files of either layout, the currency list parser
// and the currency pair of an answer.
#include "tests/webservices/fixture.h"

#include "dataset/dates.h"
#include "dataset/filetable.h"
#include "dataset/state.h"
#include "platform/files/filenum.h"
#include "webservices/parmrecord.h"
#include "webservices/provider.h"
#include "webservices/soarecord.h"

#include <QFileInfo>

using webservices::pv;

namespace {

// The expected position of one field in the record. Offsets count from 0, and each field starts
// where the one before ends: user at 0 with 50 bytes, so password at 50.
struct Place {
    const char *name;
    int offset;
    int width;
};

// Fills each field with its own letter, encodes the record once and cuts the bytes at the expected
// places. A field that overlaps another or sits one byte off shows a foreign letter.
template <class Rec> void expectLayout(const webservices::ParmField<Rec> *fields, int count, const std::vector<Place> &places)
{
    // Checked first because the loops index places by k. A failed ASSERT leaves this helper only,
    // and the calling test goes on.
    ASSERT_EQ(count, int(places.size()));
    Rec rec;
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(places[std::size_t(k)].name);
        EXPECT_STREQ(fields[k].name, places[std::size_t(k)].name);
        EXPECT_EQ(fields[k].offset, places[std::size_t(k)].offset);
        EXPECT_EQ(fields[k].width, places[std::size_t(k)].width);
        // The value has the full width of its field, so padding cannot hide a wrong width. In the
        // quote layout k = 3 gives 30 times 'd' for the symbol.
        rec.*fields[k].member = QByteArray(fields[k].width, char('a' + k));
    }
    const QByteArray bytes = encode(rec);
    // Both layouts end at the same byte: datefmt starts at 127 and takes 25, which makes 152.
    ASSERT_EQ(bytes.size(), webservices::ParmRecordLength);
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(places[std::size_t(k)].name);
        EXPECT_EQ(bytes.mid(places[std::size_t(k)].offset, places[std::size_t(k)].width),
                  QByteArray(places[std::size_t(k)].width, char('a' + k)));
    }
}

// Pads with spaces but does not cut: a text longer than the width stays whole and would shift each
// field after it, so the texts given here must fit.
QByteArray padded(const char *text, int width)
{
    return QByteArray(text).leftJustified(width, ' ');
}

// A record as an older program wrote it: the password in clear.
QByteArray rateFixture()
{
    // The widths add up to the record length: 50 + 20 + 2 + 15 + 15 + 25 + 25 = 152.
    return padded("bob", 50) + padded("clear!", 20) + "DV" + padded("USD", 15) + padded("EUR", 15) + padded("2;3", 25)
           + padded("4", 25);
}

QByteArray quoteFixture()
{
    // The password is 20 zero bytes, which stands for no password in the file. The 30 bytes of the
    // symbol cover the place of the two 15-byte codes in the other layout.
    return padded("carol", 50) + QByteArray(20, '\0') + "SY" + padded("IBM", 30) + padded("1;5", 25) + padded("6", 25);
}

} // namespace

// The layouts share user, password and tag up to byte 72, and xyfields and datefmt from byte 102.
// Only the 30 bytes between them are divided differently, which lets a file of one layout be
// rewritten as the other.
TEST(ParmRecord, BothLayoutsPutEveryFieldAtItsPlace)
{
    int count = 0;
    const auto *quote = webservices::quotefields(count);
    expectLayout(quote, count,
                 {{"user", 0, 50}, {"password", 50, 20}, {"tag", 70, 2}, {"symbol", 72, 30}, {"xyfields", 102, 25},
                  {"datefmt", 127, 25}});
    const auto *rate = webservices::ratefields(count);
    expectLayout(rate, count,
                 {{"user", 0, 50}, {"password", 50, 20}, {"tag", 70, 2}, {"fromcur", 72, 15}, {"tocur", 87, 15},
                  {"xyfields", 102, 25}, {"datefmt", 127, 25}});
}

TEST(ParmRecord, AHandWrittenRecordReadsBackInEitherLayout)
{
    const QByteArray bytes = rateFixture();
    ASSERT_EQ(bytes.size(), 152);
    const webservices::rateparmrec rate = webservices::decoderate(bytes);
    // fieldtext gives the text without its padding. The tag below is compared as raw bytes, since
    // its two letters fill the field.
    EXPECT_EQ(webservices::fieldtext(rate.user), QStringLiteral("bob"));
    EXPECT_EQ(webservices::fieldtext(rate.password), QStringLiteral("clear!"));
    EXPECT_EQ(rate.tag, QByteArray("DV"));
    EXPECT_EQ(webservices::fieldtext(rate.fromcur), QStringLiteral("USD"));
    EXPECT_EQ(webservices::fieldtext(rate.tocur), QStringLiteral("EUR"));
    EXPECT_EQ(webservices::fieldtext(rate.xyfields), QStringLiteral("2;3"));
    EXPECT_EQ(webservices::fieldtext(rate.datefmt), QStringLiteral("4"));
    // Decoding and encoding must give the same bytes back, so the decoded fields have to keep
    // their padding.
    EXPECT_EQ(webservices::encode(rate), bytes);
    // The quote layout sees the two codes as one symbol field.
    const webservices::quoteparmrec quote = webservices::decodequote(bytes);
    // The bytes carry the tag "DV", yet decodequote takes them: the caller chooses the layout, not
    // the tag.
    EXPECT_EQ(quote.symbol, padded("USD", 15) + padded("EUR", 15));
    EXPECT_EQ(webservices::encode(quote), bytes);
    // A file without a record reads as zero bytes.
    EXPECT_EQ(webservices::encode(webservices::decodequote(QByteArray())), QByteArray(152, '\0'));
}

// Tests of saveparm and of the record read before it. They work through the globals pv,
// dataset::choice and dataset::dates, with the passwords in a map that stands in for the system's
// store.
class SaveParm : public WebServiceTest {
protected:
    void SetUp() override
    {
        WebServiceTest::SetUp();
        pv = {};
        dataset::dates = {};
        // The store works on the fixture's own map, so a test can plant a password in kept before
        // a read and look there after a save.
        secrets::setstore(std::make_unique<FakeStore>(kept));
        shell::shell.modword = QStringLiteral("soaphard");
    }
    // The file with those bytes, read as a command reads it.
    void readfile(const QString &file, const QByteArray &bytes, int layout)
    {
        writeAll(file, bytes);
        dataset::choice.soapparmfile = file;
        const int number = files::FreeFile();
        // The file is opened with the record length of 152, and the number it got is what
        // readparmrecord reads from. Layout 1 is the quote record, 2 the cross-rate record.
        dataset::openfile(0, file, number, QStringLiteral("r"), 152, 0);
        webservices::readparmrecord(number, layout);
    }
    // The store's key is built from the absolute path, so each parameter file has a password of
    // its own.
    QString key(const QString &file) const { return QStringLiteral("uid:") + QFileInfo(file).absoluteFilePath(); }
    std::map<QString, QString> kept;
};

// Modes 1 and 2 write the quote layout, 3 and 4 the cross-rate layout. The odd modes replace the
// identification and keep the curve settings; the even ones do the reverse. The tag changes to
// that of the mode in each case.
TEST_F(SaveParm, EachModeWritesItsLayoutOverAFileOfTheOther)
{
    struct Row {
        const char *name;
        int mode;
        QByteArray before;
        QByteArray after;
    };
    // In the mode 2 row user "bob" and the codes stay, the tag goes from "DV" to "SY", and datefmt
    // from "4" to the chosen "3". The mode 1 row keeps datefmt "4" although "3" is chosen, because
    // it saves the identification only.
    const Row rows[] = {
        {"quote identification over a cross-rate record", 1, rateFixture(),
         padded("alice", 50) + QByteArray(20, '\0') + "SY" + padded("MSFT", 30) + padded("2;3", 25) + padded("4", 25)},
        {"quote curve settings over a cross-rate record", 2, rateFixture(),
         padded("bob", 50) + QByteArray(20, '\0') + "SY" + padded("USD", 15) + padded("EUR", 15) + padded("2;3", 25)
             + padded("3", 25)},
        {"cross-rate identification over a quote record", 3, quoteFixture(),
         padded("alice", 50) + QByteArray(20, '\0') + "DV" + padded("GBP", 15) + padded("JPY", 15) + padded("1;5", 25)
             + padded("6", 25)},
        {"cross-rate curve settings over a quote record", 4, quoteFixture(),
         padded("carol", 50) + QByteArray(20, '\0') + "DV" + padded("IBM", 30) + padded("1;5", 25) + padded("3", 25)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::instance().reset();
        // The map and pv outlive a row, so both are emptied; otherwise a password saved by one row
        // could pass for the result of the next.
        kept.clear();
        pv = {};
        pv.newuser = QStringLiteral("alice");
        pv.newpassword = QStringLiteral("pw-1");
        pv.newsymbol = QStringLiteral("MSFT");
        pv.reqfrom = QStringLiteral("GBP");
        pv.reqto = QStringLiteral("JPY");
        dataset::dates.datefmtchosen = QStringLiteral("3");
        const QString file = path(QStringLiteral("mode%1.uid").arg(r.mode));
        // The record is read in the layout of the mode about to be saved, not in the layout that
        // wrote it.
        readfile(file, r.before, r.mode <= 2 ? 1 : 2);
        answer(QStringLiteral("box yes"));
        webservices::saveparm(r.mode);
        expectScriptClean();
        ASSERT_FALSE(boxTexts().isEmpty());
        // Each kind of identification has a question of its own, while the two curve modes share
        // 1242.
        const int question = r.mode == 1 ? 1241 : r.mode == 3 ? 1245 : 1242;
        EXPECT_EQ(boxTexts().front(), msg(1240) + QLatin1Char(' ') + msg(question));
        EXPECT_EQ(readAll(file), r.after);
        // Mode 4 expects no password: its file holds zero bytes there, so nothing is moved, and
        // the typed "pw-1" belongs to the identification modes.
        const bool identification = r.mode == 1 || r.mode == 3;
        // The clear password of the older file moves to the store.
        const QString password = identification ? QStringLiteral("pw-1") : r.mode == 2 ? QStringLiteral("clear!") : QString();
        EXPECT_EQ(kept.count(key(file)) ? kept[key(file)] : QString(), password);
        EXPECT_FALSE(cancelled());
    }
}

// The first call must take the typed values over even when the answer is No. The second finds
// newuser and newpassword empty and must not let them replace what was kept.
TEST_F(SaveParm, NoWritesNothingButALaterYesWritesTheKeptValues)
{
    const QString file = path(QStringLiteral("later.uid"));
    readfile(file, quoteFixture(), 1);
    pv.newuser = QStringLiteral("alice");
    pv.newpassword = QStringLiteral("pw-2");
    answer(QStringLiteral("box no"));
    webservices::saveparm(1);
    EXPECT_EQ(readAll(file), quoteFixture());
    EXPECT_TRUE(kept.empty());
    pv.newuser.clear();
    pv.newpassword.clear();
    answer(QStringLiteral("box yes"));
    webservices::saveparm(1);
    expectScriptClean();
    EXPECT_EQ(readAll(file).left(50), padded("alice", 50));
    EXPECT_EQ(kept[key(file)], QStringLiteral("pw-2"));
    EXPECT_FALSE(readAll(file).contains("pw-2"));
}

// Mode 3 with no file chosen. A cancelled dialog leads to a second question; No there ends the
// save without marking the command as cancelled, so the caller can go on.
TEST_F(SaveParm, WithoutAChosenFileTheDialogAsksAndACancelWritesNothing)
{
    pv.newuser = QStringLiteral("alice");
    pv.newpassword = QStringLiteral("pw-3");
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box no"));  // not chosen again
    webservices::saveparm(3);
    expectScriptClean();
    EXPECT_TRUE(dataset::choice.soapparmfile.isEmpty());
    EXPECT_TRUE(kept.empty());
    EXPECT_FALSE(cancelled());

    const QString file = path(QStringLiteral("chosen.uid"));
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("dialog ") + file);
    webservices::saveparm(3);
    expectScriptClean();
    const QByteArray bytes = readAll(file);
    ASSERT_EQ(bytes.size(), 152);
    EXPECT_EQ(bytes.left(50), padded("alice", 50));
    EXPECT_EQ(bytes.mid(50, 20), QByteArray(20, '\0'));
    EXPECT_EQ(bytes.mid(70, 2), QByteArray("DV"));
    // The password goes to the store under the name just chosen in the dialog, and the 20 bytes in
    // the file stay zero.
    EXPECT_EQ(kept[key(file)], QStringLiteral("pw-3"));
}

// Three sources in turn: a store entry for a file without a password, a clear password in the
// file, and neither. The last gives an empty password.
TEST_F(SaveParm, APasswordIsReadFromTheStoreOrInClearFromAnOlderFile)
{
    const QString file = path(QStringLiteral("stored.uid"));
    kept[key(file)] = QStringLiteral("from-store");
    readfile(file, quoteFixture(), 1);
    EXPECT_EQ(pv.quotepassword, QStringLiteral("from-store"));
    readfile(path(QStringLiteral("old.uid")), rateFixture(), 2);
    EXPECT_EQ(pv.ratepassword, QStringLiteral("clear!"));
    // Once read, the clear password must be gone from the record buffer too, or a later write of
    // that buffer would put it back into a file.
    EXPECT_EQ(dataset::ds.rateparmbuf.mid(50, 20), QByteArray(20, '\0'));
    secrets::setstore(nullptr);
    readfile(path(QStringLiteral("nostore.uid")), quoteFixture(), 1);
    EXPECT_TRUE(pv.quotepassword.isEmpty());
}

class CurrencyList : public WebServiceTest {
protected:
    void SetUp() override
    {
        WebServiceTest::SetUp();
        pv = {};
    }
    // Collects the filled slots from 1 upwards and stops at the first empty one, so entries behind
    // a gap would not be listed. The bound is tested before the slot is read.
    static QStringList filed(const webservices::CurrencyTable &table)
    {
        QStringList entries;
        for (int k = 1; k <= webservices::LastCurrencySlot && !table[k].isEmpty(); ++k)
            entries << table[k];
        return entries;
    }
};

// A code is three capitals followed by a fourth, as in "USDX"; the fourth stays in the entry's
// text. An entry runs up to the next code and is withdrawn if it contains "please use".
TEST_F(CurrencyList, EntriesAreFiledByKindAndTheLastCodeIsFiledToo)
{
    struct Row {
        const char *name;
        QString text;
        int result;
        QStringList inuse;
        QStringList withdrawn;
    };
    // In "USDAMERICAN" the code USD takes A and M as its text, and the search resumes at E, where
    // ERI followed by C makes the next code. In the last row "EUR;" files nothing, as no fourth
    // capital follows.
    const Row rows[] = {
        {"empty", QString(), 0, {}, {}},
        {"no code", QStringLiteral("Us dollar, EUr euro"), 0, {}, {}},
        {"one code", QStringLiteral("USDA US dollar"), 1, {QStringLiteral(" #USD# A US dollar")}, {}},
        {"three codes", QStringLiteral("USDX dollar EURX euro GBPX pound"), 1,
         {QStringLiteral(" #USD# X dollar "), QStringLiteral(" #EUR# X euro "), QStringLiteral(" #GBP# X pound")}, {}},
        {"capitals after a code", QStringLiteral("USDAMERICAN dollar"), 1,
         {QStringLiteral(" #USD# AM"), QStringLiteral(" #ERI# CAN dollar")}, {}},
        {"please use in any case", QStringLiteral("DEMX mark, PleAse USE EUR; EURX euro"), 1,
         {QStringLiteral(" #EUR# X euro")}, {QStringLiteral(" #DEM# X mark, PleAse USE EUR; ")}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // splitcurlist does not empty the tables, so entries of the row before would otherwise be
        // counted here.
        pv = {};
        EXPECT_EQ(webservices::splitcurlist(r.text), r.result);
        EXPECT_EQ(filed(pv.curinuse), r.inuse);
        EXPECT_EQ(filed(pv.curwithdrawn), r.withdrawn);
        EXPECT_TRUE(pv.curinuse[0].isEmpty());
    }
}

// The second parse fills slot 1 only. Slots 2 and 3 keep EUR and GBP from the first, so whoever
// needs a fresh list must clear pv before parsing.
TEST_F(CurrencyList, AShorterSecondParseKeepsTheHigherSlots)
{
    ASSERT_EQ(webservices::splitcurlist(QStringLiteral("USDX a EURX b GBPX c")), 1);
    ASSERT_EQ(webservices::splitcurlist(QStringLiteral("CHFX franc")), 1);
    EXPECT_EQ(filed(pv.curinuse),
              (QStringList{QStringLiteral(" #CHF# X franc"), QStringLiteral(" #EUR# X b "), QStringLiteral(" #GBP# X c")}));
}

TEST_F(CurrencyList, A176thEntryOrATooLongTextEndsTheParseWithTheFailureBox)
{
    // 176 pieces of 7 characters make 1232, far below the length limit, so the full table alone
    // ends this parse.
    QString many;
    for (int k = 0; k < 176; ++k)
        many += QStringLiteral("ABCX a ");
    struct Row {
        const char *name;
        QString text;
        const char *answer;
        int filed;
    };
    // The 175 entries filed before the overflow remain, while the overlong text, one character
    // above 32767, is refused before anything is filed.
    const Row rows[] = {
        {"176 entries in use, Yes", many, "yes", 175},
        {"176 entries in use, No", many, "no", 175},
        {"a text over 32767 characters", QString(32768, QLatin1Char('a')), "no", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        pv = {};
        messages::ops = {};
        ui::Script::instance().reset();
        answer(QStringLiteral("box ") + QLatin1String(r.answer));
        EXPECT_EQ(webservices::splitcurlist(r.text), 0);
        expectScriptClean();
        ASSERT_EQ(boxTexts().size(), 1);
        EXPECT_TRUE(boxTexts().front().endsWith(QStringLiteral(" ; ") + msg(101)));
        EXPECT_EQ(filed(pv.curinuse).size(), r.filed);
        // Both answers make the parse return 0; only No also cancels the command.
        EXPECT_EQ(cancelled(), QLatin1String(r.answer) == QLatin1String("no"));
    }
}

// The keywords must be in lower case and in the order from, to. The codes come back in capitals,
// and on failure both strings keep what they held, which "OLD" and "PAIR" make visible.
TEST(ParseCur, TheCodesFollowTheLowerCaseKeywords)
{
    struct Row {
        const char *answer;
        int result;
        const char *from;
        const char *to;
    };
    // The third row succeeds with two empty codes: a result of 1 means that the keywords were
    // found, not that the codes are usable.
    const Row rows[] = {
        {"from usd to eur", 1, "USD", "EUR"},
        {"  from  gbp   to   jpy ", 1, "GBP", "JPY"},
        {"from     to     ", 1, "", ""},
        {"FROM USD TO EUR", 0, "OLD", "PAIR"},
        {"to eur from usd", 0, "OLD", "PAIR"},
        {"from usd", 0, "OLD", "PAIR"},
        {"usd eur", 0, "OLD", "PAIR"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.answer);
        QString from = QStringLiteral("OLD");
        QString to = QStringLiteral("PAIR");
        EXPECT_EQ(webservices::parsecur(QString::fromLatin1(r.answer), from, to), r.result);
        EXPECT_EQ(from, QString::fromLatin1(r.from));
        EXPECT_EQ(to, QString::fromLatin1(r.to));
    }
}

TEST_F(CurrencyList, AListFileOfThreeLinesIsReadAsOneText)
{
    const QString file = path(QStringLiteral("xcurrencies.lst"));
    writeAll(file, "USDX dollar\r\nEURX euro\nGBPX pound\r\n");
    // Line ends of both kinds are dropped with nothing put in their place, so "dollar" and "EURX"
    // touch. The parser still finds the code, as it looks for capitals and not for spaces.
    EXPECT_EQ(webservices::readcurlist(file), QStringLiteral("USDX dollarEURX euroGBPX pound"));
    writeAll(file, QByteArray());
    EXPECT_EQ(webservices::readcurlist(file), QString());
}
