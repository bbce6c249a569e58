// 40,000 cell requests (10,000 rows of four columns, as the link asks them)
// through the DDE client calls to the spreadsheet server program, beside a
// plain baseline in the same run: the same 40,000 answers made from the same
// sheet in this process, with no transport at all.
#include "bench/benchmain.h"
#include "bench/setfile.h"
#include "platform/dde/dde.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int Rows = 10000;
// Column numbers count from 1, as in the item names; column 1, the row number, is not asked for.
// The request counter's factor of 4 must follow the length of this list.
constexpr int Columns[] = {2, 3, 4, 5};

// Row 98, for example, becomes "98;49;1;1;98": the number, its half, its remainder by 97, a
// constant 1 and the number again.
QByteArray sheetBytes()
{
    QByteArray bytes;
    for (int r = 1; r <= Rows; ++r)
        bytes += QByteArray::number(r) + ';' + QByteArray::number(r * 0.5) + ';' + QByteArray::number(r % 97)
                 + ";1;" + QByteArray::number(r) + "\r\n";
    return bytes;
}

struct Server {
    QTemporaryDir dir;
    QString file;
    QProcess process;
    Server()
    {
        file = dir.path() + QStringLiteral("/bench.xls");
        bench::writefile(file, sheetBytes());
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/quorel_sheetserver"),
                      {QStringLiteral("--service"), QStringLiteral("benchsheet"), file});
        process.waitForStarted();
        // Waits until the server has printed a whole line. The loop also ends when 5 seconds pass
        // without new output or the process exits, so the constructor can return with no server
        // ready; the caller notices by the failed connect.
        while (!process.canReadLine() && process.waitForReadyRead(5000)) {
        }
    }
    ~Server()
    {
        // Ended and waited for here, before the members go, so that the process no longer runs
        // when the temporary directory is removed.
        process.kill();
        process.waitForFinished();
    }
};

void BM_RequestsThroughTheServer(benchmark::State &state)
{
    Server server;
    dde::Long inst = 0;
    dde::DdeInitialize(inst, nullptr, dde::APPCMD_CLIENTONLY, 0);
    const dde::Long service = dde::DdeCreateStringHandle(inst, QStringLiteral("benchsheet"), dde::CP_WINANSI);
    // The topic is the sheet's full path, the same string the server got on its command line.
    const dde::Long topic = dde::DdeCreateStringHandle(inst, server.file, dde::CP_WINANSI);
    dde::CONVCONTEXT context;
    const dde::Long conv = dde::DdeConnect(inst, service, topic, &context);
    if (conv == 0) {
        state.SkipWithError("no conversation with the server");
        return;
    }
    for (auto _ : state) {
        std::int64_t bytes = 0;
        for (int r = 1; r <= Rows; ++r) {
            for (const int c : Columns) {
                // The item's handle made and freed per cell, as the link does.
                const dde::Long item = dde::DdeCreateStringHandle(
                    inst, QStringLiteral("l%1c%2").arg(r).arg(c), dde::CP_WINANSI);
                const dde::Long data =
                    dde::DdeClientTransaction(nullptr, 0, conv, item, dde::CF_TEXT, dde::XTYP_REQUEST, 2000, nullptr);
                // The first call, without a buffer, only asks for the length; the second fills the
                // buffer made to that size.
                std::vector<char> buffer(dde::DdeGetData(data, nullptr, 0, 0));
                bytes += dde::DdeGetData(data, buffer.data(), dde::DWord(buffer.size()), 0);
                dde::DdeFreeDataHandle(data);
                dde::DdeFreeStringHandle(inst, item);
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["requests"] = Rows * 4;
    dde::DdeUninitialize(inst);
}

void BM_PlainAnswersInProcess(benchmark::State &state)
{
    std::vector<std::vector<QByteArray>> sheet;
    // The text ends in a line feed, so the split leaves one empty row after the last; the loops
    // below stop at Rows and do not reach it.
    for (const QByteArray &line : sheetBytes().split('\n')) {
        const QList<QByteArray> cells = line.trimmed().split(';');
        sheet.emplace_back(cells.begin(), cells.end());
    }
    for (auto _ : state) {
        std::int64_t bytes = 0;
        for (int r = 1; r <= Rows; ++r) {
            for (const int c : Columns) {
                // Appending detaches this copy, so the sheet keeps its text. Row 98, column 2
                // gives "49", two line-end bytes and a null: 5 bytes.
                QByteArray answer = sheet[r - 1][c - 1];
                answer.append("\r\n");
                answer.append('\0');
                bytes += answer.size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_RequestsThroughTheServer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainAnswersInProcess)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runall<QCoreApplication>(argc, argv);
}
