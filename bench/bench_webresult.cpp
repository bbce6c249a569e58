// The web service's answer shown on its form's controls: a long result
// text set into the multi-line result box and the result label, and many
// values added to the result list one by one, against a plain
// QPlainTextEdit given the same text and a plain QListWidget filled with
// the same items, in the same run.
#include "bench/benchmain.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The result controls as the web-service form sizes them, in twips.
class ResultForm : public ui::Form {
public:
    ui::TextBox Text3{this, QStringLiteral("Text3")};
    ui::ListBox List5{this, QStringLiteral("List5")};
    ui::Label Label21{this, QStringLiteral("Label21")};

    ResultForm() : Form(QStringLiteral("ResultForm"))
    {
        Move(0, 0, 9000, 7000);
        Text3.setMultiLine(true);
        Text3.Move(200, 4920, 3100, 1335);
        List5.Move(200, 3000, 3100, 1800);
        Label21.Move(200, 200, 3100, 400);
    }
};

// A result text of bytes characters: digits in groups, on one line, as a
// service gives a long list of values in one text.
QString resulttext(qint64 bytes)
{
    QString text;
    text.reserve(bytes);
    for (qint64 k = 1; text.size() < bytes; ++k)
        text += QString::number(k * 7919 % 100000) + QLatin1Char(k % 8 == 7 ? ' ' : ';');
    text.truncate(bytes);
    return text;
}

void settle()
{
    QApplication::processEvents();
}

void BM_ResultText(benchmark::State &state)
{
    const QString text = resulttext(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ResultForm form;
        form.Show(ui::vbModeless);
        settle();
        state.ResumeTiming();
        form.Text3.setText(text);
        settle();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The same without a blank: a value such as a long code, one word.
void BM_ResultWord(benchmark::State &state)
{
    QString text = resulttext(state.range(0));
    text.replace(QLatin1Char(' '), QLatin1Char(';'));
    for (auto _ : state) {
        state.PauseTiming();
        ResultForm form;
        form.Show(ui::vbModeless);
        settle();
        state.ResumeTiming();
        form.Text3.setText(text);
        settle();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ResultLabel(benchmark::State &state)
{
    const QString text = resulttext(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ResultForm form;
        form.Show(ui::vbModeless);
        settle();
        state.ResumeTiming();
        form.Label21.setCaption(text);
        form.Label21.widget()->repaint();
        settle();
    }
}

void BM_ResultListItem(benchmark::State &state)
{
    const QString text = resulttext(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ResultForm form;
        form.Show(ui::vbModeless);
        settle();
        state.ResumeTiming();
        form.List5.AddItem(text);
        form.List5.widget()->repaint();
        settle();
    }
}

// The baseline: a plain plain-text edit of the same size, shown, given the
// same text once.
void BM_PlainText(benchmark::State &state)
{
    const QString text = resulttext(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QPlainTextEdit edit;
        edit.resize(207, 89);
        edit.show();
        settle();
        state.ResumeTiming();
        edit.setPlainText(text);
        settle();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_PlainWord(benchmark::State &state)
{
    QString text = resulttext(state.range(0));
    text.replace(QLatin1Char(' '), QLatin1Char(';'));
    for (auto _ : state) {
        state.PauseTiming();
        QPlainTextEdit edit;
        edit.resize(207, 89);
        edit.show();
        settle();
        state.ResumeTiming();
        edit.setPlainText(text);
        settle();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ResultList(benchmark::State &state)
{
    QStringList values;
    for (int k = 0; k < state.range(0); ++k)
        values << QStringLiteral("value = %1").arg(k * 0.5);
    for (auto _ : state) {
        state.PauseTiming();
        ResultForm form;
        form.Show(ui::vbModeless);
        settle();
        state.ResumeTiming();
        form.List5.Clear();
        for (const QString &v : values)
            form.List5.AddItem(v);
        settle();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline: a plain list widget of the same size, shown, filled with
// the same items one by one.
void BM_PlainList(benchmark::State &state)
{
    QStringList values;
    for (int k = 0; k < state.range(0); ++k)
        values << QStringLiteral("value = %1").arg(k * 0.5);
    for (auto _ : state) {
        state.PauseTiming();
        QListWidget list;
        list.resize(207, 120);
        list.show();
        settle();
        state.ResumeTiming();
        for (const QString &v : values)
            list.addItem(v);
        settle();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ResultText)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultWord)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultLabel)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultListItem)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainText)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWord)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultList)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainList)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
