#pragma once
// The web-service parameter form feuille12 (form 12, surface 120): the xy
// data set that receives the answers, the call parameters, the connection
// to the service's WSDL, the step buttons of the WSDL chain, the
// demonstration services and the ways out ("ok", "fermer", "XY").
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

#include <cstdint>

namespace webservices {

// The colours of a good and of an empty or failed result.
inline constexpr long Green = 0x00FF00;                       // red 0, green 255, blue 0
inline constexpr long Orange = 255 + 128 * 256 + 64 * 65536;  // red 255, green 128, blue 64

// The address completion of the connect box: the trimmed address with one
// leading "/" or "\" removed, "?WSDL" after ".asmx", ".wsdl" unless it ends
// with "WSDL" in any case, then "http://" (and in intranet mode the server's
// prefix) in front. An address beginning with "https://" keeps its scheme.
QString completewsdl(const QString &address, const QString &intranetsrv, int proxyflag);
// The place (from 1) of the number's text followed by " : " in text, 0 when
// it does not occur.
int fnstart(int number, const QString &text);
// The demonstration list as the "demo" button shows it.
QString demolist();

class Feuille12 : public ui::Form {
public:
    Feuille12();

    ui::Frame Frame2{this, QStringLiteral("Frame2")};
    ui::Frame Frame7{this, QStringLiteral("Frame7"), &Frame2};
    ui::Frame Frame1{this, QStringLiteral("Frame1")};
    ui::Frame Frame3{this, QStringLiteral("Frame3")};
    ui::Frame Frame4{this, QStringLiteral("Frame4")};
    ui::Frame Frame6{this, QStringLiteral("Frame6")};
    ui::Frame Frame5{this, QStringLiteral("Frame5")};

    ui::CommandButton Command3{this, QStringLiteral("Command3"), &Frame7};
    ui::CommandButton Command9{this, QStringLiteral("Command9"), &Frame7};
    ui::ControlArray<ui::TextBox> Text1{this, QStringLiteral("Text1")};
    ui::TextBox Text2{this, QStringLiteral("Text2"), &Frame2};
    ui::CheckBox Check1{this, QStringLiteral("Check1"), &Frame2};
    ui::CommandButton Command8{this, QStringLiteral("Command8"), &Frame2};
    ui::CommandButton Command5{this, QStringLiteral("Command5"), &Frame2};
    ui::CommandButton Command6{this, QStringLiteral("Command6"), &Frame2};
    ui::CommandButton command10{this, QStringLiteral("command10"), &Frame2};
    ui::Label Label21{this, QStringLiteral("Label21"), &Frame2};

    ui::Label Label1{this, QStringLiteral("Label1"), &Frame1};
    ui::Label Label2{this, QStringLiteral("Label2"), &Frame1};
    ui::Label Label3{this, QStringLiteral("Label3"), &Frame1};
    ui::Label Label4{this, QStringLiteral("Label4"), &Frame1};
    ui::Label Label5{this, QStringLiteral("Label5"), &Frame1};
    ui::Label Label6{this, QStringLiteral("Label6"), &Frame1};
    ui::Label Label7{this, QStringLiteral("Label7"), &Frame1};
    ui::Label Label10{this, QStringLiteral("Label10"), &Frame1};
    ui::Label Label12{this, QStringLiteral("Label12"), &Frame1};
    ui::Label Label13{this, QStringLiteral("Label13"), &Frame1};
    ui::Label Label14{this, QStringLiteral("Label14"), &Frame1};
    ui::Label Label15{this, QStringLiteral("Label15"), &Frame1};

    ui::Label Label8{this, QStringLiteral("Label8"), &Frame3};
    ui::ListBox List1{this, QStringLiteral("List1"), &Frame3};
    ui::Label Label9{this, QStringLiteral("Label9"), &Frame3};
    ui::ListBox List2{this, QStringLiteral("List2"), &Frame3};
    ui::Label Label11{this, QStringLiteral("Label11"), &Frame3};
    ui::ListBox List3{this, QStringLiteral("List3"), &Frame3};
    ui::Label Label16{this, QStringLiteral("Label16"), &Frame3};
    ui::ListBox List4{this, QStringLiteral("List4"), &Frame3};
    ui::Label Label17{this, QStringLiteral("Label17"), &Frame3};
    ui::ListBox List5{this, QStringLiteral("List5"), &Frame3};
    ui::TextBox Text3{this, QStringLiteral("Text3"), &Frame3};

    ui::ControlArray<ui::CommandButton> Commandusr{this, QStringLiteral("Commandusr"), &Frame4};
    ui::CommandButton Command4{this, QStringLiteral("Command4"), &Frame6};
    ui::CommandButton Command7{this, QStringLiteral("Command7"), &Frame6};
    ui::CheckBox Check2{this, QStringLiteral("Check2"), &Frame6};
    ui::CommandButton Command2{this, QStringLiteral("Command2"), &Frame5};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), &Frame5};

    // Never ticks: the form has no tick interval, so the labels keep their
    // colours; the blink target is kept all the same.
    ui::Timer Timer1{this, QStringLiteral("Timer1")};

    // The design back colour of Text2.
    long defcolor = 0;
    // Set once the demonstration list led to a choice in this loading.
    bool demoshown = false;
    // 0 none, 1 Label8, 2 Label9, 3 Label11, 4 Label16.
    int blinktarget = 0;
    int blinkticks = 0;
    bool f12_loaded = false;

    void initform12();
    void tiptexts();
    void wfiles(const QString &kind);
    void clearframecaption();
    void frame3clear();
    void blink_select(int target);
    void changecol();

    // --- event handlers ----------------------------------------------------
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void command10_Click();
    void Commandusr_Click(int index);
    void Check1_Click();
    void Check2_Click();
    void List1_Click();
    void List2_Click();
    void List3_Click();
    void Text1_Change(int index);
    void Text2_Change();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Paint() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void design();
    void tagframes();
    void connected();
    // One load of wsdlurl; false with the failure's text and number.
    void askintranet();
    void initnewset();
    bool fitting_ = false;
};

// The form, made on first use and registered under its number.
Feuille12 &feuille12();
bool feuille12made();

} // namespace webservices
