/*
 * Builds the refusal sentence for a set with too many curves, in French or English; the count is
 * put into the text without being compared with the limit.
 */
#include "dataset/capacity.h"

#include "shell/state.h"

namespace dataset {

QString toomanycurves(int count)
{
    const QString number = QString::number(count);
    const QString limit = QString::number(MaxSetCurves);
    if (shell::french())
        return QString::fromUtf8("Le fichier de données aurait %1 courbes, plus que les %2 qu'un fichier de "
                                 "données peut contenir")
            .arg(number, limit);
    return QStringLiteral("The data set would hold %1 curves, more than the %2 a data set can hold")
        .arg(number, limit);
}

} // namespace dataset
