#include "platform/ui/mapping.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QMoveEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef QUOREL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#endif

namespace ui::mapping {

namespace {

// How long the program waits for the window manager at most: under a heavy
// load it takes a few hundred milliseconds; a manager that never answers
// leaves the window as Qt would.
constexpr int LongestWaitMs = 2000;

#ifdef QUOREL_HAVE_XCB

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A reply of the X client library, which the caller frees.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atomNamed(xcb_connection_t *c, const char *name, xcb_atom_t &kept)
{
    if (kept == XCB_ATOM_NONE) {
        const auto reply = own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr));
        if (reply)
            kept = reply->atom;
    }
    return kept;
}

// The window's state as the window manager keeps it in WM_STATE (ICCCM
// 4.1.3.1): withdrawn when the property is absent, as before it manages the
// window and after it let go of it.
enum class Managed { Withdrawn, Normal, Iconic };

// What the server says of the window: mapped or not, a child of the root
// window or of a frame, where its inside stands on the root window and its
// size, how the window manager holds it, and the frame it says it put
// around it (_NET_FRAME_EXTENTS).
struct ServerView {
    bool viewable = false;
    bool onRoot = true;
    QRect inside;
    Managed managed = Managed::Withdrawn;
    std::optional<QMargins> frame;
};

std::optional<ServerView> ask(const QWidget &window)
{
    xcb_connection_t *c = connection();
    const auto id = xcb_window_t(window.internalWinId());
    if (!c || !id)
        return std::nullopt;
    static xcb_atom_t wmState = XCB_ATOM_NONE, frameExtents = XCB_ATOM_NONE;
    const auto attributesAsked = xcb_get_window_attributes(c, id);
    const auto treeAsked = xcb_query_tree(c, id);
    const auto geometryAsked = xcb_get_geometry(c, id);
    const auto stateAsked = xcb_get_property(c, 0, id, atomNamed(c, "WM_STATE", wmState), XCB_ATOM_ANY, 0, 1);
    const auto frameAsked
        = xcb_get_property(c, 0, id, atomNamed(c, "_NET_FRAME_EXTENTS", frameExtents), XCB_ATOM_CARDINAL, 0, 4);
    const auto attributes = own(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    const auto geometry = own(xcb_get_geometry_reply(c, geometryAsked, nullptr));
    const auto tree = own(xcb_query_tree_reply(c, treeAsked, nullptr));
    const auto state = own(xcb_get_property_reply(c, stateAsked, nullptr));
    const auto frame = own(xcb_get_property_reply(c, frameAsked, nullptr));
    if (!attributes || !geometry)
        return std::nullopt;
    ServerView view;
    view.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    view.onRoot = !tree || tree->parent == tree->root;
    const auto at = own(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr));
    view.inside = QRect(at ? at->dst_x : 0, at ? at->dst_y : 0, geometry->width, geometry->height);
    if (state && xcb_get_property_value_length(state.get()) >= 4) {
        const auto value = *static_cast<const quint32 *>(xcb_get_property_value(state.get()));
        view.managed = value == 1 ? Managed::Normal : value == 3 ? Managed::Iconic : Managed::Withdrawn;
    }
    if (frame && frame->format == 32 && xcb_get_property_value_length(frame.get()) >= 16) {
        // left, right, top, bottom
        const auto *sides = static_cast<const quint32 *>(xcb_get_property_value(frame.get()));
        view.frame = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }
    return view;
}

// Where Qt has the window's inside on the screen, in the server's pixels.
QPoint insideAt(const QWidget &window)
{
    return window.mapToGlobal(QPoint(0, 0)) * window.devicePixelRatioF();
}

// The frame Qt counts around the window: as its platform window counts it,
// and as the widget keeps it (what its frame geometry is read from).
QMargins platformFrame(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() * window.devicePixelRatioF() : QMargins();
}

QMargins widgetFrame(const QWidget &window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    return frame * window.devicePixelRatioF();
}

// Tells Qt that the window was configured where and as large as it stands:
// its platform window counts the frame again at the next asking.
void sendConfigured(xcb_connection_t *c, const QWidget &window, const QRect &inside)
{
    xcb_configure_notify_event_t notice{};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = xcb_window_t(window.internalWinId());
    notice.window = notice.event;
    notice.above_sibling = XCB_NONE;
    notice.x = int16_t(inside.x());
    notice.y = int16_t(inside.y());
    notice.width = uint16_t(inside.width());
    notice.height = uint16_t(inside.height());
    xcb_send_event(c, 0, notice.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&notice));
    xcb_flush(c);
}

// Asks the server until done says the window is where it is to be, or the
// longest wait passed. The window manager is a process of its own: it goes
// on while the program waits, with no event of the program's run between.
template <typename Done>
void awaitServer(const QWidget &window, Done done)
{
    const QDeadlineTimer deadline(LongestWaitMs);
    for (std::optional<ServerView> view = ask(window); view && !done(*view) && !deadline.hasExpired();
         view = ask(window))
        QThread::msleep(2);
}

#endif

} // namespace

bool placed(const QWidget &window)
{
#ifdef QUOREL_HAVE_XCB
    const std::optional<ServerView> view = ask(window);
    if (!view)
        return true;
    return view->viewable && view->inside.topLeft() == insideAt(window)
        && (!view->frame || *view->frame == widgetFrame(window));
#else
    Q_UNUSED(window);
    return true;
#endif
}

void recountFrame(QWidget &window)
{
#ifdef QUOREL_HAVE_XCB
    const std::optional<ServerView> view = ask(window);
    if (!view || !view->viewable || !view->frame || *view->frame == widgetFrame(window))
        return;
    // Qt counts the frame in two steps: its platform window after each
    // notice that the window was configured, and the widget from that one
    // after each move. A window the manager framed where it stood gets
    // neither. The platform window is sent the notice (of the place and
    // size the window has, in root coordinates, as a manager's own are),
    // and looked at again once it has come; the widget is told of a move
    // to where it stands.
    if (*view->frame != platformFrame(window)) {
        sendConfigured(connection(), window, view->inside);
        QTimer::singleShot(20, &window, [shown = &window] {
            if (shown->isVisible())
                recountFrame(*shown);
        });
        return;
    }
    if (QWindow *handle = window.windowHandle()) {
        QMoveEvent moved(handle->position(), handle->position());
        QCoreApplication::sendEvent(handle, &moved);
    }
#else
    Q_UNUSED(window);
#endif
}

void awaitManaged(const QWidget &window)
{
#ifdef QUOREL_HAVE_XCB
    // Mapped by the manager, or made an icon by it: in its hands either way.
    awaitServer(window, [](const ServerView &view) { return view.viewable || view.managed == Managed::Iconic; });
#else
    Q_UNUSED(window);
#endif
}

void awaitReleased(const QWidget &window)
{
#ifdef QUOREL_HAVE_XCB
    // The manager says it let go (WM_STATE withdrawn) before it takes the
    // window out of its frame: mapped in between, inside the frame it is
    // about to drop, the window comes onto the screen with no frame.
    awaitServer(window, [](const ServerView &view) {
        return !view.viewable && view.managed == Managed::Withdrawn && view.onRoot;
    });
#else
    Q_UNUSED(window);
#endif
}

} // namespace ui::mapping
