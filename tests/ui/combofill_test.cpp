// A combo box shows an item added or removed by itself, not by laying every
// item in again: what the widget shows, the combo's text and index and the
// events it raises are those of a combo that lays all its items in again.
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <functional>
#include <vector>

namespace {

// The reference: every change of the items lays all of them in again.
class RebuildingCombo : public ui::ComboBox {
public:
    using ui::ComboBox::ComboBox;

protected:
    // The index passed in is left unused: both hooks go to showItems, so the reference has no path
    // of its own for a single item that could hide a mistake.
    void showInserted(int) override { showItems(); }
    void showRemoved(int) override { showItems(); }
};

// What a combo shows and says, with the events raised so far.
struct Seen {
    // The first three fields are read from the Qt widget and the next two from the combo itself,
    // so a widget that drifts from the combo's own state shows up as a difference.
    QStringList widgetItems;
    int widgetRow = 0;
    QString widgetText;
    QString text;
    int listIndex = 0;
    QString events;

    // Being defaulted, the comparison takes in a field added later by itself; the printing
    // operator below has to be extended by hand.
    bool operator==(const Seen &) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print both sides when
// the comparison fails.
std::ostream &operator<<(std::ostream &out, const Seen &seen)
{
    return out << "items [" << seen.widgetItems.join(',').toStdString() << "] row " << seen.widgetRow
               << " shown \"" << seen.widgetText.toStdString() << "\" text \"" << seen.text.toStdString()
               << "\" index " << seen.listIndex << " events " << seen.events.toStdString();
}

// The handlers set here capture this object's address, so it must not be copied or moved while the
// combo can still raise events.
struct Watched {
    ui::ComboBox &combo;
    QString events;

    explicit Watched(ui::ComboBox &c) : combo(c)
    {
        // One letter goes on the end per event, so the string keeps order as well as number: two
        // Changes followed by a Click read "CCK".
        combo.Change = [this] { events += QLatin1Char('C'); };
        combo.Click = [this] { events += QLatin1Char('K'); };
    }

    Seen seen() const
    {
        const auto *widget = static_cast<const QComboBox *>(combo.widget());
        Seen s;
        for (int i = 0; i < widget->count(); ++i)
            s.widgetItems << widget->itemText(i);
        s.widgetRow = widget->currentIndex();
        s.widgetText = widget->currentText();
        s.text = combo.Text();
        s.listIndex = combo.ListIndex();
        // The log is never emptied, so a snapshot carries the events of all steps so far.
        s.events = events;
        return s;
    }
};

using Step = std::function<void(ui::ComboBox &)>;

Step add(const char *text, int index = -1)
{
    // The closure copies the pointer and not the characters, so the text must outlive the step;
    // the string literals in the table do.
    return [=](ui::ComboBox &c) { c.AddItem(QString::fromLatin1(text), index); };
}
Step removeAt(int index)
{
    return [=](ui::ComboBox &c) { c.RemoveItem(index); };
}
Step choose(int index)
{
    return [=](ui::ComboBox &c) { c.setListIndex(index); };
}
Step type(const char *text)
{
    return [=](ui::ComboBox &c) { c.setText(QString::fromLatin1(text)); };
}
Step rename(int index, const char *text)
{
    return [=](ui::ComboBox &c) { c.setList(index, QString::fromLatin1(text)); };
}
Step clearAll()
{
    return [](ui::ComboBox &c) { c.Clear(); };
}

class ComboFill : public testenv::ScriptTest {};

TEST_F(ComboFill, OneItemInOrOutShowsWhatLayingAllInAgainShows)
{
    // Positions count in the list as the steps before left it. In "inserted before and after the
    // chosen item", b is chosen, x goes in front (x a b), y at 3 behind it (x a b y) and z at 2
    // just before it (x a z b y).
    const struct {
        const char *name;
        bool editable;
        bool sorted;
        std::vector<Step> steps;
    } cases[] = {
        {"filled one by one, then a choice", true, false,
         {add("a"), add("b"), add("c"), choose(1), add("d")}},
        {"typed before any item", true, false,
         {type("typed"), add("a"), add("b", 0), removeAt(1), choose(0), add("c", 0)}},
        {"inserted before and after the chosen item", true, false,
         {add("a"), add("b"), choose(1), add("x", 0), add("y", 3), add("z", 2)}},
        {"the chosen item removed, then items before it", true, false,
         {add("a"), add("b"), add("c"), choose(2), removeAt(2), choose(1), removeAt(0), removeAt(0)}},
        {"edited away from the chosen item, then an item added", true, false,
         {add("a"), add("b"), choose(0), type("edited"), add("c"), type("again"), removeAt(2)}},
        {"a renamed chosen item, then an item added", true, false,
         {add("a"), add("b"), choose(1), rename(1, "bee"), add("c", 0)}},
        {"sorted", true, true,
         {add("m"), add("c"), choose(0), add("x"), add("a"), type("q"), add("b")}},
        {"cleared and filled again", true, false,
         {add("a"), choose(0), clearAll(), type("t"), add("b"), add("c"), choose(1)}},
        {"drop-down list filled and chosen", false, false,
         {add("a"), add("b"), choose(0), add("c", 0), removeAt(1), add("d")}},
        {"drop-down list, the chosen item removed", false, false,
         {add("a"), add("b"), add("c"), choose(1), removeAt(1), choose(0), removeAt(0), add("e")}},
        {"sorted drop-down list", false, true,
         {add("k"), add("b"), choose(1), add("a"), add("z"), type("z")}},
    };
    const int styles[] = {ui::vbComboDropdown, ui::vbComboSimple, ui::vbComboDropdownList};
    for (const auto &c : cases) {
        for (const int style : styles) {
            // Cases with typed text run under the two styles that have an edit field, the others
            // under the drop-down list alone: 8 cases twice and 3 once make 19 runs.
            if (c.editable != (style != ui::vbComboDropdownList))
                continue;
            SCOPED_TRACE(testing::Message() << c.name << ", style " << style);
            // The form is declared before its combos, so it is destroyed after them; a new set for
            // each run keeps items and events from leaking into the next.
            ui::Form form(QStringLiteral("Combos"));
            ui::ComboBox combo(&form, QStringLiteral("Combo1"));
            RebuildingCombo reference(&form, QStringLiteral("Combo2"));
            combo.setStyle(style);
            reference.setStyle(style);
            combo.setSorted(c.sorted);
            reference.setSorted(c.sorted);
            // Watching starts after style and sorting are set, so the log holds only events raised
            // by the steps.
            Watched watched(combo), watchedReference(reference);
            for (std::size_t i = 0; i < c.steps.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "after step " << i);
                // A step keeps no state between calls, so the same one can drive both combos and
                // serve again under the next style.
                c.steps[i](combo);
                c.steps[i](reference);
                // Comparing after each step names the first one that differs. The assertion leaves
                // the whole test, so later steps and cases do not run after a difference.
                ASSERT_EQ(watched.seen(), watchedReference.seen());
            }
        }
    }
}

} // namespace
