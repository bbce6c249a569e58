// The standard controls, with the members and events the system's forms use.
// Each takes its form, its name and, when it sits in a frame or picture box,
// that container; the form then sets its design properties in its
// constructor (`Texte2.Move(1560, 840, 7750, 375);`).
#pragma once

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"
#include "platform/ui/lists.h"
#include "platform/ui/toolbar.h"

#include <QFont>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTimer;

namespace ui {

class Form;

// A control with a caption: the caption is a design property, kept when the
// form is designed and put back from there when the form is unloaded.
class CaptionedControl : public Control {
public:
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;

protected:
    using Control::Control;
    void captureDesign() override;
    void restoreDesign() override;

private:
    QString designCaption_;
};

// A control with a text kept as a design property, as the caption is above.
class TextedControl : public Control {
public:
    virtual QString Text() const = 0;
    virtual void setText(const QString &text) = 0;

protected:
    using Control::Control;
    void captureDesign() override;
    void restoreDesign() override;

private:
    QString designText_;
};

class CommandButton : public CaptionedControl {
public:
    CommandButton(Form *form, const QString &name, Control *container = nullptr);
    QString Caption() const override;
    void setCaption(const QString &caption) override;
    // Enter on the form clicks the Default button, Escape the Cancel button.
    bool Default() const { return default_; }
    void setDefault(bool on) { default_ = on; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    // Setting Value to true clicks the button.
    void setValue(bool on);
    void click() override;
    ClickEvent Click;
    MouseEvent MouseDown, MouseUp;

private:
    bool default_ = false;
    bool cancel_ = false;
};

class TextBox : public TextedControl {
public:
    TextBox(Form *form, const QString &name, Control *container = nullptr);
    QString Text() const override;
    // Raises Change when the text differs.
    void setText(const QString &text) override;
    // SelStart counts from 0; SelLength in characters.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);
    // A design property: set it before the form is loaded. Multi-line text
    // ends its lines with CR LF, as the platform does.
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString &ch);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // The font the box draws its text in: its own, or a smaller copy of it
    // when its text is wider (one line) or taller (multi-line) than the box.
    QFont drawnFont() const;
    // True when the whole text shows without scrolling the box.
    bool showsWhole() const;
    std::function<void()> Change;
    ClickEvent Click;

private:
    void build();
    bool multiLine_ = false;
    bool locked_ = false;
    int maxLength_ = 0;
    int alignment_ = 0;
    QString passwordChar_;
};

class Label : public CaptionedControl {
public:
    Label(Form *form, const QString &name, Control *container = nullptr);
    QString Caption() const override;
    void setCaption(const QString &caption) override;
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // AutoSize fits the label to its caption.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool WordWrap() const;
    void setWordWrap(bool on);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    void click() override;
    ClickEvent Click;

private:
    void fitToCaption();
    int alignment_ = 0;
    bool autoSize_ = false;
    int backStyle_ = 1;
};

// How the text printed on a picture box is drawn on a form drawn in
// proportion (setPartScale in platform/ui/scaling.h).
enum class PrintedText {
    // At the form's factor, as the controls' texts are: the box's font is
    // still set and read in the program's own points.
    WithForm,
    // At the size the program gives the text itself: a plot's fonts, which
    // the user chooses and the plot fits to its picture and its paper.
    AsGiven,
};

// A picture box: a control that is a drawing surface (Print, Line, Circle,
// Cls, PaintPicture, AutoRedraw, Picture, Scale...). Mouse events give the
// position in the surface's scale.
class PictureBox : public Control, public gdi::Surface {
public:
    PictureBox(Form *form, const QString &name, Control *container = nullptr,
               PrintedText printed = PrintedText::WithForm);
    ~PictureBox() override;
    PrintedText printedText() const { return printed_; }

