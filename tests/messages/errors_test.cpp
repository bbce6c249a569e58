// The error convention: the handler forms' boxes and their Yes and No, the
// operation flags, and the file-error decision with its bounded retries.
#include "messages/errors.h"
#include "platform/files/fullwrite.h"
#include "messages/links.h"

#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "shell/state.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

namespace {

using messages::ops;
using ui::Script;

// An integer division as the runtime does it: error 11 for a zero divisor.
int divide(int a, int b)
{
    if (b == 0)
        runtime::raise(runtime::err::DivisionByZero);
    return a / b;
}

class ErrorConvention : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script::instance().reset();
        ops = {};
        shell::shell = {};
        messages::links.closeall = messages::plain::closeallfiles;
        messages::links.shutdown = [] {};
    }
    void TearDown() override
    {
        files::Reset();
        Script::instance().reset();
        messages::links.shutdown = [] {};
    }
    void expectScriptClean()
    {
        EXPECT_TRUE(Script::instance().failures().isEmpty())
            << Script::instance().failures().join('\n').toStdString();
    }
    testenv::DriveRoot drives;
};

TEST_F(ErrorConvention, DivisionByZeroInTheResumeFormTellsTheErrorAndAsksToResume)
{
    const runtime::vberror error(runtime::err::DivisionByZero);
    EXPECT_EQ(messages::handlertext(messages::HandlerForm::Resume, error),
              QStringLiteral("Division by zero. Attempt to resume ?"));
}

