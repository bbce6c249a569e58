#pragma once
// The plot window, Feuille1: its default instance is the main plot window
// (form 1; its picture is surface 11) that shows the presentation text and
// result lines, and its instances 1..16 are the windows of the graphs
// (surface 19, their pictures surface 191, by graph number). Instances are
// made by the drawing layer's form makers the first time a code of theirs
// is touched and then kept for the whole run.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

#include <cstdint>

namespace plot::window {

class Feuille1 : public ui::Form {
public:
    // Instance 0 is the default instance, 1..16 the window of that graph.
    explicit Feuille1(int instance);

    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::Timer Timer1{this, QStringLiteral("Timer1")};
    // The plot's fonts are the user's and fitted to the plot; the pages of
    // the main window grow their text themselves (pageinproportion).
    ui::PictureBox Image1{this, QStringLiteral("Image1"), nullptr, ui::PrintedText::AsGiven};
    ui::Label Label1{this, QStringLiteral("Label1")};

    // Form-level variables: 1 after a completed mouse selection (its click
    // is swallowed), the rubber band's state, the last "not identified" text.
    std::int16_t skipclick = 0;
    QString bandflag;
    QString idtext;

    int instance() const { return instance_; }
    bool extra() const { return instance_ != 0; }

    // Public members the other routines of the plot window call.
    void docout();
    void neoload();
    void neofont();
    void mig_frm_paint();
    void mig_image1_click();

    void Commande1_Click();
    void Timer1_Timer();
    void Image1_Paint();

    // The keys: the form previews them, the picture has its own handler;
    // each key is handled once whichever of them it reaches.
    void generic_keypress(int key);
    void image_keypress(int key);
    void Image1_KeyPress(int &keyAscii);
    void Image1_MouseMove(int button, int shift, double x, double y);
    void Image1_MouseDown(int button, int shift, double x, double y);
    void Image1_MouseUp(int button, int shift, double x, double y);
    // The curve list of a crowded plot, shown by the hover over its spot.
    void Dessin1_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyPress(int &keyAscii) override;

private:
    void design();
    // The two steps of a mouse move before the read-out.
    void hoverstep();
    void bandstep();
    void selectionpress(int button, float x, float y);
    void closebyright(float x, float y);
    int instance_ = 0;
};

} // namespace plot::window
