// The link's server table and the helpers the link dialog and the transport
// share: the file patterns and dialog filters by server, the status line,
// the kept list selections and the closing of the dialog.
#include "grid/linkops.h"

#include "grid/link.h"

#include "grid/feuille9.h"
#include "messages/msgtext.h"
#include "shell/registry.h"

namespace grid {

namespace {

struct ServerRow {
    const char *label;
    const char *service;  // nullptr: the user types the service
    const char *program;
    const char *pattern;  // the file list's pattern
    std::int16_t filterindex; // the file dialog's filter index; 0 unchanged
};

// The pairings stand as the table gives them (both open OFFICE rows name
// "libreoffice.org"; the Libre OFFICE rows have no key).
const ServerRow ServerTable[] = {
    {"all", nullptr, nullptr, "*.*", 1},
    {"EXCEL (16 bits)", "excel", "Microsoft Excel", "*.xls", 2},
    {"LOTUS 123 (16 bits)", "123w", "1-2-3 pour Windows", "*.wk?", 3},
    {"EXCEL (32 bits)", "excel", "Microsoft Excel", "*.xls", 2},
    {"LOTUS 123 (32 bits)", "123w", "1-2-3 pour Windows", "*.123;*.wk?", 4},
    {"STAR OFFICE (32 bits)", "soffice", "openoffice.org", "*.sxc", 5},
    {"open OFFICE (32 bits)", "soffice", "libreoffice.org", "*.ods", 6},
    {"Libre OFFICE (32 bits)", nullptr, nullptr, "*.*", 0},
    {"open OFFICE (64 bits)", "soffice", "libreoffice.org", "*.*", 0},
    {"Libre OFFICE (64 bits)", nullptr, nullptr, "*.*", 0},
    {"non défini", nullptr, nullptr, "*.*", 0},
};

const char *const DataFilter =
    "all files (*.*)|*.*|Excel 3 à 8|*.xls|Lotus 123|*.wk?|Lotus 2000 |*.123|Star Office|*.sxc|Open Office|*.ods";
const char *const ProgramFilter = "all files (*.*)|*.*|executables|*.exe";

// The row of a label; an empty label is row 0; -1 for a label not in the table.
int rowof(const QString &label)
{
    if (label.isEmpty())
        return 0;
    for (int i = 0; i <= 10; ++i)
        if (label == QString::fromUtf8(ServerTable[i].label))
            return i;
    return -1;
}

} // namespace

void initddeservers()
{
    for (int i = 0; i <= 10; ++i)
        lienz.ddeservers[i] = QString::fromUtf8(ServerTable[i].label);
}

void serverkey(const QString &label, QString &program, QString &service)
{
    const int row = rowof(label);
    if (row < 0 || !ServerTable[row].service)
        return;
    program = QString::fromUtf8(ServerTable[row].program);
    service = QString::fromUtf8(ServerTable[row].service);
}

void linkfilters(int mode)
{
    const int row = rowof(lienz.serverlabel);
    switch (mode) {
    case 1:
        feuille9().Fichier1.setPattern(QString::fromUtf8(row < 0 ? "*.*" : ServerTable[row].pattern));
        break;
    case 2:
        lienz.dlgfilter = QString::fromUtf8(DataFilter);
        if (row >= 0 && ServerTable[row].filterindex != 0)
            lienz.dlgfilterindex = ServerTable[row].filterindex;
        break;
    case 3:
        feuille9().Fichier1.setPattern(QStringLiteral("*.exe"));
        break;
    case 4:
        lienz.dlgfilter = QString::fromUtf8(ProgramFilter);
        break;
    default:
        break;
    }
}

void linkstatus(long colour, int message, const QString &caption, bool underline)
{
    Feuille9 &f = feuille9();
    f.Texte3.setBackColor(colour);
    f.Texte3.setFontBold(true);
    f.Texte3.setFontUnderline(underline);
    f.Texte3.setText(messages::msgtext(message));
    f.Etiquette1.setCaption(caption);
}

QString joinfolder(const QString &folder, const QString &name)
{
    const QChar separator = folder.startsWith(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    if (folder.endsWith(separator))
        return folder + name;
    return folder + separator + name;
}

void savelinklists(const QString &mode)
{
    Feuille9 &f = feuille9();
    lienz.drivesel = std::int16_t(f.Lecteur1.ListIndex());
    lienz.dirsel = std::int16_t(f.Répertoire1.ListIndex());
    lienz.filesel = std::int16_t(f.Fichier1.ListIndex());
    if (mode == QLatin1String("data")) {
        lienz.linkdrive = lienz.drivesel;
        lienz.linkfolder = lienz.listfolder;
        lienz.linkfile = lienz.listfile;
        lienz.srcpath = joinfolder(lienz.linkfolder, lienz.linkfile);
        lienz.srcname = lienz.linkfile;
    } else if (mode == QLatin1String("appp")) {
        lienz.progdrive = lienz.drivesel;
        lienz.progfolder = lienz.listfolder;
    }
}

void closelinkform()
{
    if (linkformmade() && feuille9().Visible())
        feuille9().Hide();
    shell::unloadform(9);
    ddeclose();
}

} // namespace grid
