#pragma once
// The names of the current data set that the choice of a file leaves before
// the opening, for the tests that open a set without the open dialog.
#include "dataset/state.h"

#include <QFileInfo>
#include <QString>

namespace testenv {

inline void namechosen(const QString &file)
{
    dataset::ds.datafile = file;
    dataset::ds.chosenfile = file;
    dataset::ds.selname = QFileInfo(file).fileName();
    dataset::ds.settitle = QFileInfo(file).completeBaseName();
    dataset::ds.setname = dataset::ds.settitle;
    dataset::ds.setbase = file;
}

} // namespace testenv
