#pragma once
// The list controls: list boxes, combo boxes and the drive, folder and file
// lists, over the members they share.
#include "platform/ui/control.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QListWidget;

namespace ui {

class Form;

// The list members shared by list boxes, combo boxes and the file-system
// lists. Indexes count from 0; ListIndex -1 is no selection.
class ListControl : public Control {
public:
    ListControl(Form *form, Kind kind, const QString &name, Control *container);
    // Inserts at index, or at the end (or in order when Sorted) with -1.
    void AddItem(const QString &item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    void setList(int index, const QString &item);
    int ListCount() const { return int(items_.size()); }
    int ListIndex() const { return listIndex_; }
    // Selecting another item raises Click, as a click of the user does.
    void setListIndex(int index);
    long ItemData(int index) const;
    void setItemData(int index, long value);
    // The index of the item added last.
    int NewIndex() const { return newIndex_; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);
    ClickEvent Click;
    ClickEvent DblClick;

protected:
    struct Item {
        QString text;
        long data = 0;
        bool selected = false;
    };
    const std::vector<Item> &items() const { return items_; }
    std::vector<Item> &items() { return items_; }
    void setItems(const QStringList &texts);
    // Shows the items and the selection in the widget.
    virtual void showItems() = 0;
    virtual void showSelection() = 0;
    // Shows one item inserted at index, or the item at index taken out; the
    // lists that do not follow a single item show all their items again.
    virtual void showInserted(int) { showItems(); }
    virtual void showRemoved(int) { showItems(); }
    // For the lists shown in a plain list widget: the widget, attached, whose
    // row changes by the user set ListIndex; every item's text; the current row.
    QListWidget *attachListWidget();
    void showListItems();
    void showListRow();
    // What a change of ListIndex raises besides keeping it.
    virtual void selectionChanged();
    void captureDesign() override;
    void restoreDesign() override;
    bool showing_ = false;

private:
    void checkIndex(int index) const;
    std::vector<Item> items_;
    std::vector<Item> designItems_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
};

class ListBox : public ListControl {
public:
    ListBox(Form *form, const QString &name, Control *container = nullptr);
    // The text of the selected item, "" when none.
    QString Text() const;
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    // 0 single selection, 1 simple, 2 extended.
    int MultiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode);
    int TopIndex() const;
    void setTopIndex(int index);

protected:
    void showItems() override;
    void showSelection() override;

private:
    int multiSelect_ = 0;
};

enum ComboStyles { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ComboBox : public ListControl {
public:
    ComboBox(Form *form, const QString &name, Control *container = nullptr);
    // The edit text; for a drop-down list, the selected item's text, and
    // setting it selects the item of that text (error 383 when none has it).
    QString Text() const;
    void setText(const QString &text);
    int Style() const { return style_; }
    void setStyle(int style);
    std::function<void()> Change;

protected:
    void showItems() override;
    void showSelection() override;
    void showInserted(int index) override;
    void showRemoved(int index) override;
    void captureDesign() override;
    void restoreDesign() override;

private:
    // A change of the items: no current row after it, the edit text as before.
    void changeItems(const std::function<void()> &change);
    int style_ = vbComboDropdown;
    QString designText_;
};

// The drive list: the letters that have a folder under the drive root of
// mapped paths ("c:" at least). Drive is "c:"; changing it raises Change.
// ListIndex -1 selects no entry but keeps the current drive, which the list
// still shows and Drive still gives.
class DriveListBox : public ListControl {
public:
    DriveListBox(Form *form, const QString &name, Control *container = nullptr);
    QString Drive() const { return drive_; }
    void setDrive(const QString &drive);
    void Refresh();
    std::function<void()> Change;

protected:
    void showItems() override;
    void showSelection() override;
    void selectionChanged() override;

private:
    QString drive_ = QStringLiteral("c:");
};

// The folder list: the sub-folders of Path, a Windows path kept as text
// ("c:\temp"); setting Path raises Change.
class DirListBox : public ListControl {
public:
    DirListBox(Form *form, const QString &name, Control *container = nullptr);
    QString Path() const { return path_; }
    void setPath(const QString &path);
    void Refresh();
    std::function<void()> Change;

protected:
    void showItems() override;
    void showSelection() override;
    void selectionChanged() override;

private:
    QString path_;
};

// The file list: the files of Path that match Pattern ("*.xy;*.tms").
// FileName is the selected file's name.
class FileListBox : public ListControl {
public:
    FileListBox(Form *form, const QString &name, Control *container = nullptr);
    QString Path() const { return path_; }
    void setPath(const QString &path);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString &pattern);
    QString FileName() const;
    void setFileName(const QString &name);
    void Refresh();
    std::function<void()> PathChange;
    std::function<void()> PatternChange;

protected:
    void showItems() override;
    void showSelection() override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace ui
