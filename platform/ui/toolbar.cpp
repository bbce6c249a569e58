/*
 * Keeps a list of pictures and a bar of buttons over a QToolBar, each button being a QAction plus
 * the key, tag, place and picture number that are stored beside it. Buttons refer to pictures by
 * number, and one drawing routine turns that number into an icon when a button's picture is set,
 * when the list is replaced or when a redraw is asked for. A click travels from the action's
 * triggered signal through clickButton to the ButtonClick handler.
 */
#include "platform/ui/toolbar.h"

#include "platform/runtime/vberror.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/scaling.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

namespace ui {

namespace {

// The errors of the common controls' collections.
constexpr int IndexOutOfBounds = 35600;
constexpr int ElementNotFound = 35601;

// The cast is unchecked, so this is only for a control whose constructor attached a QToolBar.
QToolBar *barOf(const Control *control)
{
    return static_cast<QToolBar *>(control->widget());
}

} // namespace

// --- ImageList ----------------------------------------------------------------

ImageList::ImageList(Form *form, const QString &name) : Control(form, Kind::ImageList, name, nullptr)
{
    setGeometryless(true);
}

// Adding redraws no toolbar: a button already numbered for this picture stays blank until
// showPictures or setImage runs.
void ImageList::Add(const gdi::Picture &picture, const QString &key)
{
    images_.push_back(Entry{picture, key});
}

const gdi::Picture &ImageList::ListImage(int index) const
{
    if (index < 1 || index > Count())
        runtime::raise(IndexOutOfBounds);
    return images_[index - 1].picture;
}

const gdi::Picture &ImageList::ListImage(const QString &key) const
{
    const int index = indexOfKey(key);
    if (index == 0)
        runtime::raise(ElementNotFound);
    return images_[index - 1].picture;
}

// Keys match by exact case, the first of two equal keys wins, and 0 means not found, which no
// 1-based index can be.
int ImageList::indexOfKey(const QString &key) const
{
    for (int i = 0; i < Count(); ++i) {
        if (!key.isEmpty() && images_[i].key == key)
            return i + 1;
    }
    return 0;
}

// --- Toolbar ------------------------------------------------------------------

Toolbar::Toolbar(Form *form, const QString &name) : Control(form, Kind::Toolbar, name, nullptr)
{
    auto *bar = new QToolBar;
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    attach(bar);
}

Toolbar::~Toolbar() = default;

// The list is not owned, and a null one clears the icons.
void Toolbar::setImageList(ImageList *images)
{
    images_ = images;
    showPictures();
}

void Toolbar::showPictures()
{
    for (auto &button : buttons_)
        showPicture(*button);
}

ToolbarButton &Toolbar::AddButton(const QString &key, const QString &caption, int image)
{
    auto button = std::make_unique<ToolbarButton>();
    button->toolbar_ = this;
    button->key_ = key;
    button->index_ = ButtonCount() + 1;
    button->action_ = barOf(this)->addAction(caption);
    button->action_->setObjectName(key);
    // Taken before the move below; it stays valid as the vector grows, since only the unique_ptrs
    // move.
    ToolbarButton *raw = button.get();
    QObject::connect(button->action_, &QAction::triggered, button->action_,
                     [this, raw] { clickButton(*raw); });
    buttons_.push_back(std::move(button));
    raw->setImage(image);
    return *raw;
}

ToolbarButton &Toolbar::Buttons(int index)
{
    if (index < 1 || index > ButtonCount())
        runtime::raise(IndexOutOfBounds);
    return *buttons_[index - 1];
}

// Unlike the image list's keys, these ignore case.
ToolbarButton &Toolbar::Buttons(const QString &key)
{
    for (auto &button : buttons_) {
        if (button->Key().compare(key, Qt::CaseInsensitive) == 0)
            return *button;
    }
    runtime::raise(ElementNotFound);
}

void Toolbar::clickButton(ToolbarButton &button)
{
    if (Enabled() && button.Enabled() && button.Visible())
        fire(ButtonClick, button);
}

void Toolbar::showPicture(ToolbarButton &button)
{
    // A number outside the list gives no icon instead of an error, and stays stored for a later
    // redraw.
    if (images_ && button.image_ >= 1 && button.image_ <= images_->Count()) {
        // A picture is drawn no larger than it is: on a large screen it is
        // grown with the rest of the form's parts.
        QImage image = images_->ListImage(button.image_).image();
        const double factor = partScale(widget());
        // Scaling starts from the list's own picture each time, so redraws don't add up: at 1.5,
        // 16 by 16 becomes 24 by 24.
        if (factor != 1 && !image.isNull())
            image = image.scaled((QSizeF(image.size()) * factor).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        button.action_->setIcon(QIcon(QPixmap::fromImage(image)));
    } else {
        button.action_->setIcon(QIcon());
    }
}

QString ToolbarButton::Caption() const { return action_->text(); }
void ToolbarButton::setCaption(const QString &caption) { action_->setText(caption); }
QString ToolbarButton::ToolTipText() const { return action_->toolTip(); }
void ToolbarButton::setToolTipText(const QString &text) { action_->setToolTip(text); }
bool ToolbarButton::Visible() const { return action_->isVisible(); }
void ToolbarButton::setVisible(bool on) { action_->setVisible(on); }
bool ToolbarButton::Enabled() const { return action_->isEnabled(); }
void ToolbarButton::setEnabled(bool on) { action_->setEnabled(on); }

void ToolbarButton::setImage(int index)
{
    // Stored first, because showPicture reads it.
    image_ = index;
    toolbar_->showPicture(*this);
}

} // namespace ui
