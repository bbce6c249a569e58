// A form: a top-level window that is also a drawing surface (Print, Line,
// Cls on the form draw on its client area). Every form of the system derives
// from it, names itself as the system names it (`Feuille2`), holds its
// controls as members and overrides the event handlers it has.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"

#include <QWidget>

namespace runtime {
class UserWait;
}

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace ui {

// Show's style argument.
enum FormShow { vbModeless = 0, vbModal = 1 };

// Why a form is being closed: the unloadMode of Form_QueryUnload.
enum UnloadModes {
    vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3,
    vbFormMDIForm = 4, vbFormOwner = 5
};

enum WindowStates { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// BorderStyle values.
enum FormBorderStyles {
    vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3,
    vbFixedToolWindow = 4, vbSizableToolWindow = 5
};

class Form : public QWidget, public gdi::Surface {
    Q_OBJECT
public:
    explicit Form(const QString &name);
    ~Form() override;

    QString Name() const { return objectName(); }
    // Instance number of a form created more than once (an extra plot window
    // n is found by scripts as `Feuille1(n)`); -1 for a single form.
    int instanceIndex() const { return instanceIndex_; }
    void setInstanceIndex(int index) { instanceIndex_ = index; }

    // --- lifecycle ------------------------------------------------------------
    bool Loaded() const { return loaded_; }
    // Loads the form without showing it: Form_Load runs. Nothing when loaded.
    void Load();
    // Unloads the form as the program's Unload statement does (unload mode
    // vbFormCode). Returns false when Form_QueryUnload or Form_Unload refused.
    bool Unload();
    // The same with another close reason (vbAppWindows when the session
    // ends, ...).
    bool unloadWith(int unloadMode);
    // Loads the form when needed and shows it. A modal show returns when the
    // form is hidden or unloaded; a modal show of a form already shown
    // modeless raises error 400.
    void Show(int modal = vbModeless, QWidget *owner = nullptr);
    void Hide();
    // True while the form is shown modally.
    bool isModalShown() const { return modalLoop_ != nullptr; }

    // --- properties -------------------------------------------------------------
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    // The outer rectangle in twips, on the screen.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // Where the form's frame stands, in pixels: for a while after the
    // program placed it (or showed it), the place the program gave it, which
    // the window manager's late placements and reports do not change (the
    // form is sent back there); after that, where the window stands.
    QPoint framePlace() const;
    // The one way the program moves the form: the frame to at, held there.
    void placeFrame(QPoint at);
    // The client area (under the menu bar) in twips, whatever the ScaleMode.
    double innerWidth() const;
    double innerHeight() const;
    // The window manager's frame round the form, its two sides together, in
    // twips: the frame it has, else the one the windows framed so far had;
    // none where nothing frames windows.
    double frameWidth() const;
    double frameHeight() const;

    bool Visible() const { return isVisible(); }
    void setVisible(bool on) override;
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool on) { QWidget::setEnabled(on); }
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int WindowState() const;
    void setWindowState(int state);
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    void setIcon(const gdi::Picture &icon);
    // The form's colour: the drawing surface's back colour, under the controls.
    void setBackColor(long color) override;
    // Repaints from the backing image; with AutoRedraw off Form_Paint runs, as
    // a repaint of the platform does.
    void Refresh();

    // The controls in the order they were created, control-array elements
    // included; ActiveControl is the one that has the focus.
    const std::vector<Control *> &Controls() const { return controls_; }
    Control *control(const QString &name, int index = -1) const;
    Control *ActiveControl() const;

    // The window's menu bar; top-level menus go there. Created on first use.
    QMenuBar *menuBar();
    // The widget that the controls placed on the form itself are children of.
    QWidget *clientArea() const { return client_; }
    // Places the menu bar and the client area again, after a menu was shown
    // or hidden. While a LayoutHold of the form lives it is only noted, and
    // done once as the last hold ends.
    void relayout();
    // Holds the form's layout over a run of changes to its menu bar (the bar's
    // items made, or shown and hidden by language), each of which would
    // otherwise measure every item of the bar again.
    class LayoutHold {
    public:
        explicit LayoutHold(Form &form) : form_(form) { ++form_.layoutHolds_; }
        ~LayoutHold();
        LayoutHold(const LayoutHold &) = delete;
        LayoutHold &operator=(const LayoutHold &) = delete;

    private:
        Form &form_;
    };
    // Runs when the form is unloaded, after its controls took back their
    // design state (a control array drops the elements loaded at run time).
    void addUnloadReset(std::function<void()> reset);

protected:
    // --- events the system's forms override --------------------------------
    virtual void Form_Load() {}
    virtual void Form_Unload(int &cancel) { (void)cancel; }
    virtual void Form_QueryUnload(int &cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_KeyDown(int &keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyPress(int &keyAscii) { (void)keyAscii; }
    virtual void Form_KeyUp(int &keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_MouseDown(int button, int shift, double x, double y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_MouseMove(int button, int shift, double x, double y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_MouseUp(int button, int shift, double x, double y) { (void)button; (void)shift; (void)x; (void)y; }
    virtual void Form_Click() {}

    // Qt's side.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Control;
    friend class ClientArea;
    friend class Script;
    void addControl(Control *control);
    void removeControl(Control *control);
    void watchKeys(QWidget *widget);
    Control *controlOf(QObject *widget) const;
    // The platform's key handling: Default and Cancel buttons, KeyPreview,
    // then the control's own events. True when the key was swallowed.
    bool handleKey(QKeyEvent *event, Control *target, QObject *receiver);
    void applyOuterSize();
    void syncSizeFromWindow();
    void firePaint();
    void exposeSurfaces();
    void mouseOnClient(QMouseEvent *event);
    void finishUnload();
    void unmap();
    void restoreControls();
    bool placeHeld() const;
    void keepPlace();

    QString tag_;
    int instanceIndex_ = -1;
    bool loaded_ = false;
    bool designCaptured_ = false;
    bool unloading_ = false;
    bool keyPreview_ = false;
    bool replayingKey_ = false;
    int borderStyle_ = vbSizable;
    int mousePointer_ = 0;
    double width_ = 0, height_ = 0;
    // The frame's place the program gave and until when it is held.
    QPoint asked_;
    qint64 askedUntil_ = 0;
    QEventLoop *modalLoop_ = nullptr;
    // The modal loop's mark as a wait for the user, told when it must end.
    runtime::UserWait *modalWait_ = nullptr;
    QWidget *client_ = nullptr;
    QMenuBar *menuBar_ = nullptr;
    int layoutHolds_ = 0;
    bool layoutDue_ = false;
    std::vector<Control *> controls_;
    std::vector<std::function<void()>> unloadResets_;
};

// The forms alive now (loaded or not), in the order they were created.
std::vector<Form *> allForms();

// Has release run as the application object goes down, while widgets can
// still be deleted: a form kept for the whole run in a static holder would
// otherwise be deleted after the application, which Qt does not allow. A
// release given again is not added twice.
void releaseWithApplication(void (*release)());

// The one instance of a form kept for the whole run: made on first use and
// released with the application, or earlier by release (the next use then
// makes a fresh one).
template <class F>
class ApplicationForm {
public:
    static F &get()
    {
        if (!held()) {
            held() = std::make_unique<F>();
            releaseWithApplication(release);
        }
        return *held();
    }
    static void release() { held().reset(); }
    static bool made() { return held() != nullptr; }

private:
    static std::unique_ptr<F> &held()
    {
        static std::unique_ptr<F> form;
        return form;
    }
};

} // namespace ui
