// Forms and controls on the offscreen platform: modal shows answered by the
// script, close refusal, click events raised from code, twips, AutoRedraw.
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QKeySequence>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThread>
#include <QWindow>
#include <QMenuBar>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using ui::Script;

// A question window in the manner of the system's prompt window: OK takes the
// typed answer and unloads the form, which ends the modal show.
class Question : public ui::Form {
public:
    ui::TextBox Texte2{this, QStringLiteral("Texte2")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    QString answer;
    int loads = 0;

    Question() : Form(QStringLiteral("Question"))
    {
        setCaption(QStringLiteral("Your answer"));
        Texte2.Move(120, 120, 3000, 375);
        commande1.setCaption(QStringLiteral("ok"));
        commande1.setDefault(true);
        commande1.Click = [this] {
            answer = Texte2.Text();
            Unload();
        };
        commande2.setCancel(true);
        commande2.Click = [this] {
            answer = QStringLiteral("annul");
            Unload();
        };
    }

protected:
    void Form_Load() override { ++loads; }
};

// Each test ends with a clean script: no failed line and no unused answer.
class FormsTest : public testenv::ScriptTest {};

// The one instance of a form kept for the run is made once, gone after its
// release, and made afresh by the next use.
TEST_F(FormsTest, AnApplicationFormIsMadeOnceAndAfreshAfterItsRelease)
{
    struct Kept : ui::Form {
        Kept() : Form(QStringLiteral("Kept")) {}
    };
    const auto alive = [] {
        int n = 0;
        for (ui::Form *form : ui::allForms())
            n += form->objectName() == QLatin1String("Kept");
        return n;
    };
    ui::Form *first = &ui::ApplicationForm<Kept>::get();
    EXPECT_EQ(&ui::ApplicationForm<Kept>::get(), first);
    EXPECT_EQ(alive(), 1);
    ui::ApplicationForm<Kept>::release();
    EXPECT_EQ(alive(), 0);
    ui::ApplicationForm<Kept>::get();
    EXPECT_EQ(alive(), 1);
    ui::ApplicationForm<Kept>::release();
}

TEST_F(FormsTest, ModalQuestionIsAnsweredByQueuedActions)
{
    Question form;
    Script::instance().queue(QStringLiteral("type Question.Texte2 forty-two"));
    Script::instance().queue(QStringLiteral("click Question.commande1"));
    form.Show(ui::vbModal);
    EXPECT_EQ(form.answer, QStringLiteral("forty-two"));
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(Script::instance().failures().isEmpty()) << Script::instance().failures().join('\n').toStdString();
}

TEST_F(FormsTest, EnterAndEscapeClickTheDefaultAndCancelButtons)
{
    const struct {
        const char *key;
        const char *answer;
    } rows[] = {{"Enter", "typed"}, {"Escape", "annul"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        Question form;
        Script::instance().queue(QStringLiteral("type Question.Texte2 typed"));
        Script::instance().queue(QStringLiteral("key Question %1").arg(row.key));
        form.Show(ui::vbModal);
        EXPECT_EQ(form.answer, QString::fromLatin1(row.answer));
        EXPECT_TRUE(Script::instance().failures().isEmpty());
    }
}

TEST_F(FormsTest, ModalShowWithNothingQueuedFailsAtOnceNamingTheForm)
{
    Question form;
    form.Show(ui::vbModal);
    ASSERT_EQ(Script::instance().failures().size(), 1);
    const QString failure = Script::instance().failures().constFirst();
    EXPECT_TRUE(failure.contains(QStringLiteral("Question"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("Your answer"))) << failure.toStdString();
    EXPECT_FALSE(form.isVisible());
    // The failure was the point: the fixture's end check must not count it.
    Script::instance().reset();
}

TEST_F(FormsTest, ActionOnAFormThatNeverShowsFailsAfterItsWait)
{
    Script::instance().setWaitLimit(200);
    Script::instance().queue(QStringLiteral("click Nowhere.commande1"));
    // The driver must give up on its own.
    EXPECT_FALSE(Script::instance().waitUntilDone(5000));
    ASSERT_EQ(Script::instance().failures().size(), 1);
    EXPECT_TRUE(Script::instance().failures().constFirst().contains(QStringLiteral("Nowhere")));
    // The failure was the point: the fixture's end check must not count it.
    Script::instance().reset();
}

class Guarded : public ui::Form {
public:
    std::vector<int> modes;
    int refuse = -1;
    Guarded() : Form(QStringLiteral("Guarded")) {}

protected:
    void Form_QueryUnload(int &cancel, int unloadMode) override
    {
        modes.push_back(unloadMode);
        if (unloadMode == refuse)
            cancel = 1;
    }
};

TEST_F(FormsTest, QueryUnloadRefusesTheCloseBoxButNotTheProgram)
{
    Guarded form;
    form.refuse = ui::vbFormControlMenu;
    form.Show();
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.modes, (std::vector<int>{ui::vbFormControlMenu, ui::vbFormCode}));
}

TEST_F(FormsTest, ModalShowEndsWhenTheFormIsHidden)
{
    Question form;
    form.commande1.Click = [&] { form.Hide(); };
    Script::instance().queue(QStringLiteral("click Question.commande1"));
    form.Show(ui::vbModal);
    EXPECT_TRUE(form.Loaded());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormsTest, UnloadGivesTheControlsBackTheirDesignAndReloadRunsFormLoad)
{
    Question form;
    form.Texte2.setText(QStringLiteral("design"));
    form.Load();
    form.Texte2.setText(QStringLiteral("changed"));
    form.Texte2.setVisible(false);
    // The text goes back to its design with no Change: the form is gone.
    int changes = 0;
    form.Texte2.Change = [&] { ++changes; };
    form.Unload();
    EXPECT_EQ(changes, 0);
    form.Load();
    EXPECT_EQ(form.Texte2.Text(), QStringLiteral("design"));
    EXPECT_TRUE(form.Texte2.Visible());
    EXPECT_EQ(form.loads, 2);
}

// A form with a bar of three menus, as the main window makes its bar: the
// items made and then shown or hidden, under a layout hold or not.
class MenuBarForm : public ui::Form {
public:
    std::vector<std::unique_ptr<ui::Menu>> menus;
    ui::Toolbar bar{this, QStringLiteral("bar")};

    explicit MenuBarForm(bool held) : Form(QStringLiteral("MenuBarForm"))
    {
        Move(0, 0, 6000, 4000);
        std::optional<LayoutHold> hold;
        if (held)
            hold.emplace(*this);
        for (const char *caption : {"&File", "&Edit", "&Tools"}) {
            menus.push_back(std::make_unique<ui::Menu>(this, QString::fromLatin1(caption).remove(u'&')));
            menus.back()->setCaption(QString::fromLatin1(caption));
        }
    }

    void show(const std::vector<bool> &visible, bool held)
    {
        std::optional<LayoutHold> outer, inner;
        if (held) {
            outer.emplace(*this);
            inner.emplace(*this);
        }
        for (size_t i = 0; i < menus.size(); ++i)
            menus[i]->setVisible(visible[i]);
        // The inner hold's end leaves the layout to the outer one's.
        inner.reset();
    }

    QRect clientGeometry() const { return clientArea()->geometry(); }
};

TEST_F(FormsTest, AMenuBarChangedUnderALayoutHoldEndsLaidOutAsWithout)
{
    MenuBarForm plain(false);
    MenuBarForm held(true);
    EXPECT_EQ(held.clientGeometry(), plain.clientGeometry());
    EXPECT_GT(held.clientGeometry().top(), 0);
    const std::vector<bool> shows[] = {{false, false, false}, {false, true, false}, {true, true, true}};
    for (const std::vector<bool> &visible : shows) {
        SCOPED_TRACE(testing::PrintToString(visible));
        plain.show(visible, false);
        held.show(visible, true);
        EXPECT_EQ(held.clientGeometry(), plain.clientGeometry());
        EXPECT_EQ(held.innerHeight(), plain.innerHeight());
        EXPECT_EQ(held.bar.Width(), plain.bar.Width());
        EXPECT_EQ(held.menuBar()->isVisibleTo(&held), plain.menuBar()->isVisibleTo(&plain));
    }
    // No menu shown: the client area starts at the top.
    plain.show({false, false, false}, false);
    held.show({false, false, false}, true);
    EXPECT_EQ(held.clientGeometry().top(), 0);
}

// The bar grabs the access key of every item it holds, shown or not: a
// hidden item (the other language's tree) must hold none, or Alt+F of the
// shown "&File" would go to the hidden "&Fichier" first. Its caption is kept.
TEST_F(FormsTest, AHiddenMenuItemHoldsNoAccessKeyAndKeepsItsCaption)
{
    ui::Form form(QStringLiteral("Bar"));
    ui::Menu file(&form, QStringLiteral("mnufile"));
    ui::Menu fichier(&form, QStringLiteral("mnufichier"));
    file.setCaption(QStringLiteral("&File"));
    fichier.setCaption(QStringLiteral("&Fichier && co"));
    fichier.setVisible(false);
    const QKeySequence altF(Qt::ALT | Qt::Key_F);
    EXPECT_EQ(QKeySequence::mnemonic(file.action()->text()), altF);
    EXPECT_TRUE(QKeySequence::mnemonic(fichier.action()->text()).isEmpty());
    EXPECT_EQ(fichier.Caption(), QStringLiteral("&Fichier && co"));
    EXPECT_EQ(fichier.action()->text(), QStringLiteral("Fichier && co"));
    // Shown again, and hidden while its caption changes.
    fichier.setVisible(true);
    EXPECT_EQ(QKeySequence::mnemonic(fichier.action()->text()), altF);
    file.setVisible(false);
    file.setCaption(QStringLiteral("&Open"));
    EXPECT_TRUE(QKeySequence::mnemonic(file.action()->text()).isEmpty());
    EXPECT_EQ(file.Caption(), QStringLiteral("&Open"));
}

// A bar of three menus and a toolbar made before, between or after them;
// the constructor then places the toolbar off the layout's place.
class UnloadedBarForm : public ui::Form {
public:
    std::vector<std::unique_ptr<ui::Menu>> menus;
    std::unique_ptr<ui::Toolbar> bar;

    explicit UnloadedBarForm(size_t toolbarAt) : Form(QStringLiteral("UnloadedBarForm"))
    {
        Move(0, 0, 6000, 4000);
        for (size_t i = 0; i <= 3; ++i) {
            if (i == toolbarAt)
                bar = std::make_unique<ui::Toolbar>(this, QStringLiteral("bar"));
            if (i < 3)
                menus.push_back(std::make_unique<ui::Menu>(this, QStringLiteral("menu%1").arg(i)));
        }
        bar->Move(90, 150, 2100, 450);
    }

    QRect clientGeometry() const { return clientArea()->geometry(); }
};

// An unload lays the bar out once for all its menus taking back their
// design state, where the last of them would have: a toolbar restored before
// that stands at the top of the client area, one restored after it at its
// design place, and the bar hidden by the program is back.
TEST_F(FormsTest, AnUnloadLaysTheBarOutAsEachMenuRestoredInTurnWould)
{
    const UnloadedBarForm fresh(3);
    ASSERT_GT(fresh.clientGeometry().top(), 0);
    const struct {
        size_t toolbarAt;
        bool atTheTop;
    } cases[] = {{0, true}, {2, true}, {3, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "toolbar made at " << c.toolbarAt);
        UnloadedBarForm form(c.toolbarAt);
        form.Load();
        for (auto &menu : form.menus)
            menu->setVisible(false);
        ASSERT_EQ(form.clientGeometry().top(), 0);
        form.bar->Move(300, 600, 900, 450);
        form.Unload();
        EXPECT_EQ(form.clientGeometry(), fresh.clientGeometry());
        EXPECT_EQ(form.innerHeight(), fresh.innerHeight());
        EXPECT_TRUE(form.menuBar()->isVisibleTo(&form));
        for (auto &menu : form.menus)
            EXPECT_TRUE(menu->Visible());
        if (c.atTheTop) {
            EXPECT_EQ(form.bar->Left(), 0);
            EXPECT_EQ(form.bar->Top(), 0);
            EXPECT_EQ(form.bar->Width(), form.innerWidth());
        } else {
            EXPECT_EQ(form.bar->Left(), 90);
            EXPECT_EQ(form.bar->Top(), 150);
            EXPECT_EQ(form.bar->Width(), 2100);
        }
    }
}

// A form whose load gives its stretched image a picture: the main window's
// way with its picture, read again from its file at every load.
class PictureForm : public ui::Form {
public:
    ui::Image Image1{this, QStringLiteral("Image1")};
    std::function<void()> onLoad;

    PictureForm() : Form(QStringLiteral("PictureForm"))
    {
        Move(0, 0, 4000, 3000);
        Image1.setStretch(true);
        Image1.Move(0, 0, 3600, 2400);
    }

protected:
    void Form_Load() override
    {
        if (onLoad)
            onLoad();
    }
};

QImage stripes(QColor a, QColor b)
{
    QImage image(80, 52, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x / 5 + y / 3) % 2 ? a : b).rgb());
    return image;
}

