// libFuzzer target over the kind detection and the opening of a data set.
// Each input is told apart by its bytes (setKind, diagnose), written as a
// data file, opened and closed again, every box left unanswered (so every
// question is declined). The run stops (abort) when the data file did not
// come back byte for byte or something was left beside it.
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "platform/ui/script.h"
#include "shell/state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir *folder = nullptr;

QByteArray readBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "fuzz_opening: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Settings, drives and the user's folders stay inside a folder of the
    // run, so that nothing of the real user's is touched.
    static QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUOREL_DRIVES", home.filePath(QStringLiteral("drives")).toLocal8Bit());
    qputenv("QUOREL_SETTINGS", home.filePath(QStringLiteral("settings")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    static QApplication app(*argc, *argv);
    ui::Script::instance().setFailureHook([](const QString &) {});
    folder = new QTemporaryDir(home.filePath(QStringLiteral("sets-XXXXXX")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dataset;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    setKind(bytes);
    diagnose(bytes);

    const QString file = folder->filePath(QStringLiteral("f.xy"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fault("cannot write the data file");
        out.write(bytes);
    }
    closefile(0);
    ds = {};
    messages::ops = {};
    shell::shell.modword.clear();
    ui::Script::instance().reset();
    ds.datafile = file;
    ds.chosenfile = file;
    ds.selname = QStringLiteral("f.xy");
    ds.settitle = QStringLiteral("f");
    ds.setname = ds.settitle;
    ds.setbase = file;

    openregroup();
    regroupement();
    closefile(0);

    if (readBack(file) != bytes)
        fault("the data file changed");
    if (QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        != QStringList{QStringLiteral("f.xy")})
        fault("files left beside the data file");
    QFile::remove(file);
    return 0;
}
