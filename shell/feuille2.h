#pragma once
// The main window, form 2: a French and an English menu tree (only the
// current language's is visible), the toolbar and the background picture. A
// command stores its word in shell.cmdword and unloads the window, which ends
// the command loop's modal show; the window loads afresh after every command
// and re-initialises itself.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace shell {

class Feuille2 : public ui::Form {
public:
    Feuille2();
    ~Feuille2() override;

    ui::ImageList mainImageList{this, QStringLiteral("mainImageList")};
    ui::Toolbar maintoolbar{this, QStringLiteral("maintoolbar")};
    ui::Image Image1{this, QStringLiteral("Image1")};

    // A menu item of either tree by its name; nullptr when there is none.
    ui::Menu *menu(const QString &name) const;
    // The toolbar buttons 1..15 in order.
    static constexpr int ButtonCount = 15;

    // Enables or disables Add, Edit and Delete (menu items of both trees and
    // toolbar buttons 4, 5, 7); stores enable in gridedit.
    void enaupdatemnu(int enable);
    // Enables or disables the Save item of the visible tree.
    void majsavemnu(int enable);
    void initf2();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Resize() override;

private:
    struct Item;
    void buildmenus();
    void buildtoolbar();
    void runitem(const Item &item);
    void maintoolbar_ButtonClick(ui::ToolbarButton &button);
    void showtree();
    void firstusenotice();
    void savestate();

    std::vector<std::unique_ptr<ui::Menu>> menus_;
    std::map<QString, ui::Menu *> byname_;
    int resizes_ = 0;
};

// The one main window of the program, made on first use.
Feuille2 &mainwindow();
// Destroys it (before the application object ends).
void releasemainwindow();

// The direct commands that act at once inside the main window (language,
// font, colours, conversions, ...) are built by their owners and registered
// under the French item's name; the English twin runs the same routine. An
// item with no routine does nothing.
void setdirectcommand(const QString &frenchname, std::function<void()> routine);

} // namespace shell