    void setVisible(bool on) override;
    long BackColor() const override { return gdi::Surface::BackColor(); }
    void setBackColor(long color) override;
    long ForeColor() const override { return gdi::Surface::ForeColor(); }
    void setForeColor(long color) override { gdi::Surface::setForeColor(color); }
    QString FontName() const override { return gdi::Surface::FontName(); }
    void setFontName(const QString &name) override { gdi::Surface::setFontName(name); }
    double FontSize() const override { return gdi::Surface::FontSize(); }
    void setFontSize(double points) override { gdi::Surface::setFontSize(points); }
    bool FontBold() const override { return gdi::Surface::FontBold(); }
    void setFontBold(bool on) override { gdi::Surface::setFontBold(on); }
    void setFontFace(const QString &name, double points, bool bold) override
    {
        gdi::Surface::setFontName(name);
        gdi::Surface::setFontSize(points);
        gdi::Surface::setFontBold(bold);
    }
    bool FontItalic() const override { return gdi::Surface::FontItalic(); }
    void setFontItalic(bool on) override { gdi::Surface::setFontItalic(on); }
    bool FontUnderline() const override { return gdi::Surface::FontUnderline(); }
    void setFontUnderline(bool on) override { gdi::Surface::setFontUnderline(on); }
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // Loads a picture and, with AutoSize, fits the box to it.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    void setPicture(const gdi::Picture &picture);
    // Repaints from the backing image; with AutoRedraw off Paint runs.
    void Refresh();
    // The part of the backing image the box shows, in its pixels: all of it
    // but for a text page grown taller than the box, which scrolls.
    QRect shown() const;

    void click() override;
    ClickEvent Click;
    ClickEvent DblClick;
    std::function<void()> Paint;
    MouseEvent MouseDown, MouseMove, MouseUp;

