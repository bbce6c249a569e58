#include "platform/ui/realinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <utility>

namespace ui::realinput {

namespace {

// Watches where the last input comes: the release of a click must come to
// the widget aimed at (the first widget a release is delivered to is the
// one under the pointer, or the one holding the mouse; its parents see it
// only after it), the release of the last key to any widget of the program.
class InputWatch : public QObject {
public:
    InputWatch() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    QPointer<QWidget> target;
    bool clicking = false;
    QString what;
    bool onItsWay = false;
    bool pressed = false;
    // The releases still to come: one a key of every chord, one a click.
    int releases = 0;
    QString fault;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool press = clicking && type == QEvent::MouseButtonPress;
        const QEvent::Type last = clicking ? QEvent::MouseButtonRelease : QEvent::KeyRelease;
        auto *widget = onItsWay && (press || type == last) ? qobject_cast<QWidget *>(watched) : nullptr;
        if (!widget || (press && pressed))
            return QObject::eventFilter(watched, event);
        if (press)
            pressed = true;
        else if (--releases <= 0)
            onItsWay = false;
        if (clicking && fault.isEmpty() && (!target || (widget != target && !target->isAncestorOf(widget))))
            fault = QStringLiteral("%1 came to %2 \"%3\" instead")
                        .arg(what, QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        return QObject::eventFilter(watched, event);
    }
};

InputWatch &watch()
{
    static auto *watching = new InputWatch;
    return *watching;
}

// Runs xdotool with the arguments; empty when it ran, else why not.
QString xdotool(const QStringList &arguments)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("real input needs an X display (the platform is %1)")
            .arg(QGuiApplication::platformName());
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("xdotool %1 failed: %2 %3")
            .arg(arguments.join(QLatin1Char(' ')), tool.errorString(),
                 QString::fromLocal8Bit(tool.readAllStandardError()));
    return {};
}

// Sends the input, whose releases are then awaited.
QString send(const QStringList &arguments, QWidget *target, const QString &what, int releases)
{
    InputWatch &watching = watch();
    watching.releases = releases;
    watching.target = target;
    watching.clicking = target != nullptr;
    watching.what = what;
    watching.fault.clear();
    watching.pressed = false;
    watching.onItsWay = true;
    const QString failed = xdotool(arguments);
    if (!failed.isEmpty())
        watching.onItsWay = false;
    return failed;
}

} // namespace

QString click(QWidget *widget, const QString &what)
{
    if (!widget || !widget->isVisible())
        return QStringLiteral("%1 is not shown").arg(what);
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    // The server takes the move before the click: no need to wait for it
    // (xdotool's wait for a move never ends when the pointer is there).
    return send({QStringLiteral("mousemove"), QString::number(centre.x()),
                 QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")},
                widget, QStringLiteral("the click on %1").arg(what), 1);
}

QString keys(const QString &names)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                          QStringLiteral("30")};
    const QStringList chords = names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    arguments += chords;
    return send(arguments, nullptr, QStringLiteral("the keys '%1'").arg(names), int(names.count(u'+') + chords.size()));
}

bool onItsWay()
{
    return watch().onItsWay;
}

QString takeFault()
{
    return std::exchange(watch().fault, QString());
}

QString aim()
{
    return watch().what;
}

} // namespace ui::realinput