// A full disk names the user's file (never the new file of ours written
// for it) and what the whole write needed, once, in each handler's form.
TEST_F(ErrorConvention, AFullDiskTellsTheFileAndWhatTheWriteNeededInEveryForm)
{
    const struct {
        messages::HandlerForm form;
        const char *text;
    } rows[] = {
        {messages::HandlerForm::Resume,
         "Disk full. File : /data/big.xy ; the write needed 31457280 bytes. Attempt to resume ?"},
        {messages::HandlerForm::Continue,
         "Disk full. File : /data/big.xy ; the write needed 31457280 bytes ;  Do you want to continue ?"},
        {messages::HandlerForm::Unexpected,
         "Disk full. File : /data/big.xy ; the write needed 31457280 bytes. unexpected error, do you want the "
         "program to continue ?"},
    };
    files::notefullwrite(31457280, QStringLiteral("/data/big.xy.quorel-aB3dE9"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(messages::handlertext(row.form, runtime::vberror(runtime::err::DiskFull)),
                  QString::fromLatin1(row.text));
    }
    // Another error says what it always said.
    EXPECT_EQ(messages::handlertext(messages::HandlerForm::Resume, runtime::vberror(runtime::err::DivisionByZero)),
              QStringLiteral("Division by zero. Attempt to resume ?"));
    files::notefullwrite(-1);
}

// A set whose name leaves no room for a working name of its own is
// rewritten under the folder's short one (".quorel-" and six letters): the
// box names the set, which that name does not carry.
TEST_F(ErrorConvention, AFullDiskUnderAShortWorkingNameTellsTheSetItWasWrittenFor)
{
    const QString set = QStringLiteral("/data/") + QString(250, u'a') + QStringLiteral(".xy");
    const QString working = QStringLiteral("/data/.quorel-aB3dE9");
    files::noteuserfile(working, set);
    files::notefullwrite(4096, working);
    files::forgetuserfile(working);
    EXPECT_EQ(messages::handlertext(messages::HandlerForm::Resume, runtime::vberror(runtime::err::DiskFull)),
              QStringLiteral("Disk full. File : ") + set + QStringLiteral(" ; the write needed 4096 bytes. Attempt to resume ?"));
    files::notefullwrite(-1);
}

TEST_F(ErrorConvention, YesGoesOnWithTheNextStepAndNoAbandonsTheRest)
{
    const struct {
        const char *answer;
        bool lastStepRuns;
        const char *cancelflag;
        int opcountRise;
        bool fileStaysOpen;
    } rows[] = {
        {"yes", true, "N", 0, true},
        {"no", false, "O", 2, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        ops = {};
        shell::shell.chain = QStringLiteral("o");
        files::Open(QStringLiteral("c:\\work.txt"), files::Mode::Output, 3);
        Script::instance().queue(QStringLiteral("box %1").arg(QLatin1String(row.answer)));

        int quotient = -1;
        bool lastStep = false;
        messages::ErrorScope scope(messages::HandlerForm::Resume);
        scope.step([&] { quotient = divide(10, 0); });
        scope.step([&] { lastStep = true; });

        EXPECT_EQ(quotient, -1);
        EXPECT_EQ(lastStep, row.lastStepRuns);
        EXPECT_EQ(scope.abandoned(), !row.lastStepRuns);
        EXPECT_EQ(ops.cancelflag, QLatin1String(row.cancelflag));
        EXPECT_EQ(ops.opcount, row.opcountRise);
        EXPECT_EQ(files::isOpen(3), row.fileStaysOpen);
        EXPECT_EQ(shell::shell.chain.isEmpty(), !row.lastStepRuns);
        expectScriptClean();
        files::Reset();
    }
}

TEST_F(ErrorConvention, TestflagCodesReadTheirFlagsExactly)
{
    ops.endingflag = QStringLiteral("o");
    EXPECT_EQ(messages::testflag(0), -1);
    EXPECT_EQ(messages::testflag(2), -1);  // ending, though not cancelled
    EXPECT_EQ(messages::testflag(1), 0);
    ops = {};
    ops.cancelflag = QStringLiteral("o");  // lower case does not count
    EXPECT_EQ(messages::testflag(1), 0);
    ops.cancelflag = QStringLiteral("O");
    ops.fileerr = QStringLiteral("O");
    EXPECT_EQ(messages::testflag(1), -1);
    EXPECT_EQ(messages::testflag(4), -1);
    EXPECT_EQ(messages::testflag(3), 0);
    messages::resetop();
    EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
    EXPECT_TRUE(ops.fileerr.isEmpty());
}

// The three ways to abandon an operation differ only in what else they do:
// markcancelled sets the flag alone, setcancel also counts the operation,
// abortop counts it and closes the files but leaves the flag to its caller.
TEST_F(ErrorConvention, AbandonStepsSetTheCancelFlagAndCountAsStated)
{
    EXPECT_FALSE(messages::cancelled());
    messages::markcancelled();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(ops.opcount, 0);

    ops = {};
    messages::setcancel();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(ops.opcount, 1);

    ops = {};
    int closes = 0;
    messages::links.closeall = [&] { ++closes; };
    messages::abortop();
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(ops.opcount, 1);
    EXPECT_EQ(closes, 1);
    messages::links = {};
}

TEST_F(ErrorConvention, FileErrorAnswersBecomeRetryGoOnEndOrFailure)
{
    const struct {
        int error;
        const char *answer;
        int choice;
    } rows[] = {
        {61, "retry", messages::ChoiceRetry},
        {61, "ignore", messages::ChoiceGoOn},
        {61, "abort", messages::ChoiceUnrecoverable},
        {76, "ok", messages::ChoiceRetry},
        {76, "cancel", messages::ChoiceGoOn},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.error).arg(QLatin1String(row.answer)).toStdString());
        Script::instance().queue(QStringLiteral("box %1").arg(QLatin1String(row.answer)));
        EXPECT_EQ(messages::fileerror(runtime::vberror(row.error), QStringLiteral("c:\\a.xy"), QString(), 0),
                  row.choice);
        expectScriptClean();
    }
    // No box for an error outside the table, nor in the quiet mode.
    EXPECT_EQ(messages::fileerror(runtime::vberror(53), QStringLiteral("c:\\a.xy"), QString(), 0),
              messages::ChoiceUnknown);
    EXPECT_EQ(messages::fileerror(runtime::vberror(61), QStringLiteral("c:\\a.xy"), QString(), 1),
              messages::ChoiceRetry);
    expectScriptClean();
}

TEST_F(ErrorConvention, RetriesOfAFailingStatementAreBoundedAndThenFail)
{
    ops.quietfileerr = QStringLiteral("1");
    int attempts = 0;
    const messages::StepResult result = messages::filestep(QStringLiteral("c:\\a.xy"), QString(), [&] {
        ++attempts;
        runtime::raise(runtime::err::DeviceIO);
    });
    EXPECT_EQ(result, messages::StepResult::Failed);
    EXPECT_EQ(attempts, messages::MaxRetries + 1);
    EXPECT_EQ(ops.fileerr, QStringLiteral("O"));
    EXPECT_EQ(ops.cancelflag, QStringLiteral("O"));
    expectScriptClean();
}

TEST_F(ErrorConvention, TheUnrecoverableChoiceGoesThroughShutDown)
{
    int shutdowns = 0;
    messages::links.shutdown = [&] { ++shutdowns; };
    Script::instance().queue(QStringLiteral("box abort"));
    Script::instance().queue(QStringLiteral("box ok"));  // "Unrecoverable Error"
    const messages::StepResult result = messages::filestep(QStringLiteral("c:\\a.xy"), QString(), [] {
        runtime::raise(runtime::err::DiskFull);
    });
    EXPECT_EQ(result, messages::StepResult::Failed);
    EXPECT_EQ(shutdowns, 1);
    expectScriptClean();
}

