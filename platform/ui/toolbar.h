#pragma once
// The toolbar control: an image list of pictures and a toolbar of buttons
// showing them.
#include "platform/gdi/picture.h"
#include "platform/ui/control.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace ui {

class Form;

// An image list: the pictures a toolbar shows, by 1-based index or by key.
class ImageList : public Control {
public:
    ImageList(Form *form, const QString &name);
    void Add(const gdi::Picture &picture, const QString &key = QString());
    int Count() const { return int(images_.size()); }
    // Error 35600 ("Index out of bounds") for an index or key not in the list.
    const gdi::Picture &ListImage(int index) const;
    const gdi::Picture &ListImage(const QString &key) const;
    int indexOfKey(const QString &key) const;

private:
    struct Entry {
        gdi::Picture picture;
        QString key;
    };
    std::vector<Entry> images_;
};

class Toolbar;

// One button of a toolbar.
class ToolbarButton {
public:
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    QString Caption() const;
    void setCaption(const QString &caption);
    QString ToolTipText() const;
    void setToolTipText(const QString &text);
    // The 1-based index of the button's picture in the toolbar's image list.
    int Image() const { return image_; }
    void setImage(int index);
    bool Visible() const;
    void setVisible(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    // Its 1-based place on the toolbar.
    int Index() const { return index_; }

private:
    friend class Toolbar;
    Toolbar *toolbar_ = nullptr;
    QAction *action_ = nullptr;
    QString key_;
    QString tag_;
    int image_ = 0;
    int index_ = 0;
};

// A toolbar at the top of its form, as wide as the form; its buttons show the
// pictures of its image list and raise ButtonClick.
class Toolbar : public Control {
public:
    Toolbar(Form *form, const QString &name);
    ~Toolbar() override;
    void setImageList(ImageList *images);
    ImageList *imageList() const { return images_; }
    ToolbarButton &AddButton(const QString &key = QString(), const QString &caption = QString(),
                             int image = 0);
    int ButtonCount() const { return int(buttons_.size()); }
    // 1-based, as the platform counts them; error 35600 outside the range.
    ToolbarButton &Buttons(int index);
    // The button whose key is key; error 35601 ("Element not found") when none.
    ToolbarButton &Buttons(const QString &key);
    // Clicks a button as the user does (nothing when it is disabled).
    void clickButton(ToolbarButton &button);
    std::function<void(ToolbarButton &button)> ButtonClick;
    // Draws the pictures again at the toolbar's part scale (ui::setPartScale).
    void showPictures();

private:
    friend class ToolbarButton;
    void showPicture(ToolbarButton &button);
    ImageList *images_ = nullptr;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

} // namespace ui
