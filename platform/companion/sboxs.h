#pragma once
// The companion's criterion dialog, sboxs, and its high-resolution counter.
// The dialog is a form of ours, driven through its controls under a script:
// Text1 x low, Text2 y low, Text3 x high, Text4 y high, Combo1 the operator
// of x, Combo2 the operator of y, commande1 OK, commande2 Cancel; a bound
// that the criterion's elements cannot hold is refused with a note in Label5.
#include "platform/companion/entrywindow.h"
#include "platform/runtime/array.h"
#include "platform/ui/controls.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace companion {

// Elements 1..14: four bounds of three elements each (integer part, digits
// after the point, exponent of ten), then the operator codes of x and y.
using Criterion = runtime::Array<std::int16_t, 0, 14>;

// The three elements of a bound.
struct BoundElements {
    std::int16_t whole = 0;
    std::int16_t digits = 0;
    std::int16_t exponent = 0;
};

// The text a bound is read from, "whole.digits" "e" "exponent": the
// elements written in decimal with their signs, except that a negative
// digits element of a marker 1 and more digits stands for the digits after
// the marker, leading zeros and all (-10001 is the digits 0001). Any other
// negative digits element is written as it is and ends the number at the
// point when read.
QString boundtext(std::int16_t whole, std::int16_t digits, std::int16_t exponent);

// The elements of a typed bound ("." or "," as decimal separator, an
// optional exponent), exact when read back through boundtext: integer part
// and digits when the fraction has no leading zero and both fit, else all
// significant digits as the integer part with the exponent moved to match
// (3.05 is 305, 0, -2), else those digits split into an integer part and
// digits, marked when they start with a zero (740001 is 74, -10001, 4).
// nullopt when the text is no number or no choice of 16-bit elements holds
// it exactly: every number of up to eight significant digits is held.
std::optional<BoundElements> boundelements(const QString &text);

// The operator codes offered by the two lists, in list order (0: none).
inline constexpr std::int16_t OperatorCodes[8] = {0, 60, 61, 62, 121, 123, 91, 93};

// OK keeps elements 1..14 of the criterion.
class CriterionWindow : public EntryWindow<Criterion> {
public:
    CriterionWindow();

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::TextBox Text2{this, QStringLiteral("Text2")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::Label Label4{this, QStringLiteral("Label4")};
    ui::TextBox Text4{this, QStringLiteral("Text4")};
    ui::Label Label6{this, QStringLiteral("Label6")};
    ui::ComboBox Combo1{this, QStringLiteral("Combo1")};
    ui::Label Label7{this, QStringLiteral("Label7")};
    ui::ComboBox Combo2{this, QStringLiteral("Combo2")};
    // Why an entry was refused; empty while none was.
    ui::Label Label5{this, QStringLiteral("Label5")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};

    void setLanguage(bool french) override;

private:
    std::optional<Criterion> read(QString &note) override;
};

// sboxs: langcode 70 ("F") gives French texts. criterion is filled from
// element 1 on when the user confirms (a bound left empty stays 0, as does
// every element the dialog does not fill). 1 on OK, 0 when cancelled or
// closed (criterion left as it was).
std::int16_t sboxs(std::int16_t langcode, Criterion &criterion);

// qph2: nonzero when a high-resolution counter is available; the
// environment setting QUOREL_NO_HIRES_COUNTER (any value) reports none.
std::int16_t qph2();
// qpc2(0) starts the counter and returns 0; qpc2(1) returns the seconds
// since the last start.
double qpc2(std::int16_t mode);

} // namespace companion