TEST_F(ErrorConvention, IgnoreGoesOnWithoutTheStatement)
{
    Script::instance().queue(QStringLiteral("box ignore"));
    const messages::StepResult result = messages::filestep(QStringLiteral("c:\\a.xy"), QString(), [] {
        runtime::raise(runtime::err::DiskFull);
    });
    EXPECT_EQ(result, messages::StepResult::Skipped);
    EXPECT_TRUE(ops.fileerr.isEmpty());
    expectScriptClean();
}

// The policies of the one step runner, each on a step failing with a given
// error: resume-next fails on any error, passover passes over its number
// only, and a step that runs to its end is done under every policy.
TEST_F(ErrorConvention, EachPolicyOfTheStepRunnerAnswersItsErrors)
{
    using Runner = std::function<bool(const std::function<void()> &)>;
    const Runner resume = [](const std::function<void()> &body) { return messages::resumenext(body); };
    const Runner typemismatch = [](const std::function<void()> &body) {
        return messages::passover(runtime::err::TypeMismatch, body);
    };
    const struct {
        const char *name;
        Runner run;
        int error;  // 0: the step runs to its end
        bool done;
    } rows[] = {
        {"resume next, no error", resume, 0, true},
        {"resume next, type mismatch", resume, runtime::err::TypeMismatch, false},
        {"resume next, overflow", resume, runtime::err::Overflow, false},
        {"pass over, no error", typemismatch, 0, true},
        {"pass over, its error", typemismatch, runtime::err::TypeMismatch, true},
        {"pass over, another error", typemismatch, runtime::err::Overflow, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        int runs = 0;
        bool after = false;
        EXPECT_EQ(row.run([&] {
            ++runs;
            if (row.error != 0)
                runtime::raise(row.error);
            after = true;
        }),
                  row.done);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(after, row.error == 0);
        EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
    }
    expectScriptClean();
}

// The statistics tests' forms: Yes to 256 (a table error) goes on under
// both; Yes to 257 goes on under StatTests and runs the step again under
// StatTestsAgain; No to 257 quits from the scope's form.
TEST_F(ErrorConvention, YesTo257RunsTheStepAgainOnlyUnderTheClassTestsForm)
{
    const struct {
        const char *name;
        messages::HandlerForm form;
        int error;
        const char *answer;
        int message;
        int runs;
        bool done;
        bool abandoned;
        bool quits;
    } rows[] = {
        {"tests, table error, yes", messages::HandlerForm::StatTests, runtime::err::Overflow, "yes", 256, 1, false, false, false},
        {"tests, other error, yes", messages::HandlerForm::StatTests, runtime::err::DivisionByZero, "yes", 257, 1, false, false, false},
        {"tests, other error, no", messages::HandlerForm::StatTests, runtime::err::DivisionByZero, "no", 257, 1, false, true, true},
        {"class tests, table error, yes", messages::HandlerForm::StatTestsAgain, runtime::err::SubscriptOutOfRange, "yes", 256, 1, false, false, false},
        {"class tests, other error, yes", messages::HandlerForm::StatTestsAgain, runtime::err::DivisionByZero, "yes", 257, 2, true, false, false},
        {"class tests, table error, no", messages::HandlerForm::StatTestsAgain, runtime::err::Overflow, "no", 256, 1, false, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Script::instance().reset();
        ui::Form quitform(QStringLiteral("Feuille1"));
        int quits = 0;
        messages::links.quitprogram = [&](ui::Form &form) { quits += &form == &quitform; };
        Script::instance().queue(QStringLiteral("box %1").arg(QLatin1String(row.answer)));
        messages::ErrorScope scope(row.form, &quitform);
        int runs = 0;
        const bool done = scope.step([&] {
            if (++runs == 1)
                runtime::raise(row.error);
        });
        EXPECT_EQ(done, row.done);
        EXPECT_EQ(runs, row.runs);
        EXPECT_EQ(scope.abandoned(), row.abandoned);
        EXPECT_EQ(quits, row.quits ? 1 : 0);
        ASSERT_EQ(Script::instance().answered().size(), 1u);
        EXPECT_EQ(Script::instance().answered().front().text, messages::msgtext(row.message));
        expectScriptClean();
    }
}

} // namespace
