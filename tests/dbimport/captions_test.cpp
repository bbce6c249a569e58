// The two forms of the import show every caption whole, in English and in
// French, on the screen the test runs on: 1024 x 768 here, 800 x 600 and
// 1280 x 1024 in CTest's runs of the same tests on those screens. Each
// form's picture is kept in the folder "captions" of the build.
#include "tests/common/captionrun.h"
#include "tests/common/scriptfixture.h"
#include "tests/dbimport/fixtures.h"

#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/msgstate.h"
#include "shell/registry.h"

using captionfit::Language;

class ImportCaptions : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        fixtures::resetselection();
        language_ = shell::shell.langletter;
    }
    void TearDown() override
    {
        shell::shell.langletter = language_;
        ScriptTest::TearDown();
    }
    // The form loaded afresh in the language, shown and checked, unloaded.
    static void check(dbimport::DbForm &form, const Language &language)
    {
        shell::shell.langletter = QString::fromLatin1(language.letter);
        shell::forms = {};
        captionfit::useTestScreen();
        captionfit::expectWholeCaptions(form, language);
        EXPECT_EQ(form.precedent.Caption(), *language.letter == 'F' ? QStringLiteral("précédent") : QStringLiteral("previous"));
        for (ui::Control *c : {static_cast<ui::Control *>(&form.cleprim), static_cast<ui::Control *>(&form.Commande2)})
            EXPECT_DOUBLE_EQ(c->FontSize(), 8.25) << c->Name().toStdString();
        form.Unload();
        ASSERT_FALSE(form.Loaded());
    }

private:
    QString language_;
};

TEST_F(ImportCaptions, EveryCaptionOfTheCriteriaFormShowsWhole)
{
    for (const Language &language : captionfit::languages) {
        SCOPED_TRACE(language.name);
        check(dbimport::Feuille4::instance(), language);
    }
}

TEST_F(ImportCaptions, EveryCaptionOfTheBrowserShowsWhole)
{
    for (const Language &language : captionfit::languages) {
        SCOPED_TRACE(language.name);
        check(dbimport::Feuille10::instance(), language);
    }
}
