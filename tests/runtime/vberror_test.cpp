// The runtime's error texts follow the language the program gives it, read
// at each error: English without one, French while it answers French.
#include "platform/runtime/vberror.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

// The language the runtime asks, French while `french` is true; the runtime
// is given no language again when the test ends.
class ErrorTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFrenchErrors([this] { return french; });
    }
    void TearDown() override { setFrenchErrors({}); }
    bool french = false;
};

TEST_F(ErrorTexts, EachErrorHasItsTextInTheLanguageAskedAtTheError)
{
    const struct {
        int number;
        const char *english;
        const char *french;
    } rows[] = {
        {err::SubscriptOutOfRange, "Subscript out of range", "L'indice n'appartient pas à la sélection"},
        {err::BadFileNameOrNumber, "Bad file name or number", "Nom ou numéro de fichier incorrect"},
        {err::TypeMismatch, "Type mismatch", "Incompatibilité de type"},
        {err::DivisionByZero, "Division by zero", "Division par zéro"},
        {err::PathNotFound, "Path not found", "Chemin d'accès introuvable"},
        {err::InputPastEnd, "Input past end of file", "L'entrée dépasse la fin de fichier"},
        {458, "Variable uses an Automation type that is not supported", "Une variable utilise un type Automation non géré"},
        {12345, "Application-defined or object-defined error", "Erreur définie par l'application ou par l'objet"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.number);
        french = false;
        EXPECT_EQ(errorDescription(row.number), QString::fromUtf8(row.english));
        EXPECT_EQ(vberror(row.number).description(), QString::fromUtf8(row.english));
        french = true;
        EXPECT_EQ(errorDescription(row.number), QString::fromUtf8(row.french));
        EXPECT_EQ(vberror(row.number).description(), QString::fromUtf8(row.french));
    }
}

TEST_F(ErrorTexts, EveryKnownErrorHasAFrenchTextOfItsOwn)
{
    // Every number the runtime describes in English has a French text that
    // differs from it.
    int described = 0;
    for (int number = 1; number <= 32767; ++number) {
        french = false;
        const QString english = errorDescription(number);
        if (english == errorDescription(12345))
            continue;
        ++described;
        french = true;
        const QString translated = errorDescription(number);
        EXPECT_FALSE(translated.isEmpty()) << number;
        EXPECT_NE(translated, english) << number;
    }
    EXPECT_GT(described, 60);
}

TEST_F(ErrorTexts, NoTextNamesAnotherProduct)
{
    // The texts speak of this program's own run, in either language, and
    // name no other product.
    for (const bool inFrench : {false, true}) {
        french = inFrench;
        for (int number = 1; number <= 32767; ++number) {
            const QString text = errorDescription(number);
            EXPECT_FALSE(text.contains(QStringLiteral("Basic"), Qt::CaseSensitive))
                << number << (inFrench ? " fr: " : " en: ") << text.toStdString();
        }
    }
}

TEST_F(ErrorTexts, WithoutALanguageTheTextsAreEnglish)
{
    french = true;
    setFrenchErrors({});
    EXPECT_EQ(errorDescription(err::Overflow), QStringLiteral("Overflow"));
}

} // namespace
