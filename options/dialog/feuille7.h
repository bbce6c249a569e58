#pragma once
// The options dialog, form 7. One form serves three uses, chosen by the
// shell's module word before it loads: "center" the options of the plot
// about to be drawn, "preglage" one graduation tuning, "presolution" a
// display of the screen resolution. Its controls write the options of the
// next plot (options/plotoptions.h and the homes of the variables the plot
// layers own) as soon as they change; setting a control from code raises the
// same handler as the user's action, which the initialisation relies on.
#include "platform/runtime/array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>

#include <cstdint>

namespace options::dialog {

class Feuille7 : public ui::Form {
public:
    Feuille7();

    ui::TextBox Texte1{this, QStringLiteral("Texte1")};

    ui::Frame Cadre3{this, QStringLiteral("Cadre3")};
    ui::OptionButton Option4{this, QStringLiteral("Option4"), &Cadre3};
    ui::OptionButton Option5{this, QStringLiteral("Option5"), &Cadre3};
    ui::OptionButton Option6{this, QStringLiteral("Option6"), &Cadre3};
    ui::OptionButton Option8{this, QStringLiteral("Option8"), &Cadre3};
    ui::OptionButton Option11{this, QStringLiteral("Option11"), &Cadre3};
    ui::OptionButton Option12{this, QStringLiteral("Option12"), &Cadre3};
    ui::OptionButton Option9{this, QStringLiteral("Option9"), &Cadre3};
    ui::OptionButton Option10{this, QStringLiteral("Option10"), &Cadre3};
    ui::CheckBox Check6{this, QStringLiteral("Check6"), &Cadre3};
    ui::Label label1{this, QStringLiteral("label1"), &Cadre3};
    ui::ListBox Liste1{this, QStringLiteral("Liste1"), &Cadre3};
    ui::Label label2{this, QStringLiteral("label2"), &Cadre3};
    ui::ListBox Liste2{this, QStringLiteral("Liste2"), &Cadre3};

    ui::Frame Cadre5{this, QStringLiteral("Cadre5")};
    ui::OptionButton Option13{this, QStringLiteral("Option13"), &Cadre5};
    ui::OptionButton Option14{this, QStringLiteral("Option14"), &Cadre5};
    ui::OptionButton Option15{this, QStringLiteral("Option15"), &Cadre5};

    ui::Label label3{this, QStringLiteral("label3")};
    ui::ListBox Liste3{this, QStringLiteral("Liste3")};

    ui::Frame Cadre7{this, QStringLiteral("Cadre7")};
    ui::CheckBox Coche7{this, QStringLiteral("Coche7"), &Cadre7};
    ui::CheckBox check2{this, QStringLiteral("check2"), &Cadre7};
    ui::CheckBox Coche16{this, QStringLiteral("Coche16"), &Cadre7};
    ui::CheckBox Coche13{this, QStringLiteral("Coche13"), &Cadre7};
    ui::ComboBox ListeModifiable2{this, QStringLiteral("ListeModifiable2"), &Cadre7};

    ui::Frame Cadre6{this, QStringLiteral("Cadre6")};
    ui::CheckBox coche17{this, QStringLiteral("coche17"), &Cadre6};
    ui::CheckBox Coche9{this, QStringLiteral("Coche9"), &Cadre6};
    ui::CheckBox check5{this, QStringLiteral("check5"), &Cadre6};
    ui::CheckBox check3{this, QStringLiteral("check3"), &Cadre6};
    ui::CheckBox Coche14{this, QStringLiteral("Coche14"), &Cadre6};

    ui::Frame Cadre4{this, QStringLiteral("Cadre4")};
    ui::CheckBox coche11{this, QStringLiteral("coche11"), &Cadre4};
    ui::ComboBox ListeModifiable4{this, QStringLiteral("ListeModifiable4"), &Cadre4};
    ui::CheckBox Coche12{this, QStringLiteral("Coche12"), &Cadre4};
    ui::ComboBox ListeModifiable3{this, QStringLiteral("ListeModifiable3"), &Cadre4};

    ui::Frame Cadre1{this, QStringLiteral("Cadre1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1"), &Cadre1};
    ui::OptionButton Option2{this, QStringLiteral("Option2"), &Cadre1};
    ui::OptionButton Option3{this, QStringLiteral("Option3"), &Cadre1};
    ui::OptionButton Option7{this, QStringLiteral("Option7"), &Cadre1};
    ui::CheckBox Check7{this, QStringLiteral("Check7"), &Cadre1};
    ui::TextBox perftext{this, QStringLiteral("perftext"), &Cadre1};
    ui::CheckBox Coche18{this, QStringLiteral("Coche18"), &Cadre1};

