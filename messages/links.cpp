// The defaults of the message windows' hooks that keep a value of their own
// or do real work while the subsystem that provides the hook is not there.
#include "messages/links.h"

#include "platform/files/filenum.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <cmath>

namespace messages::plain {

namespace {

// The values the defaults keep while no subsystem provides them.
struct Own {
    std::int16_t f3v2[2] = {0, 0};
    QString modword;
    QString dlgresult[9];
    std::int16_t filtererr = 0;
};

Own &own()
{
    static Own values;
    return values;
}

} // namespace

void reset()
{
    own() = {};
}

std::int16_t &f3v2(int slot)
{
    return own().f3v2[slot == 0 ? 0 : 1];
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
    return own().modword;
}

void closeallfiles()
{
    files::Reset();
}

QString &dlgresult(int item)
{
    return own().dlgresult[item >= 0 && item < 9 ? item : 0];
}

std::int16_t &filtererr()
{
    return own().filtererr;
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
