#pragma once
// The about window, form 6: the product title in its caption, the program's
// icon, a block of text printed on a picture (the date of the last update,
// the note on the message libraries, the user data folder and a four-line
// notice) and an "ok" button. It also carries the common dialog control
// Dialogue1 through which the system's file, print, font and colour dialogs
// run; for that use it is loaded and never shown.
#include "platform/runtime/array.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <cstdint>

namespace shell {

class Feuille6 : public ui::Form {
public:
    Feuille6();

    ui::CommonDialog Dialogue1{this, QStringLiteral("Dialogue1")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::PictureBox Image1{this, QStringLiteral("Image1")};
    ui::Image dessin1{this, QStringLiteral("dessin1"), &Image1};

    bool f6_loaded = false;
    bool f6_resizing = false;
    // Commande1 left, top, Image1 width, height, Commande1 width, height,
    // Image1 left, top, form width, height, dessin1 top, left (twips).
    runtime::Array<std::int16_t, 0, 11> f6_geom{};

    void drawctl6();
    void printonf6(float &spa1, float &spa2, std::int16_t &spa3);
    void mig_frm_resize();
    void printonf6_();
    void Commande1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void initf6();
    void capturegeom();
    void restoregeom();
    // The lines of the text block: the date, the libraries note, the user
    // folder's label and the folder, then the four notice lines.
    QStringList headlines() const;
    QStringList noticelines() const;
};

// Layout passes since the window was last initialised or closed with its
// button; 0 means the next pass is the first.
inline std::int16_t aboutpass = 0;

// The one about window, made on first use; released before the application
// object ends.
Feuille6 &aboutwindow();
void releaseaboutwindow();

// The about command "àpropos": module word "àpropos", form 6 loaded and
// shown modally.
void showabout();

} // namespace shell
