#pragma once
// The companion's bellows dialog, bboxb: a camera name, the twelve values of
// the bellows, the rib steps of the top/bottom and of the left/right
// sections and six options. A form of ours, driven through its controls
// under a script: Text1 the camera name, Text2(1)..Text2(12) the values,
// Text3 and Text4 the rib steps (one number per fold, or one number for all
// folds), Check1(1)..Check1(6) the options, commande1 OK, commande2 Cancel.
#include "platform/companion/entrywindow.h"
#include "platform/runtime/array.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace companion {

// The rib-step tables hold 36 folds.
inline constexpr int BellowsMaxFolds = 36;

using BellowsValues = runtime::Array<float, 0, 12>;
using BellowsSteps = runtime::Array<float, 0, BellowsMaxFolds>;
using BellowsCodes = runtime::Array<std::int16_t, 0, 255>;
using BellowsOptions = runtime::Array<std::int16_t, 0, 6>;

// What OK found valid in the bellows dialog.
struct BellowsEntry {
    QString name;
    BellowsValues values{};
    BellowsSteps top{};
    BellowsSteps side{};
    BellowsOptions options{};
};

class BellowsWindow : public EntryWindow<BellowsEntry> {
public:
    using Entry = BellowsEntry;
    BellowsWindow();

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::ControlArray<ui::Label> Label2{this, QStringLiteral("Label2")};
    ui::ControlArray<ui::TextBox> Text2{this, QStringLiteral("Text2")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::Label Label4{this, QStringLiteral("Label4")};
    ui::TextBox Text4{this, QStringLiteral("Text4")};
    ui::ControlArray<ui::CheckBox> Check1{this, QStringLiteral("Check1")};
    // Why an entry was refused; empty while none was.
    ui::Label Label5{this, QStringLiteral("Label5")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};

    void setLanguage(bool french) override;
    // The caption of the camera name's label, from the caller's codes.
    void setNamePrompt(const QString &prompt);

private:
    std::optional<Entry> read(QString &note) override;
};

// bboxb: langcode 70 ("F") gives French texts; mode is 1. values, top, side
// and options are filled from element 1 on when the user confirms; name
// holds on the call the codes of the prompt of the camera name (element 0
// its length) and on return the codes of the name typed (Windows-1252,
// zeros after it). 1 on OK, 2 when cancelled or closed (the arrays are then
// left as they were).
std::int32_t bboxb(std::int16_t langcode, std::int16_t mode, BellowsValues &values, BellowsSteps &top,
                   BellowsSteps &side, BellowsCodes &name, BellowsOptions &options);

} // namespace companion
