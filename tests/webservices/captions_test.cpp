// The web services' form shows every caption whole, in English and in
// French, on the screen the test runs on: 1024 x 768 here, 800 x 600 and
// 1280 x 1024 in CTest's runs of the same test on those screens. Its picture
// is kept in the folder "captions" of the build. No caption stands on
// another, as a frame's caption would on a frame placed inside it.
#include "tests/common/captionrun.h"
#include "tests/webservices/fixture.h"

using captionfit::Language;

class WebServiceCaptions : public WebServiceTest {};

TEST_F(WebServiceCaptions, EveryCaptionOfTheParameterFormShowsWhole)
{
    for (const Language &language : captionfit::languages) {
        SCOPED_TRACE(language.name);
        shell::shell.langletter = QString::fromLatin1(language.letter);
        shell::forms = {};
        captionfit::useTestScreen();
        webservices::Feuille12 &f = loaded();
        captionfit::expectWholeCaptions(f, language);
        const QStringList overlaps = captionfit::overlappingTexts(f);
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f.Command8.Caption(), *language.letter == 'F' ? QStringLiteral("Fichier soa") : QStringLiteral("Soa file"));
        f.Unload();
    }
}
