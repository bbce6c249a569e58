#include "platform/companion/marks.h"

#include "platform/gdi/color.h"

#include <QColor>

#include <algorithm>

namespace companion {

namespace {

// What a character of the text does in the shown text.
enum class Role { Copy, PassageStart, PassageEnd, HintStart, HintEnd, StretchStart, StretchEnd };

struct Roles {
    std::vector<Role> role;
    std::vector<long> colour;     // at a HintEnd: the hint's colour
    std::vector<qsizetype> next;  // at a HintEnd: where the text goes on
};

// Pairs each closing marker with the nearest opening one before it; an
// opening marker followed by another of its kind before any closing one is
// lone, and so is a closing marker with nothing open.
Roles pairmarks(const QString &text)
{
    const qsizetype n = text.size();
    Roles roles{std::vector<Role>(size_t(n), Role::Copy), std::vector<long>(size_t(n), NoColour),
                std::vector<qsizetype>(size_t(n), 0)};
    qsizetype passage = -1;
    qsizetype stretch = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == PassageOpen) {
            passage = i;
        } else if (c == PassageClose && passage >= 0) {
            qsizetype length = 0;
            const long colour = colourhint(text, passage, &length);
            if (colour == NoColour) {
                roles.role[size_t(passage)] = Role::PassageStart;
                roles.role[size_t(i)] = Role::PassageEnd;
            } else {
                roles.role[size_t(passage)] = Role::HintStart;
                roles.role[size_t(i)] = Role::HintEnd;
                roles.colour[size_t(i)] = colour;
                roles.next[size_t(i)] = passage + length;
                i = passage + length - 1;
            }
            passage = -1;
        } else if (c == StretchOpen) {
            stretch = i;
        } else if (c == StretchClose && stretch >= 0) {
            roles.role[size_t(stretch)] = Role::StretchStart;
            roles.role[size_t(i)] = Role::StretchEnd;
            stretch = -1;
        }
    }
    return roles;
}

// Builds the shown text run by run. A passage stands on lines of its own:
// the break before it is made when it opens, the break after it only when
// something visible follows, so that a passage ending the text adds no
// empty line.
class Builder {
public:
    void copy(QChar c)
    {
        if (skipBlanks_ && c == QLatin1Char(' '))
            return;
        if (needBreak_ && c != QLatin1Char('\n'))
            out_ += QLatin1Char('\n');
        needBreak_ = false;
        skipBlanks_ = false;
        out_ += c;
    }
    void openPassage()
    {
        trimBlanks();
        if (!out_.isEmpty() && !out_.endsWith(QLatin1Char('\n')))
            out_ += QLatin1Char('\n');
        needBreak_ = false;
        skipBlanks_ = true;
        passage_ = open(false, PassageColour);
    }
    void closePassage()
    {
        trimBlanks();
        close(passage_);
        needBreak_ = true;
        skipBlanks_ = true;
    }
    void openHint() { hint_ = open(false, NoColour); }
    void closeHint(long colour)
    {
        if (hint_ >= 0)
            formats_[size_t(hint_)].colour = colour;
        close(hint_);
    }
    void openStretch() { stretch_ = open(true, NoColour); }
    void closeStretch() { close(stretch_); }

    ShownText result()
    {
        ShownText shown{out_, {}};
        for (const MarkFormat &format : formats_) {
            if (format.length > 0)
                shown.formats.push_back(format);
        }
        return shown;
    }

private:
    int open(bool bold, long colour)
    {
        formats_.push_back({int(out_.size()), 0, bold, colour});
        return int(formats_.size()) - 1;
    }
    void close(int &index)
    {
        if (index < 0)
            return;
        MarkFormat &format = formats_[size_t(index)];
        format.length = std::max(0, int(out_.size()) - format.start);
        index = -1;
    }
    // Blanks at a passage's breaks go; a run that ended among them is cut
    // back, so that it does not reach what comes after.
    void trimBlanks()
    {
        while (out_.endsWith(QLatin1Char(' ')))
            out_.chop(1);
        for (MarkFormat &format : formats_) {
            if (format.length > 0 && format.start + format.length > out_.size())
                format.length = std::max(0, int(out_.size()) - format.start);
        }
    }

