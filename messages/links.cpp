// The defaults of the message windows' hooks that keep a value of their own
// or do real work while the subsystem that provides the hook is not there.
#include "messages/links.h"

#include "platform/files/filenum.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <cmath>

namespace messages::plain {

std::int16_t &f3v2(int slot)
{
    static std::int16_t own[2] = {0, 0};
    return own[slot == 0 ? 0 : 1];
}

int scrwidth()
{
    return int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
}

int scrheight()
{
    return int(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
}

QString &modword()
{
    static QString own;
    return own;
}

void closeallfiles()
{
    files::Reset();
}

QString &dlgresult(int item)
{
    static QString own[9];
    return own[item >= 0 && item < 9 ? item : 0];
}

std::int16_t &filtererr()
{
    static std::int16_t own = 0;
    return own;
}

void closeabandon(bool)
{
    links.clearconsole();
}

int confirmclose(int, int unloadMode)
{
    return unloadMode == ui::vbFormControlMenu ? 1 : 0;
}

void inifdim(int n)
{
    if (n == 3 && links.f3v2(0) == 1)
        links.f3v2(1) = 1;
}

void colorform(ui::Form &form)
{
    form.setBackColor(0x80C0FF);
}

} // namespace messages::plain
