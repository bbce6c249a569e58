// The grid window and the link dialog show every caption whole, in English
// and in French, on the screen the test runs on: 1024 x 768 here, 800 x 600
// and 1280 x 1024 in CTest's runs of the same tests on those screens. Each
// form's picture is kept in the folder "captions" of the build.
#include "tests/common/captionrun.h"
#include "tests/grid/gridfixture.h"
#include "tests/grid/linkfixture.h"

using captionfit::expectWholeCaptions;
using captionfit::Language;
using captionfit::languages;
using captionfit::useTestScreen;

// Column 0 holds the record numbers: its width follows the count of records
// and the grid's font, so that with 1000 records it holds "1000" and no
// title.
class GridCaptions : public GridTest, public testing::WithParamInterface<Language> {};

TEST_P(GridCaptions, EveryCaptionOfTheGridWindowShowsWhole)
{
    const QString kept = shell::shell.langletter;
    shell::shell.langletter = QString::fromLatin1(GetParam().letter);
    useTestScreen();
    openGrid(points(1000));
    expectWholeCaptions(f8(), GetParam(), {0});
    f8().Unload();
    shell::shell.langletter = kept;
}

INSTANTIATE_TEST_SUITE_P(Languages, GridCaptions, testing::ValuesIn(languages),
                         [](const testing::TestParamInfo<Language> &info) { return std::string(info.param.name); });

class LinkCaptions : public LinkTest {};

TEST_F(LinkCaptions, EveryCaptionOfTheLinkDialogShowsWhole)
{
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        shell::shell.langletter = QString::fromLatin1(language.letter);
        shell::forms = {};
        useTestScreen();
        load();
        expectWholeCaptions(f9(), language);
        shell::unloadform(9);
    }
}
