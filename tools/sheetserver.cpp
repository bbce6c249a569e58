// quorel_sheetserver: a small spreadsheet program that answers DDE requests
// over our local transport, so that the spreadsheet link can be used and
// tested on a machine without one.
//
//   quorel_sheetserver [--service NAME] [--delay MS] [FILE]
//
// It serves one service (NAME, else its own file name without ".exe": a copy
// named excel.exe serves "excel"). Its topics are CSV files: FILE and any
// other existing file asked for, Windows paths mapped by the path layer and
// compared whatever their case. Rows are lines, columns split at ";" or TAB,
// bytes in Windows-1252. An item names a cell as "l"row"c"col, or as column
// letters and row ("b3"), with or without a sheet before "." or ":" (any
// sheet name: a CSV file has one sheet). The answer is the cell's text, CR LF
// and a NUL; an empty or missing cell answers CR LF and a NUL alone. --delay
// holds every answer back MS milliseconds.
#include "platform/dde/server.h"
#include "platform/files/paths.h"
#include "platform/runtime/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <vector>

namespace {

using Sheet = std::vector<std::vector<QByteArray>>;

Sheet readSheet(const QString &path)
{
    Sheet sheet;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sheet;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        std::vector<QByteArray> cells;
        QByteArray cell;
        for (const char c : line) {
            if (c == ';' || c == '\t') {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell.append(c);
            }
        }
        cells.push_back(cell);
        sheet.push_back(std::move(cells));
    }
    return sheet;
}

// A native path whose components exist whatever their letter case, with the
// letters they have on disk; "" when a component is missing.
QString findWhateverCase(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    QString found = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QDir dir(found.isEmpty() ? QStringLiteral(".") : found);
        QString match;
        for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty())
            return QString();
        found = dir.filePath(match);
    }
    return found;
}

// The native path of a topic's file (a Windows path mapped by the path
// layer), "" when it names no existing file.
QString fileOf(const QByteArray &topic)
{
    const QFileInfo info(findWhateverCase(files::mapPath(runtime::cp1252::decode(topic))));
    return info.isFile() ? info.absoluteFilePath() : QString();
}

// Column letters to a number: "a" 1, "z" 26, "aa" 27.
int columnOf(const QString &letters)
{
    int n = 0;
    for (const QChar c : letters) {
        n = n * 26 + (c.unicode() - 'a' + 1);
        if (n > 100000)
            return -1;
    }
    return n;
}

// Row and column (from 1) of an item, false when it names no cell.
bool cellOf(const QByteArray &item, int &row, int &col)
{
    static const QRegularExpression rc(QStringLiteral("^l(\\d{1,7})c(\\d{1,5})$"));
    static const QRegularExpression a1(QStringLiteral("^(?:.*[.:])?\\$?([a-z]{1,3})\\$?(\\d{1,7})$"));
    const QString text = runtime::cp1252::decode(item).trimmed().toLower();
    if (const QRegularExpressionMatch m = rc.match(text); m.hasMatch()) {
        row = m.captured(1).toInt();
        col = m.captured(2).toInt();
    } else if (const QRegularExpressionMatch m = a1.match(text); m.hasMatch()) {
        col = columnOf(m.captured(1));
        row = m.captured(2).toInt();
    } else {
        return false;
    }
    return row >= 1 && col >= 1;
}

// The files served, each read once, known whatever the case of its path.
class Sheets {
public:
    bool accept(const QByteArray &topic)
    {
        const QString file = fileOf(topic);
        if (file.isEmpty())
            return false;
        const QString key = file.toLower();
        if (!sheets_.count(key))
            sheets_[key] = readSheet(file);
        topics_[topic] = key;
        return true;
    }

    std::optional<QByteArray> request(const QByteArray &topic, const QByteArray &item)
    {
        int row = 0;
        int col = 0;
        if (!cellOf(item, row, col))
            return std::nullopt;
        const auto known = topics_.find(topic);
        if (known == topics_.end())
            return std::nullopt;
        const Sheet &sheet = sheets_[known->second];
        QByteArray value;
        if (std::size_t(row) <= sheet.size() && std::size_t(col) <= sheet[row - 1].size())
            value = sheet[row - 1][col - 1];
        value.append("\r\n");
        value.append('\0');
        return value;
    }

private:
    std::map<QString, Sheet> sheets_;
    std::map<QByteArray, QString> topics_; // a topic as asked -> its sheet
};

QString ownService(const QString &program)
{
    QString name = QFileInfo(program).fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

int usage()
{
    std::fprintf(stderr, "usage: quorel_sheetserver [--service NAME] [--delay MS] [FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString service = ownService(args.takeFirst());
    QString file;
    int delay = 0;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--service") && !args.isEmpty()) {
            service = args.takeFirst();
        } else if (arg == QLatin1String("--delay") && !args.isEmpty()) {
            bool ok = false;
            delay = args.takeFirst().toInt(&ok);
            if (!ok || delay < 0)
                return usage();
        } else if (arg.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return usage();
        } else {
            file = arg;
        }
    }
    auto sheets = std::make_shared<Sheets>();
    // The file the program was started with is open from the start.
    if (!file.isEmpty() && !sheets->accept(runtime::cp1252::encode(file)))
        std::fprintf(stderr, "quorel_sheetserver: %s: no such file\n", qPrintable(file));
    dde::Server::Handlers handlers;
    handlers.accept = [sheets](const QByteArray &topic) { return sheets->accept(topic); };
    handlers.request = [sheets](const QByteArray &topic, const QByteArray &item) {
        return sheets->request(topic, item);
    };
    dde::Server server(service, handlers, delay);
    QString error;
    if (!server.listen(&error)) {
        std::fprintf(stderr, "quorel_sheetserver: %s\n", qPrintable(error));
        return 1;
    }
    // Tells a starter that waits for it that the service is served.
    std::fprintf(stdout, "serving %s\n", qPrintable(service));
    std::fflush(stdout);
    return app.exec();
}
