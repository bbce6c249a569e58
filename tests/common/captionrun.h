#pragma once
// The shared steps of the caption tests of the forms: the languages they run
// in, the working screen taken from the test's screen, and the form shown,
// its picture kept and its cut captions reported.
#include "tests/common/captionfit.h"

#include "platform/ui/screen.h"
#include "shell/state.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace captionfit {

struct Language {
    const char *letter;
    const char *name;
};
inline constexpr Language languages[] = {{"A", "en"}, {"F", "fr"}};

// The screen the forms are laid out for is the screen the test runs on.
inline void useTestScreen()
{
    shell::shell.scrwidth = std::int16_t(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
    shell::shell.scrheight = std::int16_t(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
}

// The fonts of the form's controls, as the program reads them back.
inline QStringList fontsOf(ui::Form &form)
{
    QStringList fonts;
    for (ui::Control *control : form.Controls())
        if (control->widget())
            fonts << QStringLiteral("%1 %2 %3 %4").arg(control->Name(), control->FontName())
                         .arg(control->FontSize()).arg(control->FontBold());
    return fonts;
}

// The form shown, its picture kept, its cut captions reported; the fonts the
// program set stay as it set them.
inline void expectWholeCaptions(ui::Form &form, const Language &language, const std::vector<int> &narrow = {})
{
    const QStringList fonts = fontsOf(form);
    form.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(snap(form, snapPath(form.Name(), QString::fromLatin1(language.name))));
    const QStringList faults = cutCaptions(form, 5.5, narrow);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fontsOf(form), fonts);
}

} // namespace captionfit