    // Delivers a mouse event in pixels of the box, as the widget and the
    // script driver do.
    void mouseAt(int type, int button, int shift, QPointF pixels);
    void firePaint();

protected:
    void geometryChanged() override;

private:
    int borderStyle_ = 1;
    bool autoSize_ = false;
    PrintedText printed_;
};

// An image control: shows a picture, stretched to its size when Stretch is on,
// else sized to the picture.
class Image : public Control {
public:
    Image(Form *form, const QString &name, Control *container = nullptr);
    const gdi::Picture &Picture() const { return picture_; }
    void setPicture(const gdi::Picture &picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    void click() override;
    ClickEvent Click;
    MouseEvent MouseDown, MouseMove, MouseUp;

protected:
    void restoreDesign() override;
    void formShowing() override;

private:
    void show();
    gdi::Picture picture_;
    // The picture the label was last given; the label keeps it, with the
    // copy scaled to its size that it painted last.
    QImage shown_;
    bool stretch_ = false;
    bool showDue_ = false;
};

// A frame: a captioned box that holds other controls.
class Frame : public CaptionedControl {
public:
    Frame(Form *form, const QString &name, Control *container = nullptr);
    QString Caption() const override;
    void setCaption(const QString &caption) override;
};

enum CheckValues { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// The part check boxes and option buttons share: a caption, and a value of
// the control's own type, both kept at design time and restored from there.
template <typename V>
class ValueButton : public CaptionedControl {
public:
    QString Caption() const override;
    void setCaption(const QString &caption) override;
    V Value() const { return value_; }

protected:
    ValueButton(Form *form, Kind kind, const QString &name, Control *container, V initial);
    void captureDesign() override;
    void restoreDesign() override;
    // Shows value_ in the widget.
    virtual void show() = 0;
    V value_;

private:
    V designValue_;
};

// Made once, in controls.cpp, for the two value types.
extern template class ValueButton<int>;
extern template class ValueButton<bool>;

// Setting Value from code raises Click exactly as a click of the user does.
class CheckBox : public ValueButton<int> {
public:
    CheckBox(Form *form, const QString &name, Control *container = nullptr);
    void setValue(int value);
    void click() override;
    ClickEvent Click;
    // The pointer moving over the box, pressed or not (twips of the box).
    MouseEvent MouseMove;

private:
    void show() override;
};

// Option buttons in one container are exclusive: selecting one clears the
// others. Setting Value to true from code raises Click as a user's click does.
class OptionButton : public ValueButton<bool> {
public:
    OptionButton(Form *form, const QString &name, Control *container = nullptr);
    void setValue(bool on);
    void click() override;
    ClickEvent Click;

private:
    void show() override;
};

// A menu item. A top-level item (parent nullptr) goes on the form's menu bar;
// an item that gets items of its own opens a submenu. The caption marks its
// access key with "&"; "-" is a separator.
class Menu : public Control {
public:
    Menu(Form *form, const QString &name, Menu *parent = nullptr);
    ~Menu() override;
    QString Caption() const;
    void setCaption(const QString &caption);
    bool Visible() const override;
    void setVisible(bool on) override;
    bool Enabled() const override;
    void setEnabled(bool on) override;
    bool Checked() const;
    void setChecked(bool on);
    Menu *parentMenu() const { return parent_; }
    // Runs the item as the user's choice of it does (nothing when disabled
    // or when it opens a submenu).
    void click() override;
    ClickEvent Click;
    QAction *action() const { return action_; }
    // The submenu this item opens, for a popup of it.
    QMenu *submenu();

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    Menu *parent_;
    QAction *action_;
    QMenu *submenu_ = nullptr;
    QString designCaption_;
    bool designChecked_ = false;
};

// A timer: raises its Timer event (the member Tick) every Interval milliseconds while Enabled and Interval
// is not 0. Under a script its intervals run a hundred times faster.
class Timer : public Control {
public:
    Timer(Form *form, const QString &name);
    ~Timer() override;
    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool on) override;
    // Milliseconds until the next Timer event, -1 while the timer is stopped.
    int remainingMs() const;
    std::function<void()> Tick;

protected:
    void captureDesign() override;
    void restoreDesign() override;
    void loadStateChanged() override;

private:
    void restart();
    QTimer *timer_;
    int interval_ = 0;
    bool enabled_ = true;
    int designInterval_ = 0;
    bool designEnabled_ = true;
};

// A horizontal scroll bar or slider: Value between Min and Max; a change of
// Value raises Change, a drag raises Scroll.
class ScrollControl : public Control {
public:
    ScrollControl(Form *form, Kind kind, const QString &name, Control *container);
    int Min() const;
    void setMin(int value);
    int Max() const;
    void setMax(int value);
    int Value() const;
    // Error 380 outside Min..Max.
    void setValue(int value);
    int SmallChange() const;
    void setSmallChange(int value);
    int LargeChange() const;
    void setLargeChange(int value);
    std::function<void()> Change;
    std::function<void()> Scroll;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    int designMin_ = 0, designMax_ = 0, designValue_ = 0;
};

class HScrollBar : public ScrollControl {
public:
    HScrollBar(Form *form, const QString &name, Control *container = nullptr);
};

class Slider : public ScrollControl {
public:
    Slider(Form *form, const QString &name, Control *container = nullptr);
};

// A rich text box: text with coloured and bold stretches set through the
// selection (SelStart, SelLength, then SelColor or SelBold).
class RichTextBox : public TextedControl {
public:
    RichTextBox(Form *form, const QString &name, Control *container = nullptr);
    QString Text() const override;
    // Plain text: the colours and weights start over.
    void setText(const QString &text) override;
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);
    long SelColor() const;
    void setSelColor(long color);
    bool SelBold() const;
    void setSelBold(bool on);
    bool Locked() const;
    void setLocked(bool on);
    long BackColor() const override;
    void setBackColor(long color) override;
    // The height in twips, borders included, that the text needs to show
    // whole at the box's present width.
    double TextHeight() const;
    std::function<void()> Change;
};

} // namespace ui
