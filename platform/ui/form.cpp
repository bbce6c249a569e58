#include "platform/ui/form.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/events.h"
#include "platform/ui/controls.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/keys.h"
#include "platform/ui/mapping.h"
#include "platform/ui/onscreen.h"
#include "platform/ui/pointer.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDateTime>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>

namespace ui {

namespace {

// Made on first use and never destroyed: forms held in static storage (the
// system's single-instance forms) are destroyed at exit in an order this
// file does not control, and each one's destructor takes itself off the list,
// so the list must outlive every one of them.
std::vector<Form *> &formRegistry()
{
    static auto *forms = new std::vector<Form *>;
    return *forms;
}

// The frame that the window manager gives its windows, learned from the
// windows framed so far: a window not framed yet is fitted with it, so that
// it fits once the frame is added.
QMargins knownFrame;

// The screen's area that windows may take: the window manager's panels are
// left out.
QRect availableArea(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The form's WindowState of maximised, kept by the form itself: Qt drops its
// own maximised state at the first move or resize the program makes.
constexpr char MaximisedProperty[] = "quorelMaximised";

// Set on a box of ours: it comes centred on its owner.
constexpr char CentredProperty[] = "quorelCentred";

bool maximised(const QWidget *form)
{
    return form->property(MaximisedProperty).toBool();
}

// The frame the window manager gave the window: none before it is shown.
QMargins shownFrame(const QWidget *window)
{
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    const QMargins shown(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (!shown.isNull())
        knownFrame = shown;
    return shown;
}

// The frame the window is to have: the one it has, else that of the
// windows framed so far.
QMargins expectedFrame(const QWidget &window)
{
    const QMargins shown = shownFrame(&window);
    const auto *form = qobject_cast<const Form *>(&window);
    if (!shown.isNull() || (form && form->BorderStyle() == vbBSNone)
        || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return shown;
    return knownFrame;
}

// Until when each form just shown is watched: the window manager frames and
// places a window a little after it is shown, and may put its frame over an
// edge of the screen; the form is placed again within that time.
constexpr qint64 SettleMs = 1500;

std::map<const QWidget *, qint64> &settling()
{
    static auto *until = new std::map<const QWidget *, qint64>;
    return *until;
}

// Where the window's frame stands, and the window's frame moved to at: a
// form of ours through its own place, which it keeps while it settles.
QPoint framePlaceOf(const QWidget &window)
{
    const auto *form = qobject_cast<const Form *>(&window);
    return form ? form->framePlace() : window.frameGeometry().topLeft();
}

void moveFrame(QWidget &window, QPoint at)
{
    // Where it is to be and stands already: no place of the program's to hold.
    if (at == framePlaceOf(window) && at == window.frameGeometry().topLeft())
        return;
    if (auto *form = qobject_cast<Form *>(&window))
        form->placeFrame(at);
    else
        window.move(at);
}

// A form shows whole: one larger than the screen's available area, with
// the frame it is to have, is made as large as the area; the program reads
// back the size it has.
void shrinkInside(QWidget &form)
{
    const QRect area = availableArea(&form);
    if (!area.isValid())
        return;
    const QSize room = area.size().shrunkBy(expectedFrame(form));
    if (form.width() > room.width() || form.height() > room.height())
        form.QWidget::resize(form.size().boundedTo(room));
}

// A form shows whole: its frame is moved inside the screen's available area
// where it stands over an edge (its size is already within the area).
void placeInside(QWidget &form)
{
    const QRect area = availableArea(&form);
    if (!area.isValid())
        return;
    const QMargins frame = expectedFrame(form);
    const QSize outer = form.size().grownBy(frame);
    QPoint at = framePlaceOf(form);
    if (maximised(&form))
        at = area.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    moveFrame(form, at);
}

// True when the form's frame stands inside the screen's available area.
bool standsInside(const QWidget &form)
{
    const QRect area = availableArea(&form);
    return !area.isValid() || area.contains(form.frameGeometry());
}

// The form fitted and placed again now that the window manager framed it.
void placeFramed(QWidget &form)
{
    shrinkInside(form);
    placeInside(form);
}

// The form whose Form_Activate ran last: activation by Show and by the
// window system must not run it twice.
Form *lastActivated = nullptr;

// The form the program showed last: the one the user is to answer, whatever
// window the window system activated since.
Form *lastShown = nullptr;

// The window asks to be the active one. A window hidden while it had the
// focus and shown again may still be the window system's focus window,
// which then tells nothing new: the widgets' side is brought to it.
void askFocus(Form &form)
{
    if (form.windowHandle() && QGuiApplication::focusWindow() == form.windowHandle())
        QApplication::setActiveWindow(&form);
    else
        form.activateWindow();
}

int buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int buttonsOf(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= vbLeftButton;
    if (buttons & Qt::RightButton)
        mask |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        mask |= vbMiddleButton;
    return mask;
}

} // namespace

// The form's client area: shows the backing image of the form's surface
// under the controls and takes the mouse events of the form.
class ClientArea : public QWidget {
public:
    explicit ClientArea(Form *form) : QWidget(form), form_(form)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        form_->paint(painter, QPoint(0, 0));
    }
    void mousePressEvent(QMouseEvent *event) override { form_->mouseOnClient(event); }
    void mouseMoveEvent(QMouseEvent *event) override { form_->mouseOnClient(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { form_->mouseOnClient(event); }

private:
    Form *form_;
};

std::vector<Form *> allForms()
{
    return formRegistry();
}

void keepinside(QWidget &window)
{
    placeFramed(window);
    for (const int ms : {50, 250, 1000})
        QTimer::singleShot(ms, &window, [shown = &window] {
            if (shown->isVisible() && !standsInside(*shown))
                placeFramed(*shown);
        });
}

namespace {

// The window a box belongs to: the one given, else the active window, else
// the window the program showed last; none when none of them is shown.
const QWidget *ownerFor(const QWidget &box, const QWidget *given)
{
    const QWidget *candidates[] = {given ? given->window() : nullptr, QApplication::activeWindow(), lastShown};
    for (const QWidget *candidate : candidates) {
        if (candidate && candidate != &box && candidate->isVisible() && !candidate->isMinimized())
            return candidate;
    }
    return nullptr;
}

// The box's frame centred on around, whole inside the screen's area.
void centreIn(QWidget &box, const QRect &around)
{
    const QRect area = availableArea(&box);
    if (!area.isValid())
        return;
    const QSize outer = box.size().grownBy(expectedFrame(box));
    QPoint at = around.center() - QPoint(outer.width() / 2, outer.height() / 2);
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    moveFrame(box, at);
}

// Every dialog of the platform's comes centred on its window and active.
// Qt would centre a dialog on its parent even when that parent is never
// shown (the empty form that owns the print dialog, at the screen's corner),
// and the window manager puts a window with no place of its own in the
// first free corner, which over a maximised page is the screen's top left.
class DialogPlacing : public QObject {
public:
    DialogPlacing() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow()) {
                centreon(*dialog, dialog->parentWidget());
                dialog->activateWindow();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// An access key that two menus of a form's bar share (the French
// "&Fichier" and "A&ffichage"): Qt gives it to each in turn, so that a
// second Alt+F opens the second menu whatever the user did in between. The
// key opens the first of them whenever the bar has none open, as the menus
// of the system's platform do; with one open, Qt goes on to the next.
class SharedAccessKeys : public QObject {
public:
    SharedAccessKeys() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *widget = static_cast<QWidget *>(watched);
        QAction *first = key->modifiers() == Qt::AltModifier ? firstOfShared(widget, key->key()) : nullptr;
        if (!first)
            return QObject::eventFilter(watched, event);
        // Taken from Qt's shortcuts, then opened at the key's press.
        event->accept();
        if (type == QEvent::KeyPress)
            barOf(widget)->setActiveAction(first);
        return true;
    }

private:
    static QMenuBar *barOf(const QWidget *widget)
    {
        const auto *form = qobject_cast<const Form *>(widget->window());
        return form ? form->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    // The first of the bar's menus that the key opens, when more than one
    // does and none is open.
    static QAction *firstOfShared(const QWidget *widget, int key)
    {
        QMenuBar *bar = barOf(widget);
        if (!bar || !bar->isVisible() || bar->activeAction())
            return nullptr;
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
        QAction *first = nullptr;
        int sharing = 0;
        for (QAction *action : bar->actions()) {
            if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == pressed) {
                first = first ? first : action;
                ++sharing;
            }
        }
        return sharing > 1 ? first : nullptr;
    }
};

// Installed once, for the whole run.
void shareaccesskeys()
{
    static SharedAccessKeys *sharing = nullptr;
    if (!sharing && QCoreApplication::instance())
        sharing = new SharedAccessKeys;
}

} // namespace

void centreon(QWidget &box, const QWidget *owner)
{
    const QWidget *on = ownerFor(box, owner);
    centreIn(box, on ? on->frameGeometry() : availableArea(&box));
}

void centreonshow(QWidget &form)
{
    form.setProperty(CentredProperty, true);
}

void placedialogs()
{
    static DialogPlacing *placing = nullptr;
    if (!placing && QCoreApplication::instance())
        placing = new DialogPlacing;
}

void releaseWithApplication(void (*release)())
{
    static auto *added = new std::vector<void (*)()>;
    if (std::find(added->begin(), added->end(), release) != added->end())
        return;
    added->push_back(release);
    qAddPostRoutine(release);
}

Form::Form(const QString &name)
{
    setObjectName(name);
    setWindowTitle(name);
    setAttribute(Qt::WA_QuitOnClose, false);
    client_ = new ClientArea(this);
    changed = [this] { client_->update(); };
    formRegistry().push_back(this);
    placedialogs();
    shareaccesskeys();
    // The form's own moves: the window manager's frame arrives with one.
    installEventFilter(this);
    // The platform's default size of a new form.
    width_ = 4800;
    height_ = 3600;
    applyOuterSize();
}

Form::~Form()
{
    if (modalLoop_)
        modalLoop_->quit();
    if (lastActivated == this)
        lastActivated = nullptr;
    if (lastShown == this)
        lastShown = nullptr;
    auto &forms = formRegistry();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    settling().erase(this);
    for (Control *control : controls_)
        control->form_ = nullptr;
}

void Form::addControl(Control *control)
{
    controls_.push_back(control);
}

void Form::removeControl(Control *control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

Control *Form::control(const QString &name, int index) const
{
    for (Control *control : controls_) {
        if (control->Name().compare(name, Qt::CaseInsensitive) == 0 && control->Index() == index)
            return control;
    }
    return nullptr;
}

Control *Form::ActiveControl() const
{
    return controlOf(focusWidget());
}

Control *Form::controlOf(QObject *widget) const
{
    for (QObject *object = widget; object && object != this; object = object->parent()) {
        for (Control *control : controls_) {
            if (control->widget() == object)
                return control;
        }
    }
    return nullptr;
}

// --- lifecycle ----------------------------------------------------------------

void Form::Load()
{
    if (loaded_)
        return;
    if (!designCaptured_) {
        for (Control *control : controls_)
            control->captureDesign();
        designCaptured_ = true;
    }
    loaded_ = true;
    for (Control *control : controls_)
        control->loadStateChanged();
    dispatchEvent([this] { Form_Load(); });
    for (Control *control : controls_)
        control->formShowing();
}

bool Form::Unload()
{
    return unloadWith(vbFormCode);
}

bool Form::unloadWith(int unloadMode)
{
    if (!loaded_ || unloading_)
        return true;
    int cancel = 0;
    dispatchEvent([&] { Form_QueryUnload(cancel, unloadMode); });
    if (cancel)
        return false;
    dispatchEvent([&] { Form_Unload(cancel); });
    if (cancel)
        return false;
    finishUnload();
    return true;
}

void Form::finishUnload()
{
    unloading_ = true;
    unmap();
    loaded_ = false;
    for (auto &reset : unloadResets_)
        reset();
    restoreControls();
    setPicture(gdi::Picture());
    Cls();
    unloading_ = false;
}

namespace {

// A menu of the bar itself lays the form out again when it takes back its
// visibility; the items of the menus that open from it do not.
bool laysOutForm(const Control *control)
{
    const auto *menu = dynamic_cast<const Menu *>(control);
    return menu && !menu->parentMenu();
}

} // namespace

// The controls take back their design state in the order they were made.
// Each menu of the bar doing so would measure every item of the bar again
// (two trees of 16 in the main window): the form is laid out once instead,
// after the last of them, where the last of those layouts fell, so that a
// toolbar restored after it still keeps its design place as before.
void Form::restoreControls()
{
    std::size_t held = 0;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (laysOutForm(controls_[i]))
            held = i + 1;
    }
    const auto restore = [](Control *control) {
        control->restoreDesign();
        control->loadStateChanged();
    };
    {
        const LayoutHold hold(*this);
        for (std::size_t i = 0; i < held && i < controls_.size(); ++i)
            restore(controls_[i]);
    }
    for (std::size_t i = held; i < controls_.size(); ++i)
        restore(controls_[i]);
}

void Form::Show(int modal, QWidget *owner)
{
    if (!loaded_) {
        Load();
        // A Form_Load that unloads its own form: "Object was unloaded".
        if (!loaded_)
            runtime::raise(runtime::err::ObjectUnloaded);
    }
    const bool wasVisible = isVisible();
    if (modal && wasVisible)
        runtime::raise(runtime::err::FormAlreadyShown);
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    // A Form_Load that showed its own form shows it before its load ended.
    if (!wasVisible) {
        for (Control *control : controls_)
            control->formShowing();
    }
    // A maximised form takes the area the screen has now.
    if (maximised(this))
        applyOuterSize();
    shrinkInside(*this);
    // A box of ours belongs to the window it comes over, given or not.
    const QWidget *belongs = property(CentredProperty).toBool() ? ownerFor(*this, owner) : owner;
    if (!wasVisible && property(CentredProperty).toBool())
        centreon(*this, owner);
    placeInside(*this);
    // The window manager places a window it maps where it likes, maybe late:
    // a form the program placed keeps that place while it settles (one it
    // never placed is left where the window manager puts it).
    if (!wasVisible && testAttribute(Qt::WA_Moved))
        placeFrame(framePlace());
    // The window it belongs to is known to the window manager before the
    // window maps: it keeps the window over that one and gives it the
    // activation the window asks for (a window of no one's, shown over the
    // active one, is refused it).
    if (belongs && belongs->window()->windowHandle()) {
        if (!windowHandle())
            create();
        windowHandle()->setTransientParent(belongs->window()->windowHandle());
    }
    if (!wasVisible)
        mapping::awaitReleased(*this);
    QWidget::setVisible(true);
    // The window manager may frame the window without moving it: it is
    // looked at again a little later.
    if (!wasVisible) {
        settling()[this] = QDateTime::currentMSecsSinceEpoch() + SettleMs;
        // Under a heavy load the window manager frames the window late.
        for (const int ms : {50, 250, 1000, 2500})
            QTimer::singleShot(ms, this, [this] {
                if (isVisible())
                    mapping::recountFrame(*this);
            });
        for (const int ms : {50, 250, 1000})
            QTimer::singleShot(ms, this, [this] {
                // A maximised window too: shown again after it was hidden,
                // the window manager may leave its frame over the top edge.
                if (isVisible() && !standsInside(*this))
                    placeFramed(*this);
                // The window system may give the focus back to the window
                // it had before (the window a hidden page leaves it to, a
                // menu that had the keyboard when the window was mapped):
                // the window shown last, which the user is to answer, asks
                // for it again.
                if (isVisible() && lastShown == this && !isActiveWindow())
                    askFocus(*this);
            });
    }
    lastShown = this;
    // The offscreen platform has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    askFocus(*this);
    if (!wasVisible)
        exposeSurfaces();
    if (lastActivated != this) {
        lastActivated = this;
        dispatchEvent([this] { Form_Activate(); });
    }
    if (!modal)
        return;
    if (!isVisible())
        return;
    if (!Script::instance().modalShowing(Name(), Caption())) {
        Hide();
        return;
    }
    QEventLoop loop;
    runtime::UserWait wait;
    QEventLoop *outer = modalLoop_;
    runtime::UserWait *outerWait = modalWait_;
    modalLoop_ = &loop;
    modalWait_ = &wait;
    loop.exec();
    modalLoop_ = outer;
    modalWait_ = outerWait;
    if (!isVisible())
        setWindowModality(Qt::NonModal);
}

void Form::Hide()
{
    unmap();
}

// The program's hiding of a window, by Hide or Unload: a window shown just
// before (a page hidden and shown again at once, the main window reloaded in
// another language) is first left to the window manager to take in hand.
void Form::unmap()
{
    if (isVisible())
        mapping::awaitManaged(*this);
    QWidget::setVisible(false);
}

void Form::setVisible(bool on)
{
    if (on)
        Show(vbModeless);
    else
        Hide();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A window the program hides gives back the pixels of its backing store,
    // an image of the window's size that Qt keeps until the window is
    // destroyed: a store of another size than the window's is painted whole
    // at the window's next show, as a hidden window's is anyway. (A window
    // the system minimised keeps them.)
    if (!event->spontaneous() && isWindow()) {
        if (QBackingStore *store = backingStore())
            store->resize(QSize(0, 0));
    }
    // A minimised window is hidden by the window system, not by the program:
    // a modal show goes on waiting.
    if (!event->spontaneous() && modalLoop_) {
        // The program goes on once the loop returns: until then a script
        // must not take the windows for what the program shows next.
        modalWait_->end();
        modalLoop_->quit();
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    if (unloading_ || !loaded_ || unloadWith(vbFormControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The window system gave the activation to a window that the window
    // the program is waiting on blocks (the page or main window under a
    // question, on a hide or a click): the waiting window takes it back,
    // whenever that comes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && lastShown && lastShown != this
        && lastShown->isVisible() && lastShown->isModalShown())
        askFocus(*lastShown);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_
        && lastActivated != this) {
        lastActivated = this;
        dispatchEvent([this] { Form_Activate(); });
    }
}

// --- geometry -----------------------------------------------------------------

double Form::Left() const { return pixelsToTwipsX(framePlace().x()); }
double Form::Top() const { return pixelsToTwipsY(framePlace().y()); }

bool Form::placeHeld() const
{
    return QDateTime::currentMSecsSinceEpoch() < askedUntil_;
}

QPoint Form::framePlace() const
{
    return placeHeld() ? asked_ : frameGeometry().topLeft();
}

void Form::placeFrame(QPoint at)
{
    asked_ = at;
    askedUntil_ = QDateTime::currentMSecsSinceEpoch() + SettleMs;
    if (at != frameGeometry().topLeft())
        move(at);
}

// The window manager placed the window, or told of a place it had before
// the program's last move: while the program's place is held, the form
// goes back to it. Until the frame is counted, the frame's place Qt
// reports is the window's own and tells nothing.
void Form::keepPlace()
{
    if (!isVisible() || !placeHeld() || maximised(this) || shownFrame(this) != expectedFrame(*this))
        return;
    if (frameGeometry().topLeft() != asked_)
        move(asked_);
}

double Form::Width() const
{
    const_cast<Form *>(this)->syncSizeFromWindow();
    return width_;
}

double Form::Height() const
{
    const_cast<Form *>(this)->syncSizeFromWindow();
    return height_;
}

void Form::setLeft(double twips)
{
    placeFrame(QPoint(twipsToPixelsX(twips), framePlace().y()));
}

void Form::setTop(double twips)
{
    placeFrame(QPoint(framePlace().x(), twipsToPixelsY(twips)));
}

void Form::setWidth(double twips)
{
    if (twips < 0)
        runtime::raise(runtime::err::InvalidPropertyValue);
    width_ = twips;
    applyOuterSize();
}

void Form::setHeight(double twips)
{
    if (twips < 0)
        runtime::raise(runtime::err::InvalidPropertyValue);
    height_ = twips;
    applyOuterSize();
}

void Form::Move(double left, double top)
{
    placeFrame(QPoint(twipsToPixelsX(left), twipsToPixelsY(top)));
}

void Form::Move(double left, double top, double width, double height)
{
    Move(left, top);
    width_ = width;
    height_ = height;
    applyOuterSize();
}

double Form::innerWidth() const { return pixelsToTwipsX(client_->width()); }
double Form::innerHeight() const { return pixelsToTwipsY(client_->height()); }

double Form::frameWidth() const
{
    const QMargins frame = expectedFrame(*this);
    return pixelsToTwipsX(frame.left() + frame.right());
}

double Form::frameHeight() const
{
    const QMargins frame = expectedFrame(*this);
    return pixelsToTwipsY(frame.top() + frame.bottom());
}

// The twips given are kept as set, so that reading a size back gives the value
// written; the window itself takes whole pixels. A maximised form takes the
// screen's whole available area, its frame included, whatever size is asked:
// it reads back the size it has. A size the user made by dragging the border
// replaces them.
void Form::applyOuterSize()
{
    const QMargins shown = shownFrame(this);
    QSize client(twipsToPixelsX(width_) - shown.left() - shown.right(),
                 twipsToPixelsY(height_) - shown.top() - shown.bottom());
    const QRect area = availableArea(this);
    const bool whole = maximised(this) && area.isValid();
    if (whole)
        client = area.size().shrunkBy(expectedFrame(*this));
    QWidget::resize(std::max(0, client.width()), std::max(0, client.height()));
    // The window system is told again, so that it keeps the window maximised.
    if (whole && !(windowState() & Qt::WindowMaximized))
        QWidget::setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::syncSizeFromWindow()
{
    const QRect outer = frameGeometry();
    if (outer.width() != twipsToPixelsX(width_))
        width_ = pixelsToTwipsX(outer.width());
    if (outer.height() != twipsToPixelsY(height_))
        height_ = pixelsToTwipsY(outer.height());
}

Form::LayoutHold::~LayoutHold()
{
    if (--form_.layoutHolds_ == 0 && form_.layoutDue_) {
        form_.layoutDue_ = false;
        form_.relayout();
    }
}

void Form::relayout()
{
    if (layoutHolds_ > 0) {
        layoutDue_ = true;
        return;
    }
    int top = 0;
    if (menuBar_) {
        bool anyVisible = false;
        for (QAction *action : menuBar_->actions())
            anyVisible = anyVisible || action->isVisible();
        menuBar_->setVisible(anyVisible);
        if (anyVisible) {
            top = menuBar_->sizeHint().height();
            menuBar_->setGeometry(0, 0, width(), top);
        }
    }
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
    gdi::Surface::resize(client_->width(), client_->height());
    // A toolbar stands at the top of the client area, as wide as it.
    for (Control *control : controls_) {
        if (control->kind() == Kind::Toolbar) {
            control->setLeft(0);
            control->setTop(0);
            control->setWidth(innerWidth());
        }
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
    if (loaded_) {
        dispatchEvent([this] { Form_Resize(); });
        if (!AutoRedraw() && isVisible())
            firePaint();
    }
}

QMenuBar *Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        relayout();
    }
    return menuBar_;
}

// --- properties ---------------------------------------------------------------

void Form::setBorderStyle(int style)
{
    borderStyle_ = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case vbBSNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case vbFixedSingle:
    case vbFixedDialog:
    case vbFixedToolWindow:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (style == vbFixedSingle)
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    default:
        flags |= Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        break;
    }
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        QWidget::setVisible(true);
}

int Form::WindowState() const
{
    if (maximised(this))
        return vbMaximized;
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return vbMinimized;
    if (state & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state)
{
    setProperty(MaximisedProperty, state == vbMaximized);
    switch (state) {
    case vbMinimized: QWidget::setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: QWidget::setWindowState(Qt::WindowMaximized); break;
    default: QWidget::setWindowState(Qt::WindowNoState); break;
    }
    // The sizes read back at once are those of the new state.
    applyOuterSize();
}

void Form::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    if (pointer == vbDefault)
        unsetCursor();
    else
        setCursor(cursorFor(pointer));
}

void Form::setIcon(const gdi::Picture &icon)
{
    setWindowIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon.image())));
}

void Form::setBackColor(long color)
{
    gdi::Surface::setBackColor(color);
    client_->update();
}

void Form::Refresh()
{
    client_->repaint();
    if (!AutoRedraw() && loaded_)
        firePaint();
}

// A window shown again has lost what was drawn on its surfaces unless
// AutoRedraw kept it; the Paint events let the program draw it again.
void Form::exposeSurfaces()
{
    if (exposed())
        firePaint();
    for (Control *control : controls_) {
        auto *box = dynamic_cast<PictureBox *>(control);
        if (box && box->Visible() && box->exposed())
            box->firePaint();
    }
}

void Form::firePaint()
{
    dispatchEvent([this] { Form_Paint(); });
}

void Form::addUnloadReset(std::function<void()> reset)
{
    unloadResets_.push_back(std::move(reset));
}

// --- mouse --------------------------------------------------------------------

void Form::mouseOnClient(QMouseEvent *event)
{
    const QPointF at = fromPixels(event->position());
    const int shift = shiftOf(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        dispatchEvent([&] { Form_MouseDown(buttonOf(event->button()), shift, at.x(), at.y()); });
        break;
    case QEvent::MouseMove:
        dispatchEvent([&] { Form_MouseMove(buttonsOf(event->buttons()), shift, at.x(), at.y()); });
        break;
    case QEvent::MouseButtonRelease:
        dispatchEvent([&] { Form_MouseUp(buttonOf(event->button()), shift, at.x(), at.y()); });
        if (client_->rect().contains(event->position().toPoint()))
            dispatchEvent([this] { Form_Click(); });
        break;
    default:
        break;
    }
}

// --- keys ---------------------------------------------------------------------

void Form::watchKeys(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager frames a window after it is shown: a form placed
    // without its frame is fitted and placed again once the frame is known.
    if (watched == this) {
        const QEvent::Type type = event->type();
        const bool placing = type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate;
        // The window manager activates a window it has framed.
        if (type == QEvent::WindowActivate)
            mapping::recountFrame(*this);
        // A maximised window the window manager framed whole is left as it
        // is; one it left over an edge is placed as any other.
        if (placing && isVisible() && QDateTime::currentMSecsSinceEpoch() < settling()[this]
            && !standsInside(*this))
            placeFramed(*this);
        else if (type == QEvent::Move)
            keepPlace();
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!replayingKey_) {
            Control *target = controlOf(watched);
            if (target && handleKey(static_cast<QKeyEvent *>(event), target, watched))
                return true;
        }
        break;
    case QEvent::FocusIn:
        if (Control *target = controlOf(watched); target && target->widget() == watched)
            fire(target->GotFocus);
        break;
    case QEvent::FocusOut:
        if (Control *target = controlOf(watched); target && target->widget() == watched)
            fire(target->LostFocus);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event, nullptr, this))
        QWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent *event)
{
    if (!handleKey(event, nullptr, this))
        QWidget::keyReleaseEvent(event);
}

