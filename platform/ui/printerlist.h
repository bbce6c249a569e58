// The printers the common print dialog lists. The printer layer, built
// after this one, fills the list when it starts.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

// The printers the common print dialog lists, which the printer layer
// gives it: their names, the one the page goes to now, the file where a
// printer that writes files puts its document (empty for the others), and
// the choice of another printer as the one the page goes to.
struct PrinterList {
    std::function<QStringList()> names = [] { return QStringList(); };
    std::function<QString()> current = [] { return QString(); };
    std::function<QString(const QString &)> output = [](const QString &) { return QString(); };
    std::function<void(const QString &)> choose = [](const QString &) {};
};
PrinterList &printerList();

} // namespace ui
