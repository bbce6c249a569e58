#pragma once
// The grid window Feuille8 (form 8): the paged grid of point records with its
// header labels and slider, the page buttons, the criteria, editing, entry and
// date frames, and the five buttons of the window frame. Its handlers of the
// page buttons, the slider and the timer are in navigation.cpp, the ways out
// of the grid in window.cpp.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QString>

#include <cstdint>

namespace grid {

// Where an entry series stands: the point being entered, the points still to
// come and the texts typed; all zero or empty between series.
struct EntryState {
    std::int16_t pointno = 0;   // point of the series being entered, from 1
    std::int16_t newleft = 0;   // points still to come after this one, new curve
    std::int16_t oldleft = 0;   // the same, last existing curve
    std::int16_t newtotal = 0;  // count announced for a new curve
    std::int16_t oldtotal = 0;  // count announced for the existing curve
    std::int16_t validated = 0; // 1 once the first point of the series is stored
    QString xtext;
    QString ytext;
    QString newcurve;           // "o" when the series makes a new curve
    QString newanswer;
    QString oldanswer;
};

class Feuille8 : public ui::Form {
public:
    Feuille8();

    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::Frame frame2{this, QStringLiteral("frame2")};
    ui::Label etiq1{this, QStringLiteral("etiq1"), &frame2};
    ui::Label etiq2{this, QStringLiteral("etiq2"), &frame2};
    ui::Label etiq3{this, QStringLiteral("etiq3"), &frame2};
    ui::Label etiq4{this, QStringLiteral("etiq4"), &frame2};
    ui::Label etiq5{this, QStringLiteral("etiq5"), &frame2};
    ui::Label etiq6{this, QStringLiteral("etiq6"), &frame2};
    ui::Label etiq7{this, QStringLiteral("etiq7"), &frame2};
    ui::Label etiq8{this, QStringLiteral("etiq8"), &frame2};
    ui::FlexGrid Grid1{this, QStringLiteral("Grid1")};
    ui::Slider Slider1{this, QStringLiteral("Slider1")};

    ui::Frame Frame7{this, QStringLiteral("Frame7")};
    ui::CommandButton Commande5{this, QStringLiteral("Commande5"), &Frame7};
    ui::CheckBox Coche2{this, QStringLiteral("Coche2"), &Frame7};
    ui::CheckBox coche3{this, QStringLiteral("coche3"), &Frame7};
    ui::CommandButton Commande7{this, QStringLiteral("Commande7"), &Frame7};
    ui::CommandButton Commande6{this, QStringLiteral("Commande6"), &Frame7};
    ui::CommandButton Commande15{this, QStringLiteral("Commande15"), &Frame7};
    ui::CommandButton Commande16{this, QStringLiteral("Commande16"), &Frame7};
    ui::CommandButton Commande17{this, QStringLiteral("Commande17"), &Frame7};

    ui::Frame Frame3{this, QStringLiteral("Frame3")};
    ui::ListBox List1{this, QStringLiteral("List1"), &Frame3};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1"), &Frame3};
    ui::CommandButton Commande2{this, QStringLiteral("Commande2"), &Frame3};
    ui::CheckBox coche1{this, QStringLiteral("coche1"), &Frame3};

    ui::Frame Frame6{this, QStringLiteral("Frame6")};
    ui::Label Label1{this, QStringLiteral("Label1"), &Frame6};
    ui::ComboBox Combo1{this, QStringLiteral("Combo1"), &Frame6};
    ui::Label Label2{this, QStringLiteral("Label2"), &Frame6};
    ui::ComboBox Combo2{this, QStringLiteral("Combo2"), &Frame6};
    ui::Label Label3{this, QStringLiteral("Label3"), &Frame6};
    ui::TextBox Text1{this, QStringLiteral("Text1"), &Frame6};
    ui::Label Label4{this, QStringLiteral("Label4"), &Frame6};
    ui::TextBox Text2{this, QStringLiteral("Text2"), &Frame6};
    ui::CommandButton Commande8{this, QStringLiteral("Commande8"), &Frame6};
    ui::CommandButton Commande9{this, QStringLiteral("Commande9"), &Frame6};

    ui::Frame Frame1{this, QStringLiteral("Frame1")};
    ui::CommandButton Commande11{this, QStringLiteral("Commande11"), &Frame1};
    ui::CommandButton Commande12{this, QStringLiteral("Commande12"), &Frame1};
    ui::CommandButton Commande13{this, QStringLiteral("Commande13"), &Frame1};
    ui::CommandButton Commande14{this, QStringLiteral("Commande14"), &Frame1};

    ui::Frame Frame4{this, QStringLiteral("Frame4")};
    ui::TextBox Text4{this, QStringLiteral("Text4"), &Frame4};
    ui::TextBox Text5{this, QStringLiteral("Text5"), &Frame4};
    ui::CommandButton Commande10{this, QStringLiteral("Commande10"), &Frame4};

    ui::CommandButton Commande4{this, QStringLiteral("Commande4")};
    ui::CommandButton Commande3{this, QStringLiteral("Commande3")};
    ui::Timer Timer1{this, QStringLiteral("Timer1")};

    // Label k (1 to 8) of the header.
    ui::Label &etiq(int k);

    // True once Load has run, until the window unloads.
    bool f8_loaded = false;
    // The frame-colour box's last state; -1 so that its first click acts.
    std::int16_t colorstate = -1;
    // Timer ticks since the curve list was last shown; the frame-colour
    // box's hover count (0: not counting).
    std::int16_t tickcount = 0;
    std::int16_t hovercount = 0;
    // "o" while the entry frame waits for an abscissa, "n" for an ordinate.
    QString entryphase;
    EntryState entrystate;
    // The content of Text5 the last validation took.
    QString entrytext;
    // Text4's back colour at the last validation, given back at a series' end.
    long savedcolour = 0;

    // The abscissa prompt of point `point`, with its fraction of the total
    // when a count was announced.
    void majtext4(std::int16_t point, std::int16_t oldcount, std::int16_t newcount);

    // Point editing allowed (state not 0) or not.
    void f8disablero(std::int16_t state);

    // Handlers.
    void Commande3_Click();
    void Commande4_Click();
    void Commande5_Click();
    void Commande6_Click();
    void Commande7_Click();
    void Commande11_Click();
    void Commande12_Click();
    void Commande13_Click();
    void Commande14_Click();
    void List1_Click();
    void coche1_Click();
    void Commande1_Click();
    void Commande2_Click();
    void Commande10_Click();
    void Grid1_DblClick();
    void Coche2_Click();
    void coche3_Click();
    void coche3_MouseMove();
    // The date frame: its four boxes and its two buttons.
    void majcd9();
    void Combo1_Change();
    void Combo2_Change();
    void Text1_Change();
    void Text2_Change();
    void Commande8_Click();
    void Commande9_Click();
    void Commande15_Click();
    void Commande16_Click();
    void Commande17_Click();
    void Slider1_Change();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void design();
    void initgridform();
};

// The grid window, made on first use.
Feuille8 &feuille8();
// The window is loaded (false while it was never made).
bool gridloaded();
// The grid's font, as the choice of the result font gives it.
void applygridfont(const QString &name, double size, bool bold, bool italic);

} // namespace grid
