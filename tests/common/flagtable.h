#pragma once
// The table check of the named tests that state headers give their
// one-letter flags.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace testenv {

// One named test: the flag it reads, the test, and the exact letters it
// accepts.
struct FlagCase {
    const char *name;
    QString *flag;
    std::function<bool()> test;
    QStringList accepted;
};

// Every named test must accept exactly its letters: each is stored in the
// flag in turn with the other usual letters of the system's flags, the empty
// flag, a word that starts with a letter and a letter with a space.
inline void expectFlagTable(std::initializer_list<FlagCase> cases)
{
    const QStringList tried{QStringLiteral("O"), QStringLiteral("o"), QStringLiteral("N"),
                            QStringLiteral("n"), QStringLiteral("Y"), QStringLiteral("y"),
                            QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("X"),
                            QStringLiteral("x"), QStringLiteral("A"), QStringLiteral("F"),
                            QString(),           QStringLiteral("oui"), QStringLiteral("O ")};
    for (const FlagCase &c : cases) {
        const QString kept = *c.flag;
        for (const QString &letter : tried + c.accepted) {
            SCOPED_TRACE(std::string(c.name) + " with \"" + letter.toStdString() + "\"");
            *c.flag = letter;
            EXPECT_EQ(c.test(), c.accepted.contains(letter));
        }
        *c.flag = kept;
    }
}

} // namespace testenv