    ui::Frame Cadre2{this, QStringLiteral("Cadre2")};
    ui::CheckBox Coche1{this, QStringLiteral("Coche1"), &Cadre2};
    ui::CheckBox Coche2{this, QStringLiteral("Coche2"), &Cadre2};
    ui::CheckBox Coche3{this, QStringLiteral("Coche3"), &Cadre2};
    ui::CheckBox Coche4{this, QStringLiteral("Coche4"), &Cadre2};
    ui::CheckBox Coche5{this, QStringLiteral("Coche5"), &Cadre2};
    ui::CheckBox Coche6{this, QStringLiteral("Coche6"), &Cadre2};
    ui::CheckBox Coche10{this, QStringLiteral("Coche10"), &Cadre2};
    ui::ComboBox ListeModifiable1{this, QStringLiteral("ListeModifiable1"), &Cadre2};
    ui::Label Label4{this, QStringLiteral("Label4"), &Cadre2};
    ui::TextBox interspbox{this, QStringLiteral("interspbox"), &Cadre2};

    ui::CheckBox check1{this, QStringLiteral("check1")};
    ui::CheckBox check4{this, QStringLiteral("check4")};
    ui::CheckBox Check8{this, QStringLiteral("Check8")};
    ui::CheckBox Coche8{this, QStringLiteral("Coche8")};
    ui::ComboBox ListeModifiable5{this, QStringLiteral("ListeModifiable5")};

    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::CommandButton Commande2{this, QStringLiteral("Commande2")};
    ui::CommandButton Commande3{this, QStringLiteral("Commande3")};

    // --- form variables: zero or empty at every load -------------------------
    // Item n is 1 once combo box n has had its initial text.
    runtime::Array<std::int16_t, 1, 5> listinit{};
    // 1 when the curve filter is offered (two curves or more).
    std::int16_t filteravail = 0;
    // Item 1 "ax" while coche11 is ticked, item 2 "cur" while Coche12 is.
    runtime::Array<QString, 1, 2> densityon;
    // The curve filter's bounds (0 unset), its text without the final "*",
    // and 1 while the filter's own update of its text must pass unhandled.
    std::int16_t firstcurve = 0, lastcurve = 0;
    QString filtertext;
    std::int16_t skipchange = 0;
    // The text of the curve-name spacing box.
    QString intersptext;
    // The last list of cumulated curves typed, offered again.
    QString cumullist;
    bool f7_loaded = false;

    // --- loading (modes, captions, lists) --------------------------------------
    void initoptions();
    void list_custom(int n);
    void tiptexts();
    void rfixop();

    // --- plot types, patterns and directions -------------------------------------
    // A plot type chosen: every type's flag cleared (rastonot), the plot
    // code's letter set (majspelh), then the chosen type's flag on.
    void choosetype(const QString &letter, QString &flag);
    void rastonot();
    void majspelh(const QString &letter);
    void populiste1();
    void enacoche6();
    void enacoche14();
    void enacoche17();
    void filldirlist();
    void checkplotopts();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Option11_Click();
    void Option12_Click();
    void Liste1_Click();
    void Liste2_Click();
    void Liste3_Click();

    // --- combo boxes and small boxes -----------------------------------------------
    void ListeModifiable1_Change();
    void ListeModifiable1_Click();
    void ListeModifiable2_Change();
    void ListeModifiable2_Click();
    void ListeModifiable3_Change();
    void ListeModifiable3_Click();
    void ListeModifiable4_Change();
    void ListeModifiable4_Click();
    void ListeModifiable5_Change();
    void ListeModifiable5_Click();
    void Option13_Click();
    void Option14_Click();
    void Option15_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option7_Click();
    void perftext_Change();
    void interspbox_Change();

    // --- check boxes and the procedures that enable controls ---------------------
    void setmodeframes();
    void enamousefilter();
    void enapointmarks();
    void applyrestrictions();
    void check1_Click();
    void check2_Click();
    void check3_Click();
    void check4_Click();
    void check5_Click();
    void Check6_Click();
    void Check7_Click();
    void Check8_Click();
    void coche17_Click();
    void gradaxis_Click(ui::CheckBox &box, int column);
    void graddir_Click(ui::CheckBox &box, int column);
    void Coche10_Click();
    void Coche7_Click();
    void Coche8_Click();
    void Coche9_Click();
    void coche11_Click();
    void Coche12_Click();
    void Coche13_Click();
    void Coche14_Click();
    void Coche16_Click();
    void Coche18_Click();

    // --- the buttons at the foot: OK, close and cancel ------------------------------
    void Commande1_Click();
    void Commande2_Click();
    void Commande3_Click();
    void Liste1_DblClick();

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void designlayout();
    void connecthandlers();
    void setcaptions();
    void fillcombos();
    void infobutton(const QString &line, const QString &axes, int visible, int message);
    void advise931();
    void cumulanswer();
    bool initpreglage();
    void initcenter();
    void selectresolution();
    void resolutionwarnings();
    void settextfontsize();
    void reshow();
    void densitychange(ui::ComboBox &box, int item, const QString &name);

    // The steps of OK (buttons.cpp, tuning.cpp).
    enum class Next { Go, End, Closing, ModeEnding };
    void centersettings();
    bool densityok(ui::ComboBox &box, const QString &what);
    Next tuningpass();
    Next choosedatafile();
    Next askwidthandsize();
    Next askorientation(bool printeraxis);
    void applystoredtunings(int records, bool printeraxis);
    void addshift();
    void closingstep();
    void modeending();
};

// The dialog of the run, made on first use; released before the
// application object ends.
Feuille7 &optionsdialog();
void releaseoptionsdialog();

} // namespace options::dialog
