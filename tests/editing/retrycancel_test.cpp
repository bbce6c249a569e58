// The modification program's error form: an overflow is shown and the
// next step runs; any other error is retried until it passes or cancelled
// with the lower-case flag, which skips every later step.
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

namespace {

using messages::ErrorScope;
using messages::HandlerForm;
using messages::ops;

// Checks how an ErrorScope of the RetryCancel form treats a step that throws, with the box answers
// queued beforehand in the script. The step's result tells whether its body finished, while
// abandoned() tells whether later steps are skipped. An overflow gives false without abandoning, a
// retry runs the same body again, and a cancel abandons the scope and changes ops.cancelflag.
class RetryCancel : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        messages::resetstate();
        // Set after the reset, so that each test starts from a known flag and can see whether it
        // changed.
        ops.cancelflag = QStringLiteral("N");
    }
    void TearDown() override
    {
        testenv::ScriptTest::TearDown();
        messages::resetstate();
    }
    static QString boxtext()
    {
        // The last box answered is the one looked at; the empty case is tested first because
        // back() needs an element.
        const auto answered = ui::Script::instance().answered();
        return answered.empty() ? QString() : answered.back().text;
    }
};

TEST_F(RetryCancel, AnOverflowIsShownAndTheNextStepRuns)
{
    answer(QStringLiteral("box ok"));
    ErrorScope scope(HandlerForm::RetryCancel);
    int runs = 0;
    bool next = false;
    // False although the operation goes on: the body did not finish, but the scope is not
    // abandoned and the next step runs.
    EXPECT_FALSE(scope.step([&] {
        ++runs;
        throw runtime::vberror(runtime::err::Overflow);
    }));
    EXPECT_TRUE(scope.step([&] { next = true; }));
    expectScriptClean();
    EXPECT_EQ(runs, 1) << "an overflow is not run again";
    EXPECT_TRUE(next);
    EXPECT_FALSE(scope.abandoned());
    EXPECT_TRUE(boxtext().endsWith(messages::msgtext(667))) << boxtext().toStdString();
    EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
}

TEST_F(RetryCancel, RetryRunsTheFailingStepAgainUntilItPasses)
{
    answer(QStringLiteral("box retry"));
    answer(QStringLiteral("box retry"));
    ErrorScope scope(HandlerForm::RetryCancel);
    int runs = 0;
    // Runs 1 and 2 throw and use up the two queued retries; run 3 passes, and only then does step
    // return true.
    EXPECT_TRUE(scope.step([&] {
        if (++runs < 3)
            throw runtime::vberror(runtime::err::FileNotFound);
    }));
    expectScriptClean();
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(scope.abandoned());
    EXPECT_TRUE(boxtext().endsWith(messages::msgtext(668))) << boxtext().toStdString();
    EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
}

TEST_F(RetryCancel, CancelSetsTheLowerCaseFlagAndSkipsTheRest)
{
    answer(QStringLiteral("box cancel"));
    ErrorScope scope(HandlerForm::RetryCancel);
    bool next = false;
    EXPECT_FALSE(scope.step([] { throw runtime::vberror(runtime::err::BadFileName); }));
    // Returns false without calling its body, so next stays false and no second answer is needed.
    EXPECT_FALSE(scope.step([&] { next = true; }));
    expectScriptClean();
    EXPECT_FALSE(next);
    EXPECT_TRUE(scope.abandoned());
    EXPECT_EQ(ops.cancelflag, QStringLiteral("o"));
    EXPECT_EQ(messages::testflag(1), 0) << "not the abandon of the operation";
}

} // namespace
