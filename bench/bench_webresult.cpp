// The web service's answer shown on its form's controls: a long result
// text set into the multi-line result box, the result label and one item of
// the result list, the three together as the form shows an answer, and many
// values added to the result list one by one; against a plain
// QPlainTextEdit given the same text and a plain QListWidget filled with the
// same items, in the same run.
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
        Label21.Move(200, 200, 7000, 375);
    }
};

// The shapes of a long answer: one paragraph with a blank every 10
// characters, many short lines (three values a line), and one word without
// a blank (a long code, values joined by semicolons).
enum Shape { Paragraph, Lines, Word };

QString shapedtext(int shape, qint64 bytes)
{
    QString text;
    text.reserve(bytes + 16);
    for (qint64 k = 1; text.size() < bytes; ++k) {
        const QString value = QString::number(100000000 + k * 7919 % 100000000);
        switch (shape) {
        case Paragraph: text += value + QLatin1Char(' '); break;
        case Lines: text += QStringLiteral("value ") + value + (k % 3 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ")); break;
        default: text += value + QLatin1Char(';'); break;
        }
    }
    text.truncate(bytes);
    return text;
}

const char *shapename(int shape)
{
    return shape == Paragraph ? "paragraph" : shape == Lines ? "lines" : "word";
}

void settle()
{
    QApplication::processEvents();
}

// Which of the form's controls a run gives the answer to.
enum Shown { Box, Label, ListItem, All };

void show(ResultForm &form, int shown, const QString &text)
{
    if (shown == ListItem || shown == All) {
        form.List5.AddItem(text);
        form.List5.widget()->repaint();
    }
    if (shown == Label || shown == All) {
        form.Label21.setCaption(text);
        form.Label21.widget()->repaint();
    }
    if (shown == Box || shown == All)
        form.Text3.setText(text);
}

// The form shown, then given an answer of one shape and size in the
// controls of one kind, or in all three as the web-service form shows it.
template <int shown>
void BM_Result(benchmark::State &state)
{
    const QString text = shapedtext(int(state.range(0)), state.range(1));
    state.SetLabel(shapename(int(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        ResultForm form;
        form.Show(ui::vbModeless);
        settle();
        state.ResumeTiming();
        show(form, shown, text);
        settle();
    }
    state.SetBytesProcessed(state.iterations() * state.range(1));
}

// The baseline: a plain plain-text edit of the box's size, shown, given the
// same text with its lines ended as the edit ends them, without wrapping:
// one layout of the text, the least that showing it can cost.
void BM_PlainShape(benchmark::State &state)
{
    QString text = shapedtext(int(state.range(0)), state.range(1));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    state.SetLabel(shapename(int(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.resize(207, 89);
        edit.show();
        settle();
        state.ResumeTiming();
        edit.setPlainText(text);
        settle();
    }
    state.SetBytesProcessed(state.iterations() * state.range(1));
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

// The one table of answers: each shape at 100 KB, 1 MB and 4 MB.
void shapes(benchmark::internal::Benchmark *b)
{
    for (int shape : {Paragraph, Lines, Word})
        for (int bytes : {100 * 1024, 1024 * 1024, 4 * 1024 * 1024})
            b->Args({shape, bytes});
}
BENCHMARK(BM_Result<All>)->Name("BM_ResultForm")->Apply(shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Result<Box>)->Name("BM_ResultBox")->Apply(shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Result<Label>)->Name("BM_ResultLabel")->Apply(shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Result<ListItem>)->Name("BM_ResultListItem")->Apply(shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainShape)->Apply(shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultList)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainList)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return bench::runall<QApplication>(argc, argv);
}
