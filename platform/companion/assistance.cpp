#include "platform/companion/assistance.h"

#include "platform/companion/folders.h"
#include "platform/ui/screen.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>

namespace companion {

namespace {

// The window's design size, the most it takes of a larger screen; on a
// smaller one it keeps a margin for the desktop's panels and frame.
constexpr double DesignWidth = 14400;
constexpr double DesignHeight = 10800;
constexpr double ScreenMargin = 900;
constexpr double Gap = 120;
constexpr double RowHeight = 360;
// Narrower than this, the row of the search does not fit: the controls
// stay where they were.
constexpr double MinimumWidth = 9000;
// The guide's body text, in points: the rest of the window keeps the
// forms' small font, the text is read at length.
constexpr double GuidePoints = 10;

} // namespace

AssistanceWindow::AssistanceWindow() : ui::Form(QStringLiteral("assistance"))
{
    setWidth(std::min(DesignWidth, ui::Screen::Width() - ScreenMargin));
    setHeight(std::min(DesignHeight, ui::Screen::Height() - ScreenMargin));
    Move(std::max(0.0, (ui::Screen::Width() - Width()) / 2), std::max(0.0, (ui::Screen::Height() - Height()) / 2));
    Label1.setBackStyle(0);
    Label2.setBackStyle(0);
    RichTextBox1.setLocked(true);
    RichTextBox1.setFontSize(GuidePoints);
    commande1.setDefault(true);
    commande2.setCancel(true);
    commande1.Click = [this] { findnext(); };
    commande2.Click = [this] { Hide(); };
    // New words are looked for from the top.
    Text1.Change = [this] {
        Label2.setCaption(QString());
        RichTextBox1.setSelStart(0);
    };
    setLanguage(false);
}

// The controls follow the window's client area, whose size the window
// knows once it is laid out (and again when the user resizes it).
void AssistanceWindow::Form_Resize()
{
    placecontrols();
}

void AssistanceWindow::placecontrols()
{
    const double inner = innerWidth();
    const double top = 2 * Gap + RowHeight;
    if (inner < MinimumWidth || innerHeight() < top + RowHeight)
        return;
    Label1.Move(Gap, Gap + 40, 1300, RowHeight);
    Text1.Move(Gap + 1300, Gap, 3600, RowHeight);
    commande1.Move(Gap + 5000, Gap, 1500, RowHeight);
    Label2.Move(Gap + 6600, Gap + 40, std::max(600.0, inner - 8400 - 2 * Gap), RowHeight);
    commande2.Move(inner - Gap - 1500, Gap, 1500, RowHeight);
    RichTextBox1.Move(Gap, top, inner - 2 * Gap, innerHeight() - top - Gap);
}

void AssistanceWindow::setLanguage(bool french)
{
    french_ = french;
    setCaption(french ? QStringLiteral("Quorel : assistance technique") : QStringLiteral("Quorel : technical assistance"));
    Label1.setCaption(french ? QStringLiteral("Rechercher :") : QStringLiteral("Find :"));
    commande1.setCaption(french ? QStringLiteral("Suivant") : QStringLiteral("Find next"));
    commande2.setCaption(french ? QStringLiteral("Fermer") : QStringLiteral("Close"));
    Label2.setCaption(QString());
    // The guide is Markdown: the box's own widget lays out its headings,
    // lists, tables and emphasis, which the platform's plain text would not.
    if (auto *edit = qobject_cast<QTextEdit *>(RichTextBox1.widget()))
        edit->setMarkdown(guidetext(french));
    RichTextBox1.setSelStart(0);
}

void AssistanceWindow::findnext()
{
    const QString words = Text1.Text().trimmed();
    if (words.isEmpty())
        return;
    const QString text = RichTextBox1.Text();
    const int from = RichTextBox1.SelStart() + RichTextBox1.SelLength();
    qsizetype at = text.indexOf(words, from, Qt::CaseInsensitive);
    const bool again = at < 0 && from > 0;
    if (again)
        at = text.indexOf(words, 0, Qt::CaseInsensitive);
    if (at < 0) {
        Label2.setCaption(french_ ? QStringLiteral("introuvable dans le guide") : QStringLiteral("not in the guide"));
        return;
    }
    RichTextBox1.setSelStart(int(at));
    RichTextBox1.setSelLength(int(words.size()));
    Label2.setCaption(again ? (french_ ? QStringLiteral("depuis le début") : QStringLiteral("from the top again"))
                            : QString());
}

QString guidefile(bool french)
{
    return sharedDataDir() + (french ? QStringLiteral("/guide/guide.fr.md") : QStringLiteral("/guide/guide.md"));
}

QString guidetext(bool french)
{
    const QString path = guidefile(french);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return (french ? QStringLiteral("Le guide %1 ne peut pas être lu.") : QStringLiteral("The guide %1 cannot be read."))
            .arg(path);
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\([^)]*\))"));
    return QString::fromUtf8(file.readAll()).remove(picture);
}

std::int16_t assistance(std::int16_t langcode, std::int16_t)
{
    AssistanceWindow window;
    window.Load();
    window.setLanguage(langcode == 'F');
    window.Show(ui::vbModal);
    window.Unload();
    return 1;
}

} // namespace companion
