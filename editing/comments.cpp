// The comment member in the layout that item 21 of the general record
// tells: 25 records of 82 bytes (70-character texts) or of 212 bytes
// (200-character texts).
//
// The conversion runs when the general record is written, not when item 21
// is changed: converted at the item, a member whose general record was then
// not written no longer matched the stored item 21, and the regroup and the
// save read it with the wrong record length. The new member is written
// beside the old one and renamed over it, so a failed write leaves it whole.
#include "editing/comments.h"

#include "editing/editing.h"

#include "editing/ask.h"
#include "editing/names.h"
#include "dataset/dataset.h"
#include "dataset/replace.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "shell/wrappers.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

namespace editing {

namespace {

constexpr int CommentCount = 25;
constexpr qint64 ShortMember = CommentCount * dataset::commentrec::length;   // 2050
constexpr qint64 LongMember = CommentCount * dataset::commentxrec::length;   // 5300

bool extendedbit(const QString &item21)
{
    return (shell::ascof(item21) & 1) != 0;
}

QByteArray widened(const QByteArray &bytes)
{
    const auto old = dataset::decode<dataset::commentrec>(bytes);
    dataset::commentxrec rec;
    rec.kind = old.kind;
    rec.text = old.text.leftJustified(dataset::commentxrec::textLength, u' ');
    rec.label = old.label;
    rec.flag = old.flag;
    return dataset::encode(rec);
}

QByteArray narrowed(const QByteArray &bytes)
{
    const auto old = dataset::decode<dataset::commentxrec>(bytes);
    dataset::commentrec rec;
    rec.kind = old.kind;
    rec.text = old.text.left(dataset::commentrec::textLength);
    rec.label = old.label;
    rec.flag = old.flag;
    return dataset::encode(rec);
}

// The 25 records of file 4 rewritten into a new file beside the member,
// which then takes the member's place; file 4 is open again afterwards,
// with the new length when the rename was made, else with the old one.
void rewrite(int oldlength, int newlength, QByteArray (*convert)(const QByteArray &))
{
    QString temp;
    bool replaced = false;
    try {
        temp = dataset::createBeside(ds.setfile4);
        const int scratch = files::FreeFile();
        files::Open(temp, files::Mode::Random, scratch, newlength);
        for (int i = 1; i <= CommentCount; ++i)
            files::Put(scratch, i, convert(files::Get(4, i, oldlength)));
        files::Close(scratch);
        dataset::closefile(4);
        dataset::replaceWith(temp, ds.setfile4);
        replaced = true;
    } catch (const runtime::vberror &) {
        dataset::discard(temp);
        if (!files::isOpen(4))
            dataset::openfile(0, ds.setfile4, 4, QStringLiteral("r"), oldlength, 0);
        throw;
    }
    if (replaced)
        dataset::openfile(0, ds.setfile4, 4, QStringLiteral("r"), newlength, 0);
}

} // namespace

bool narrowingrefused(std::int16_t &item21code)
{
    if ((item21code & 1) != 0 || !files::isOpen(4) || files::LOF(4) != LongMember)
        return false;
    if (question(messages::msgtext(938), ui::vbYesNo + ui::vbCritical, messages::msgtext(102)) == ui::vbYes)
        return false;
    std::int16_t flag = 1;
    ds.generalbuf.extcomments = mergebits(item21code, flag).left(1);
    notice(messages::msgtext(939), ui::vbInformation, messages::msgtext(99));
    messages::markcancelled();
    messages::abortop();
    return true;
}

bool convcomments()
{
    const bool extended = extendedbit(ds.generalbuf.extcomments);
    const qint64 length = files::isOpen(4) ? files::LOF(4) : -1;
    try {
        if (extended && length == ShortMember) {
            rewrite(dataset::commentrec::length, dataset::commentxrec::length, widened);
        } else if (!extended && length == LongMember) {
            rewrite(dataset::commentxrec::length, dataset::commentrec::length, narrowed);
            // The main file is cut to its new, shorter length at the save.
            dataset::setdirty(15, -1);
        }
    } catch (const runtime::vberror &error) {
        messages::showerr(error);
        return false;
    }
    ds.extcomments = extended ? QStringLiteral("1") : QStringLiteral("0");
    ds.commentreclen = dataset::commentreclenFor(ds.extcomments);
    return true;
}

} // namespace editing
