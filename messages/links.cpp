#include "messages/links.h"

#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <cmath>

namespace messages {

void fitf3(ui::Form &form)
{
    if (links.fitf3)
        links.fitf3(form);
}

void mapf3ctls(ui::Form &form)
{
    if (links.mapf3ctls)
        links.mapf3ctls(form);
}

void f3visible(int code, bool visible)
{
    if (links.f3visible)
        links.f3visible(code, visible);
}

std::int16_t &f3v2(int slot)
{
    // Without the layout engine the variant is kept here.
    static std::int16_t own[2] = {0, 0};
    if (links.f3v2)
        return links.f3v2(slot);
    return own[slot == 0 ? 0 : 1];
}

int scrwidth()
{
    if (links.scrwidth)
        return links.scrwidth();
    return int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
}

int scrheight()
{
    if (links.scrheight)
        return links.scrheight();
    return int(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
}

QString &modword()
{
    static QString own;
    if (links.modword)
        return links.modword();
    return own;
}

int ncurves()
{
    return links.ncurves ? links.ncurves() : 0;
}

} // namespace messages
