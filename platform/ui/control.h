// The base of every control: its kind (the type test the system's code makes),
// its name (also the Qt objectName, so scripts and tests find it), its form and
// container, and the members every visible control shares. Positions and
// sizes are twips; colours are 32-bit RGB values with red in the low byte.
//
// Events of controls are std::function members named as the platform names
// them (`Click`, `Change`, `KeyPress`); the form assigns them in its
// constructor, e.g. `commande1.Click = [this] { commande1_Click(); };`. An
// empty member is an event the form does not handle. Every event runs through
// ui::fire, so nothing it throws crosses Qt's event delivery.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QString>

#include <functional>


namespace ui {

class Form;

enum class Kind {
    CommandButton, TextBox, Label, PictureBox, Image, Frame, CheckBox, OptionButton,
    ListBox, ComboBox, DriveListBox, DirListBox, FileListBox, Menu, Timer,
    HScrollBar, Slider, RichTextBox, Toolbar, ImageList, CommonDialog,
    // Controls a higher layer builds on this base (a grid, a data control).
    Other
};

// Button and shift masks of mouse and key events.
enum MouseButtons { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftMasks { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Alignment values of labels and text boxes.
enum Alignments { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

using ClickEvent = std::function<void()>;
using KeyEvent = std::function<void(int &keyCode, int shift)>;
using KeyPressEvent = std::function<void(int &keyAscii)>;
using MouseEvent = std::function<void(int button, int shift, double x, double y)>;

class Control {
public:
    // container: the frame or picture box the control is placed in, nullptr
    // for the form itself.
    Control(Form *form, Kind kind, const QString &name, Control *container = nullptr);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Kind kind() const { return kind_; }
    QString Name() const { return name_; }
    Form *Parent() const { return form_; }
    // The element's index in its control array, -1 for a plain control.
    int Index() const { return index_; }
    Control *Container() const { return container_; }
    void setContainer(Control *container);

    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Geometry in twips, relative to the container. A control without a
    // size (timer, image list, common dialog) raises error 438 for Width
    // and Height; a menu item raises it for all four.
    virtual double Left() const;
    virtual double Top() const;
    virtual double Width() const;
    virtual double Height() const;
    virtual void setLeft(double twips);
    virtual void setTop(double twips);
    virtual void setWidth(double twips);
    virtual void setHeight(double twips);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    virtual bool Visible() const { return visible_; }
    virtual void setVisible(bool on);
    virtual bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool on);
    // The place among the controls of the same container: 0 in front of
    // them, 1 behind them.
    void ZOrder(int position = 0);

    virtual long BackColor() const;
    virtual void setBackColor(long color);
    virtual long ForeColor() const;
    virtual void setForeColor(long color);

    virtual QString FontName() const;
    virtual void setFontName(const QString &name);
    virtual double FontSize() const;
    virtual void setFontSize(double points);
    virtual bool FontBold() const;
    virtual void setFontBold(bool on);
    virtual bool FontItalic() const;
    virtual void setFontItalic(bool on);
    virtual bool FontUnderline() const;
    virtual void setFontUnderline(bool on);
    // The name, size and weight in one change: each change lays out the
    // widget's text again, a multi-line box's even while hidden, in a font
    // loaded for it, so three changes load two fonts that no control keeps.
    virtual void setFontFace(const QString &name, double points, bool bold);

    QString ToolTipText() const;
    void setToolTipText(const QString &text);
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    void SetFocus();

    // The widget that shows the control, nullptr for one without a window.
    QWidget *widget() const { return widget_; }
    // The widget that controls placed inside this one become children of.
    virtual QWidget *childArea() const { return widget_; }

    // The click a person makes on the control, as the script driver and the
    // widget deliver it: a button clicks, a check box toggles, a menu item
    // runs. Controls without a click do nothing.
    virtual void click() {}

    // Key and focus events of a control that can take the focus; the form's
    // key handling fires them after its own when KeyPreview is on. Setting
    // keyCode or keyAscii to 0 swallows the key.
    KeyEvent KeyDown;
    KeyPressEvent KeyPress;
    KeyEvent KeyUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    // Derived constructors create their widget and hand it over here: it
    // gets the control's name and is placed in its container.
    void attach(QWidget *widget);
    // Widgetless controls (timer, image list, common dialog) still have a
    // position; a menu item has none.
    void setGeometryless(bool hasPosition) { hasPosition_ = hasPosition; hasSize_ = false; }

    // The state the control has in its form's design, taken when the form is
    // first loaded and given back when it is unloaded, since an unloaded
    // form's controls lose what the program did to them.
    virtual void captureDesign();
    virtual void restoreDesign();
    // Called after the widget was placed again in pixels (a picture box
    // resizes its backing image here), and after the form was loaded or
    // unloaded (a timer only runs on a loaded form).
    virtual void geometryChanged() {}
    virtual void loadStateChanged() {}
    // Called once the form's Form_Load has run and as the form is shown: what
    // an unload left for the widget to show (an image's picture taken back)
    // is shown by then, unless the program gave it something else first.
    virtual void formShowing() {}

private:
    friend class Form;
    template <class T> friend class ControlArray;
    void place();

    Form *form_;
    Kind kind_;
    QString name_;
    Control *container_;
    QPointer<QWidget> widget_;
    int index_ = -1;
    QString tag_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool hasPosition_ = true;
    bool hasSize_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    int mousePointer_ = 0;

    struct Design {
        QString tag;
        double left = 0, top = 0, width = 0, height = 0;
        bool visible = true, enabled = true;
    };
    Design design_;
};

} // namespace ui