QImage snap(ui::Form &form)
{
    return form.grab().toImage();
}

// Loaded again, the form shows what a form loaded for the first time shows
// with the same load: the same picture (an equal copy, as a file read
// again gives), another picture, none, or a picture given after a Form_Load
// that showed its own form.
TEST_F(FormsTest, AnImageOfAFormLoadedAgainShowsWhatItsLoadGave)
{
    const QImage first = stripes(Qt::red, Qt::white);
    const QImage other = stripes(Qt::blue, Qt::yellow);
    const auto give = [](PictureForm &form, const QImage &image) {
        return [&form, image] { form.Image1.setPicture(gdi::Picture(image.copy())); };
    };
    const struct {
        const char *name;
        const QImage *picture;
        bool showsItself;
    } cases[] = {{"the same picture", &first, false}, {"another picture", &other, false},
                 {"no picture", nullptr, false}, {"shown by its load", nullptr, true},
                 {"the same picture, shown by its load", &first, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PictureForm again;
        again.onLoad = give(again, first);
        again.Show();
        const QImage before = snap(again);
        const qint64 pixmapBefore = static_cast<QLabel *>(again.Image1.widget())->pixmap().cacheKey();
        const uchar *shownBits = again.Image1.Picture().image().constBits();
        again.Unload();
        // Its design size given back while it is unloaded, as the layout
        // engine does.
        again.Image1.Move(0, 0, 3600, 2400);
        const auto load = [&](PictureForm &form) {
            const std::function<void()> picture = c.picture ? give(form, *c.picture) : std::function<void()>();
            form.onLoad = [&form, picture, c] {
                if (c.showsItself)
                    form.Show();
                if (picture)
                    picture();
            };
        };
        load(again);
        again.Show();
        PictureForm once;
        load(once);
        once.Show();
        EXPECT_EQ(snap(again), snap(once));
        EXPECT_EQ(snap(again) == before, c.picture == &first);
        EXPECT_EQ(again.Image1.Picture().isNull(), c.picture == nullptr);
        // The same picture given before the form shows is not made again,
        // nor scaled again to its size.
        // The picture kept is the one shown, the copy given let go.
        if (c.picture == &first && !c.showsItself) {
            EXPECT_EQ(static_cast<QLabel *>(again.Image1.widget())->pixmap().cacheKey(), pixmapBefore);
            EXPECT_EQ(again.Image1.Picture().image().constBits(), shownBits);
        }
        again.Unload();
        once.Unload();
    }
}

// The pixels of a form's backing store once the events have run.
QImage stored(ui::Form &form)
{
    QCoreApplication::processEvents();
    QBackingStore *store = form.backingStore();
    const auto *image = store ? dynamic_cast<QImage *>(store->paintDevice()) : nullptr;
    return image ? *image : QImage();
}

// A form the program hides gives back its backing store, and shown again
// its store holds what a form shown for the first time holds: hidden by
// Hide, by its unload, and hidden again before the events ran.
TEST_F(FormsTest, AFormHiddenGivesBackItsBackingStoreAndShowsWholeAgain)
{
    const QImage picture = stripes(Qt::red, Qt::white);
    const struct {
        const char *name;
        bool unload;
        bool hiddenTwice;
    } cases[] = {{"Hide", false, false}, {"Unload", true, false}, {"hidden twice", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PictureForm again;
        again.onLoad = [&again, &picture] { again.Image1.setPicture(gdi::Picture(picture)); };
        again.Show();
        ASSERT_FALSE(stored(again).isNull());
        const auto hide = [&] {
            if (c.unload)
                again.Unload();
            else
                again.Hide();
        };
        hide();
        EXPECT_TRUE(stored(again).isNull());
        if (c.hiddenTwice) {
            again.Show();
            hide();
        }
        again.Show();
        PictureForm once;
        once.onLoad = [&once, &picture] { once.Image1.setPicture(gdi::Picture(picture)); };
        once.Show();
        EXPECT_EQ(stored(again), stored(once));
        EXPECT_EQ(stored(again).size(), again.size());
        again.Unload();
        once.Unload();
    }
}

class Options : public ui::Form {
public:
    ui::CheckBox Check1{this, QStringLiteral("Check1")};
    ui::Frame Cadre1{this, QStringLiteral("Cadre1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1"), &Cadre1};
    ui::OptionButton Option2{this, QStringLiteral("Option2"), &Cadre1};
    ui::OptionButton Option3{this, QStringLiteral("Option3")};
    ui::ListBox List1{this, QStringLiteral("List1")};
    ui::Timer Timer1{this, QStringLiteral("Timer1")};
    ui::Menu mnufile{this, QStringLiteral("mnufile")};
    QStringList clicks;
    Options() : Form(QStringLiteral("Options"))
    {
        Check1.Click = [this] { clicks << QStringLiteral("Check1=%1").arg(Check1.Value()); };
        Option1.Click = [this] { clicks << QStringLiteral("Option1"); };
        Option2.Click = [this] { clicks << QStringLiteral("Option2"); };
        Option3.Click = [this] { clicks << QStringLiteral("Option3"); };
        List1.Click = [this] { clicks << QStringLiteral("List1=%1").arg(List1.ListIndex()); };
    }
};

TEST_F(FormsTest, SettingValuesFromCodeRaisesClickAsTheUserDoes)
{
    Options form;
    form.Check1.setValue(ui::vbChecked);
    form.Check1.setValue(ui::vbChecked);
    form.Check1.setValue(ui::vbUnchecked);
    form.Option3.setValue(true);
    form.Option1.setValue(true);
    form.Option2.setValue(true);
    form.List1.AddItem(QStringLiteral("a"));
    form.List1.AddItem(QStringLiteral("b"));
    form.List1.setListIndex(1);
    EXPECT_EQ(form.clicks, (QStringList{"Check1=1", "Check1=0", "Option3", "Option1", "Option2", "List1=1"}));
    // Exclusive within a container only: Option3 stands on the form itself.
    EXPECT_FALSE(form.Option1.Value());
    EXPECT_TRUE(form.Option2.Value());
    EXPECT_TRUE(form.Option3.Value());
}

// The list widget shows the items added one at a time, wherever they go,
// with the current row and the selections of the items: a list filled
// item by item shows each item once, without showing the others again.
TEST_F(FormsTest, AddedItemsShowInTheirPlacesWithTheSelectionKept)
{
    struct Shown {
        QStringList rows;
        int current;
        QList<int> selected;
        bool operator==(const Shown &) const = default;
    };
    const auto shown = [](ui::ListBox &list) {
        const auto *widget = static_cast<QListWidget *>(list.widget());
        Shown s{{}, widget->currentRow(), {}};
        for (int i = 0; i < widget->count(); ++i) {
            s.rows << widget->item(i)->text();
            if (widget->item(i)->isSelected())
                s.selected << i;
        }
        return s;
    };
    const struct {
        const char *name;
        std::function<void(ui::ListBox &)> fill;
        Shown expected;
    } rows[] = {
        {"appended", [](ui::ListBox &l) { for (const char *t : {"a", "b", "c"}) l.AddItem(QString::fromLatin1(t)); },
         {{"a", "b", "c"}, -1, {}}},
        {"inserted before the current item",
         [](ui::ListBox &l) {
             l.AddItem(QStringLiteral("a"));
             l.AddItem(QStringLiteral("b"));
             l.setListIndex(1);
             l.AddItem(QStringLiteral("first"), 0);
             l.AddItem(QStringLiteral("last"));
         },
         {{"first", "a", "b", "last"}, 2, {2}}},
        {"sorted",
         [](ui::ListBox &l) {
             l.setSorted(true);
             for (const char *t : {"pear", "apple", "plum", "fig"})
                 l.AddItem(QString::fromLatin1(t));
             l.setListIndex(1);
             l.AddItem(QStringLiteral("date"));
         },
         {{"apple", "date", "fig", "pear", "plum"}, 2, {2}}},
        {"selected in a multiple selection",
         [](ui::ListBox &l) {
             l.setMultiSelect(1);
             for (const char *t : {"a", "b", "c"})
                 l.AddItem(QString::fromLatin1(t));
             l.setSelected(0, true);
             l.setSelected(2, true);
             l.AddItem(QStringLiteral("new"), 1);
         },
         {{"a", "new", "b", "c"}, -1, {0, 3}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Options form;
        form.Show(ui::vbModeless);
        row.fill(form.List1);
        const Shown got = shown(form.List1);
        EXPECT_EQ(got.rows, row.expected.rows);
        EXPECT_EQ(got.current, row.expected.current);
        EXPECT_EQ(got.selected, row.expected.selected);
        form.Unload();
    }
}

// An item of a long text (a whole answer on one row) is sized as the style
// sizes it and shows, wherever the list is scrolled to, what the style's own
// drawing of the whole text shows there, selected or not: its lines, a long
// line's far end, its last line.
TEST_F(FormsTest, ALongItemShowsWhatTheStyleShowsWhereverTheListIsScrolled)
{
    QString text;
    for (int k = 1; k <= 3000; ++k)
        text += QStringLiteral("value %1").arg(k * 7919 % 100000) + QLatin1Char(k % 3 ? ' ' : '\n');
    for (int k = 1; k <= 3000; ++k)
        text += QString::number(k * 7919 % 100000) + QLatin1Char(';');
    text += QStringLiteral("\nthe last line");
    Options form;
    form.List1.Move(120, 120, 4000, 3000);
    form.Show(ui::vbModeless);
    form.List1.AddItem(QStringLiteral("a short item"));
    form.List1.AddItem(text);
    form.List1.AddItem(QStringLiteral("after it"));
    auto *list = static_cast<QListWidget *>(form.List1.widget());
    // Scrolled by pixels, to places inside the item of many lines.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QAbstractItemDelegate *own = list->itemDelegate();
    QStyledItemDelegate plain;
    const auto shownBy = [list](QAbstractItemDelegate *delegate, int x, int y) {
        list->setItemDelegate(delegate);
        list->doItemsLayout();
        list->horizontalScrollBar()->setValue(x);
        list->verticalScrollBar()->setValue(y);
        return std::pair{list->viewport()->grab().toImage(),
                         QSize(list->horizontalScrollBar()->maximum(), list->verticalScrollBar()->maximum())};
    };
    const auto [_, range] = shownBy(&plain, 0, 0);
    ASSERT_GT(range.width(), 10000);
    ASSERT_GT(range.height(), 10000);
    // The long line is the item's last line but one, of 1,002.
    const QRect item = list->visualItemRect(list->item(1));
    const int longLine = item.top() + int(qint64(item.height()) * 1000 / 1002) - 40;
    const struct {
        const char *name;
        int x, y;
        int selected;
    } places[] = {
        {"the start", 0, 0, -1},
        {"the start, the item selected", 0, 0, 1},
        {"the long line's middle", range.width() / 2, longLine, -1},
        {"the long line's end, selected", range.width(), longLine, 1},
        {"the lines' middle", 100, range.height() / 2, -1},
        {"the last lines", 0, range.height(), 1},
    };
    for (const auto &place : places) {
        SCOPED_TRACE(place.name);
        form.List1.setListIndex(place.selected);
        const auto [expected, plainRange] = shownBy(&plain, place.x, place.y);
        const auto [got, ownRange] = shownBy(own, place.x, place.y);
        EXPECT_EQ(ownRange, plainRange);
        ASSERT_EQ(got.size(), expected.size());
        qsizetype differ = 0;
        qsizetype ink = 0;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                differ += got.pixel(x, y) != expected.pixel(x, y);
                ink += expected.pixel(x, y) != expected.pixel(0, 0);
            }
        }
        // Text is shown there, the same but for a rounding of a glyph's place.
        EXPECT_GT(ink, got.width() * got.height() / 50);
        EXPECT_LT(differ, ink / 50) << differ << " of " << got.width() * got.height() << " pixels differ";
    }
    list->setItemDelegate(own);
    form.Unload();
}

// Unload gives check boxes and option buttons back the value and caption
// they had when the form loaded, and raises no Click on the way.
TEST_F(FormsTest, UnloadGivesButtonsBackTheirDesignValueAndCaptionWithoutAClick)
{
    Options form;
    form.Check1.setCaption(QStringLiteral("grid"));
    form.Check1.setValue(ui::vbGrayed);
    form.Option1.setCaption(QStringLiteral("lines"));
    form.Option1.setValue(true);
    form.Load();
    form.Check1.setCaption(QStringLiteral("other"));
    form.Check1.setValue(ui::vbChecked);
    form.Option1.setCaption(QStringLiteral("other"));
    form.Option2.setValue(true);
    form.clicks.clear();
    form.Unload();
    form.Load();
    EXPECT_EQ(form.Check1.Value(), ui::vbGrayed);
    EXPECT_EQ(form.Check1.Caption(), QStringLiteral("grid"));
    EXPECT_TRUE(form.Option1.Value());
    EXPECT_EQ(form.Option1.Caption(), QStringLiteral("lines"));
    EXPECT_FALSE(form.Option2.Value());
    EXPECT_EQ(form.clicks, QStringList());
}

class Captions : public ui::Form {
public:
    ui::CommandButton Command1{this, QStringLiteral("Command1")};
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::Frame Frame1{this, QStringLiteral("Frame1")};
    ui::CheckBox Check1{this, QStringLiteral("Check1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1")};
    Captions() : Form(QStringLiteral("Captions")) {}
};

// Every captioned control, whatever shows its caption, takes the caption it
// had at load back on unload, and the one set before a load is kept again.
TEST_F(FormsTest, UnloadGivesEveryCaptionedControlBackItsDesignCaption)
{
    Captions form;
    const std::pair<const char *, ui::CaptionedControl *> controls[] = {
        {"button", &form.Command1}, {"label", &form.Label1}, {"frame", &form.Frame1},
        {"check box", &form.Check1}, {"option button", &form.Option1},
    };
    for (auto [what, control] : controls)
        control->setCaption(QStringLiteral("design %1").arg(QLatin1String(what)));
    form.Load();
    for (auto [what, control] : controls)
        control->setCaption(QStringLiteral("changed"));
    form.Unload();
    for (auto [what, control] : controls) {
        SCOPED_TRACE(what);
        EXPECT_EQ(control->Caption(), QStringLiteral("design %1").arg(QLatin1String(what)));
    }
    form.Load();
    form.Unload();
    for (auto [what, control] : controls) {
        SCOPED_TRACE(what);
        EXPECT_EQ(control->Caption(), QStringLiteral("design %1").arg(QLatin1String(what)));
    }
}

TEST_F(FormsTest, ControlsWithoutASizeRaise438AndAreFoundByKind)
{
    Options form;
    int frames = 0;
    for (ui::Control *control : form.Controls()) {
        if (control->kind() == ui::Kind::Frame)
            ++frames;
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(form.Option1.Container(), &form.Cadre1);
    try {
        (void)form.Timer1.Width();
        ADD_FAILURE() << "a timer has no Width";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), 438);
    }
    EXPECT_THROW((void)form.mnufile.Left(), runtime::vberror);
    EXPECT_NO_THROW((void)form.Timer1.Left());
}

TEST_F(FormsTest, TwipsConvertBothWays)
{
    Options form;
    EXPECT_DOUBLE_EQ(ui::Screen::TwipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(ui::Screen::TwipsPerPixelY(), 15.0);
    EXPECT_DOUBLE_EQ(ui::Screen::Width(), 1024 * 15.0);
    form.List1.Move(1500, 750, 3000, 1500);
    EXPECT_EQ(form.List1.widget()->geometry(), QRect(100, 50, 200, 100));
    EXPECT_DOUBLE_EQ(form.List1.Left(), 1500);
    form.setWidth(6000);
    form.setHeight(4500);
    EXPECT_DOUBLE_EQ(form.Width(), 6000);
    EXPECT_EQ(form.frameGeometry().width(), 400);
    EXPECT_DOUBLE_EQ(ui::pixelsToTwipsY(7), 105);
}

// The window manager moves a window when it likes: it places one it maps
// (under a load, after the program moved it), and may tell of a place the
// window had before the program's last move. The form stands where the
// program put it, and reads that place back; a move made once the form
// has settled (the user's) is kept, as is the window manager's place for
// a form the program never placed.
TEST_F(FormsTest, AFormKeepsTheProgramsPlaceWhateverTheWindowManagerDoesMeanwhile)
{
    const auto manager = [](ui::Form &form, QPoint at) {
        form.windowHandle()->setFramePosition(at);
        QCoreApplication::processEvents();
    };
    const struct {
        const char *what;
        bool placed;
        std::function<void(ui::Form &)> meanwhile;
        QPoint expected;
    } cases[] = {
        {"placed at the corner after the show", true, [&](ui::Form &form) { manager(form, QPoint(0, 0)); }, {100, 400}},
        {"never placed by the program", false, [&](ui::Form &form) { manager(form, QPoint(30, 60)); }, {30, 60}},
        {"told of its old top before a new left", true,
         [&](ui::Form &form) {
             form.setTop(7500);
             manager(form, QPoint(100, 400));
             form.setLeft(3000);
         },
         {200, 500}},
        {"moved once the form settled", true,
         [&](ui::Form &form) {
             QThread::msleep(1600);
             manager(form, QPoint(30, 60));
         },
         {30, 60}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Options form;
        if (c.placed)
            form.Move(1500, 6000, 4500, 1500);
        form.Show();
        QCoreApplication::processEvents();
        c.meanwhile(form);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.frameGeometry().topLeft(), c.expected);
        EXPECT_DOUBLE_EQ(form.Left(), c.expected.x() * 15.0);
        EXPECT_DOUBLE_EQ(form.Top(), c.expected.y() * 15.0);
        form.Unload();
    }
}

TEST_F(FormsTest, ControlArrayElementsAreFoundByIndexAndRuntimeOnesGoOnUnload)
{
    Options form;
    ui::ControlArray<ui::CommandButton> buttons(&form, QStringLiteral("Command1"));
    std::vector<int> clicked;
    buttons.add(0).Move(0, 0, 900, 300);
    buttons.bind([&](int index, ui::CommandButton &button) {
        button.Click = [&clicked, index] { clicked.push_back(index); };
    });
    form.Load();
    buttons.Load(3);
    buttons(3).click();
    buttons(0).click();
    EXPECT_EQ(clicked, (std::vector<int>{3, 0}));
    EXPECT_EQ(form.control(QStringLiteral("Command1"), 3), &buttons(3));
    form.Unload();
    EXPECT_FALSE(buttons.contains(3));
    EXPECT_THROW(buttons(3), runtime::vberror);
}

class Drawing : public ui::Form {
public:
    ui::PictureBox Image1{this, QStringLiteral("Image1")};
    int paints = 0;
    Drawing() : Form(QStringLiteral("Drawing"))
    {
        Image1.Move(0, 0, 1500, 1500);
        Image1.Paint = [this] { ++paints; };
        Image1.setScaleMode(gdi::vbPixels);
    }
};

TEST_F(FormsTest, AutoRedrawKeepsTheDrawingAcrossHideAndShow)
{
    for (bool autoRedraw : {true, false}) {
        SCOPED_TRACE(autoRedraw ? "AutoRedraw on" : "AutoRedraw off");
        Drawing form;
        form.Image1.setAutoRedraw(autoRedraw);
        form.Show();
        form.paints = 0;
        form.Image1.Line(0, 10, 50, 10, 0x0000FF);
        ASSERT_EQ(form.Image1.Point(20, 10), 0x0000FF);
        form.Hide();
        form.Show();
        EXPECT_EQ(form.Image1.Point(20, 10), autoRedraw ? 0x0000FF : form.Image1.BackColor());
        EXPECT_EQ(form.paints, autoRedraw ? 0 : 1);
    }
}

// The plot's way: the frame drawn with AutoRedraw on, the filled areas with
// it off. Hidden and shown again, the picture keeps its frame and loses only
// the filled area, which its Paint event is there to draw again.
TEST_F(FormsTest, ShowingAgainKeepsWhatWasDrawnWhileAutoRedrawWasOn)
{
    Drawing form;
    form.Image1.setAutoRedraw(true);
    form.Show();
    form.Image1.Line(0, 10, 90, 10, 0xFF0000);
    form.Image1.setAutoRedraw(false);
    form.Image1.Line(20, 30, 60, 60, 0x0000FF, gdi::Box::BF);
    form.paints = 0;
    form.Hide();
    form.Show();
    EXPECT_EQ(form.Image1.Point(50, 10), 0xFF0000);
    EXPECT_EQ(form.Image1.Point(40, 45), form.Image1.BackColor());
    EXPECT_EQ(form.paints, 1);
}

TEST_F(FormsTest, MouseEventsOfAPictureBoxComeInItsScale)
{
    Drawing form;
    std::vector<double> seen;
    form.Image1.MouseDown = [&](int button, int, double x, double y) {
        seen = {double(button), x, y};
    };
    form.Show();
    Script::instance().queue(QStringLiteral("mouse Drawing.Image1 down 300 150"));
    ASSERT_TRUE(Script::instance().waitUntilDone());
    EXPECT_EQ(seen, (std::vector<double>{1, 20, 10}));
}

// A text page printed past its bottom shows its newest line, with a bar
// that scrolls back to the first; a click lands on the row it shows, and a
// clear gives the page back its box.
TEST_F(FormsTest, APagePrintedPastItsBottomScrollsToItsNewestLine)
{
    Drawing form;
    form.Image1.setGrowsDown(true);
    form.Show();
    const QRect box = form.Image1.shown();
    ASSERT_EQ(box.topLeft(), QPoint(0, 0));
    for (int i = 1; i <= 30; ++i)
        form.Image1.Print(QStringLiteral("line %1").arg(i));
    const int height = form.Image1.image().height();
    const QRect shown = form.Image1.shown();
    EXPECT_GT(height, box.height());
    EXPECT_EQ(shown.top() + shown.height(), height);
    EXPECT_LT(shown.width(), box.width());
    auto *bar = form.Image1.widget()->findChild<QScrollBar *>();
    ASSERT_NE(bar, nullptr);
    std::vector<double> seen;
    form.Image1.MouseDown = [&](int, int, double x, double y) { seen = {x, y}; };
    QWidget *widget = form.Image1.widget();
    const QPoint at = widget->contentsRect().topLeft() + QPoint(5, 0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    EXPECT_EQ(seen, (std::vector<double>{5, double(shown.top())}));
    bar->setValue(0);
    EXPECT_EQ(form.Image1.shown().top(), 0);
    form.Image1.Cls();
    EXPECT_EQ(form.Image1.shown(), box);
    EXPECT_EQ(form.Image1.image().height(), box.height());
}

TEST_F(FormsTest, EscapedErrorsOfHandlersGoToTheHook)
{
    std::vector<int> reported;
    ui::setUnhandledError([&](const runtime::vberror &error) { reported.push_back(error.number()); });
    Question form;
    form.commande1.Click = [] { runtime::raise(runtime::err::DivisionByZero); };
    form.commande1.click();
    ui::setUnhandledError(nullptr);
    EXPECT_EQ(reported, (std::vector<int>{11}));
}

// A combo box keeps its text while items are added or removed; only moving
// off a chosen item empties it, and a text set from code raises Change.
TEST_F(FormsTest, ComboBoxTextSurvivesItemChanges)
{
    ui::Form form(QStringLiteral("Combos"));
    ui::ComboBox combo(&form, QStringLiteral("Combo1"));
    int changes = 0;
    combo.Change = [&] { ++changes; };
    combo.setText(QStringLiteral("typed"));
    EXPECT_EQ(changes, 1);
    combo.AddItem(QStringLiteral("a"));
    combo.AddItem(QStringLiteral("b"));
    combo.RemoveItem(0);
    EXPECT_EQ(combo.Text(), QStringLiteral("typed"));
    combo.setListIndex(0);
    EXPECT_EQ(combo.Text(), QStringLiteral("b"));
    combo.setListIndex(-1);
    EXPECT_EQ(combo.Text(), QString());
}

} // namespace

// The script keeps what each box it answered said, so a test answers a
// notice with "box ok" and then looks at its caption and text.
TEST_F(FormsTest, AnsweredBoxesAreRecordedWithCaptionTextAndAnswer)
{
    Script::instance().queue(QStringLiteral("box ok"));
    Script::instance().queue(QStringLiteral("box no"));
    EXPECT_EQ(ui::MsgBox(QStringLiteral("first notice"), ui::vbOKOnly, QStringLiteral("One")), ui::vbOK);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("go on?"), ui::vbYesNo, QStringLiteral("Two")), ui::vbNo);
    const auto &answered = Script::instance().answered();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].caption, QStringLiteral("One"));
    EXPECT_EQ(answered[0].text, QStringLiteral("first notice"));
    EXPECT_EQ(answered[0].answer, QStringLiteral("ok"));
    EXPECT_EQ(answered[1].caption, QStringLiteral("Two"));
    EXPECT_EQ(answered[1].answer, QStringLiteral("no"));
    Script::instance().reset();
    EXPECT_TRUE(Script::instance().answered().empty());
}
