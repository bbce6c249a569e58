#include "messages/faults.h"

#include "messages/msgtext.h"
#include "platform/files/fullwrite.h"
#include "shell/state.h"

namespace messages {

namespace {

bool damagedread(int number)
{
    return number == runtime::err::InputPastEnd || number == runtime::err::TypeMismatch
        || number == runtime::err::BadRecordNumber || number == runtime::err::Overflow;
}

} // namespace

QString faultfacts(const runtime::vberror &error, const QString &file)
{
    const bool french = shell::french();
    if (damagedread(error.number()))
        return french ? QString::fromUtf8("Le fichier %1 est endommagé.").arg(file)
                      : QStringLiteral("The file %1 is damaged.").arg(file);
    QString facts = (french ? QStringLiteral("Fichier : ") : QStringLiteral("File : ")) + file;
    const qint64 needed = files::lastfullwrite();
    if (error.number() == runtime::err::DiskFull && needed >= 0)
        facts += french ? QString::fromUtf8(" ; l'écriture demandait %1 octets").arg(needed)
                        : QStringLiteral(" ; the write needed %1 bytes").arg(needed);
    return facts + QLatin1Char('.');
}

QString described(const runtime::vberror &error)
{
    // A full disk is the one file error whose description alone leaves the
    // user without a way on: which file, and how much room to make.
    if (error.number() != runtime::err::DiskFull || files::lastfullfile().isEmpty())
        return error.description();
    // The file noted is the user's, never a working file of ours written for it.
    QString facts = faultfacts(error, files::lastfullfile());
    // The box's own words follow the facts' last sentence.
    facts.chop(1);
    return error.description() + QStringLiteral(". ") + facts;
}

QString writefault(const runtime::vberror &error, const QString &file)
{
    return msgtext(854) + error.description() + QStringLiteral(". ") + faultfacts(error, file);
}

} // namespace messages