    QString out_;
    std::vector<MarkFormat> formats_;
    int passage_ = -1;
    int hint_ = -1;
    int stretch_ = -1;
    bool needBreak_ = false;
    bool skipBlanks_ = false;
};

} // namespace

long colourhint(const QString &text, qsizetype at, qsizetype *length)
{
    if (at < 0 || at >= text.size() || text.at(at) != PassageOpen)
        return NoColour;
    const qsizetype p2 = text.indexOf(PassageClose, at + 1);
    const qsizetype p3 = p2 < 0 ? -1 : text.indexOf(PassageClose, p2 + 1);
    if (p3 < 0)
        return NoColour;
    // A colour is an RGB value: at most eight decimal digits, up to white.
    const QString digits = text.mid(p2 + 1, p3 - p2 - 1);
    if (digits.isEmpty() || digits.size() > 8)
        return NoColour;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return NoColour;
    }
    const long colour = digits.toLong();
    if (colour > 0xFFFFFF)
        return NoColour;
    if (length)
        *length = p3 - at + 1;
    return colour;
}

ShownText showmarks(const QString &raw)
{
    const QString text = QString(raw).remove(QLatin1Char('\r'));
    const Roles roles = pairmarks(text);
    Builder builder;
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (roles.role[size_t(i)]) {
        case Role::Copy: builder.copy(text.at(i)); break;
        case Role::PassageStart: builder.openPassage(); break;
        case Role::PassageEnd: builder.closePassage(); break;
        case Role::HintStart: builder.openHint(); break;
        case Role::HintEnd:
            builder.closeHint(roles.colour[size_t(i)]);
            i = roles.next[size_t(i)] - 1;
            break;
        case Role::StretchStart: builder.openStretch(); break;
        case Role::StretchEnd: builder.closeStretch(); break;
        }
    }
    return builder.result();
}

TextMeasure measureshown(const QString &shown)
{
    TextMeasure measure;
    if (shown.isEmpty())
        return measure;
    for (const QString &line : shown.split(QLatin1Char('\n'))) {
        ++measure.lines;
        measure.widest = std::max(measure.widest, int(line.size()));
    }
    return measure;
}

namespace {

// The look of one character: bold when a bold run covers it, the colour of
// the innermost coloured run (the one that started last).
struct Look {
    bool bold = false;
    long colour = NoColour;
    bool operator==(const Look &) const = default;
};

Look lookAt(const ShownText &shown, int position)
{
    Look look;
    for (const MarkFormat &format : shown.formats) {
        if (position < format.start || position >= format.start + format.length)
            continue;
        look.bold = look.bold || format.bold;
        if (format.colour != NoColour)
            look.colour = format.colour;
    }
    return look;
}

QString styled(const QString &run, const Look &look)
{
    QString html = run.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    if (look == Look{})
        return html;
    QString style;
    if (look.bold)
        style += QLatin1String("font-weight:bold;");
    if (look.colour != NoColour)
        style += QStringLiteral("color:%1;").arg(gdi::toQColor(look.colour).name());
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, html);
}

} // namespace

QString richtext(const ShownText &shown)
{
    // Runs of blanks are kept as typed: the texts align columns with them.
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">");
    int runStart = 0;
    Look runLook = lookAt(shown, 0);
    const int n = int(shown.text.size());
    for (int i = 1; i <= n; ++i) {
        const Look look = i < n ? lookAt(shown, i) : Look{};
        if (i < n && look == runLook)
            continue;
        html += styled(shown.text.mid(runStart, i - runStart), runLook);
        runStart = i;
        runLook = look;
    }
    return html + QLatin1String("</p>");
}

} // namespace companion