namespace {

bool isMultiLineText(Control *control)
{
    if (!control)
        return false;
    if (control->kind() == Kind::RichTextBox)
        return true;
    auto *text = dynamic_cast<TextBox *>(control);
    return text && text->MultiLine();
}

// The enabled, visible button of the form whose Default (or Cancel) is on.
CommandButton *specialButton(const std::vector<Control *> &controls, bool cancel)
{
    for (Control *control : controls) {
        auto *button = dynamic_cast<CommandButton *>(control);
        if (button && (cancel ? button->Cancel() : button->Default()) && button->Visible()
            && button->Enabled())
            return button;
    }
    return nullptr;
}

} // namespace

bool Form::handleKey(QKeyEvent *event, Control *target, QObject *receiver)
{
    const bool press = event->type() == QEvent::KeyPress;
    const int shift = shiftOf(event->modifiers());
    int keyCode = keyCodeOf(event->key());

    // Enter and Escape belong to the Default and Cancel buttons, except in a
    // multi-line text, where Enter starts a new line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if ((enter && !isMultiLineText(target)) || escape) {
        if (CommandButton *button = specialButton(controls_, escape)) {
            if (press && !event->isAutoRepeat())
                button->click();
            return true;
        }
    }

    if (keyCode != 0) {
        const KeyEvent *own = target ? (press ? &target->KeyDown : &target->KeyUp) : nullptr;
        if (keyPreview_ || !target) {
            dispatchEvent([&] {
                if (press)
                    Form_KeyDown(keyCode, shift);
                else
                    Form_KeyUp(keyCode, shift);
            });
            if (keyCode == 0)
                return true;
        }
        if (own) {
            fire(*own, keyCode, shift);
            if (keyCode == 0)
                return true;
        }
    }
    if (!press || event->text().isEmpty())
        return false;

    const QChar typed = event->text().at(0);
    int keyAscii = runtime::cp1252::encodeChar(typed);
    const int original = keyAscii;
    if (keyPreview_ || !target) {
        dispatchEvent([&] { Form_KeyPress(keyAscii); });
        if (keyAscii == 0)
            return true;
    }
    if (target) {
        fire(target->KeyPress, keyAscii);
        if (keyAscii == 0)
            return true;
    }
    if (keyAscii == original)
        return false;
    // A handler that changed KeyAscii types another character in its place.
    const QString replaced(runtime::cp1252::decodeByte((unsigned char)keyAscii));
    QKeyEvent substitute(QEvent::KeyPress, 0, event->modifiers(), replaced);
    replayingKey_ = true;
    QCoreApplication::sendEvent(receiver, &substitute);
    replayingKey_ = false;
    return true;
}

} // namespace ui
