#include "shell/wrappers.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"

namespace shell {

namespace {

QString &title()
{
    static QString text;
    return text;
}

} // namespace

std::int16_t buildswitch(const QString &name)
{
    if (name == QLatin1String("frm") || name == QLatin1String("data"))
        return 1;
    return 0;
}

void packtext(const QString &text)
{
    buffers.packbuf[0] = std::int16_t(text.size());
    for (int i = 1; i <= 255; ++i)
        buffers.packbuf[i] = i <= text.size() ? ascof(text.mid(i - 1, 1)) : 0;
}

QString unpacktext()
{
    QString text;
    for (int i = 1; i <= 255; ++i) {
        const int code = buffers.unpackbuf[i];
        if (code == 0)
            continue;
        if (code < 0 || code > 255)
            runtime::raise(runtime::err::InvalidCall);
        text += runtime::cp1252::decodeByte(static_cast<unsigned char>(code));
    }
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

std::int16_t ascof(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return runtime::cp1252::encodeChar(text.at(0));
}

std::int16_t iszero(std::int16_t value)
{
    return value == 0 ? -1 : 0;
}

std::int16_t isnonzero(std::int16_t value)
{
    return value == 0 ? 0 : 1;
}

std::int16_t isset(std::int16_t value)
{
    return value == -1 || value == 1 ? 1 : 0;
}

QString stdfixtext(const QString &text)
{
    return text;
}

void setmousepointer(std::int16_t shape)
{
    ui::Screen::setMousePointer(shape);
}

QString getcliptext()
{
    return ui::Clipboard::GetText();
}

void setcliptext(const QString &text)
{
    ui::Clipboard::SetText(text);
}

void setapptitle(const QString &text)
{
    title() = text;
}

QString apptitle()
{
    return title();
}

} // namespace shell
