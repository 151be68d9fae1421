/*
 * Checks the game's clock and what is scheduled on it: plain calls, sequences, events, answers and
 * groups of tasks. Calls and sequences write words into one trace, so that comparing it shows both
 * what ran and in which order. Clock::advance passes its time as one long frame, whereas step
 * spreads it over many.
 */
#include "support/scene_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimeTest : public SceneTest {
protected:
    // Writes the first number before it ever waits and ends 0.1 s after the last; from zero it
    // ends at once, with an empty trace.
    Sequence countdown(int from) {
        for (int left = from; left > 0; --left) {
            trace.push_back(std::to_string(left));
            co_await delay(0.1s);
        }
    }

    Sequence launch() {
        co_await countdown(2);
        co_await until([this] { return go; });
        trace.emplace_back("go");
    }

    Sequence pollInRealTime() {
        co_await until([this] { return go; }, 0.5s, Time::Real);
        trace.emplace_back("polled");
    }

    // Waits a frame first, so that the exception is thrown from a resumed sequence and not from
    // within start.
    Sequence failLate() {
        co_await nextFrame();
        throw std::runtime_error("late");
    }

    Sequence outliveFailure() {
        co_await failLate();
        trace.emplace_back("survived");
    }

    // Hands begin an answer to call whenever it likes and writes down the number with which the
    // sequence resumes.
    Sequence ask(std::function<void(Owner&, Async<int>::Answer)> begin) {
        trace.push_back(std::to_string(co_await Async<int>(begin)));
    }

    auto note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }

    std::vector<std::string> trace;
    bool go = false;
    // Declared last and so destroyed first, before the trace and the flag that its calls use.
    Owner owner;
};

TEST_F(TimeTest, CallsRunInOrderOfTheirTimeEvenWithinOneLongFrame) {
    owner.after(0.5s, note("late"));
    owner.every(0.2s, note("tick"));
    owner.after(0.3s, note("cancelled")).cancel();
    owner.after(0.1s, note("early"));
    // All of it falls due in one frame, yet must run by time: 0.1, 0.2, 0.4, 0.5 and 0.6 s. The
    // repeated call takes its turn among the others and is not caught up in one go.
    Clock::advance(0.6s);
    EXPECT_THAT(trace, ElementsAre("early", "tick", "tick", "late", "tick"));
}

TEST_F(TimeTest, AChainOfWaitsDoesNotDrift) {
    const Task task = owner.start(countdown(100));
    // A hundred waits of 0.1 s make 10 s. If a wait began at the frame that ended the one before,
    // the remainders would add up and the sequence would still be running at the end.
    step(9.999s);
    EXPECT_TRUE(task.running());
    step(1ms);
    EXPECT_FALSE(task.running());
}

TEST_F(TimeTest, AtAScaleOfZeroFramesRunAndGameTimeStandsStill) {
    int frames = 0;
    owner.everyFrame([&] { ++frames; });
    owner.after(1s, note("due"));
    step(0.5s);
    Clock::setScale(0);
    step(5s);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_GT(frames, 300);
    EXPECT_EQ(Clock::frameTime(), 0s);

    Clock::setScale(1);
    // Half a second had passed before the stop, so the call is due after another 0.5 s: not at
    // 0.99 s, but at 1.01 s.
    step(0.49s);
    EXPECT_THAT(trace, IsEmpty());
    step(0.02s);
    EXPECT_THAT(trace, ElementsAre("due"));
}

TEST_F(TimeTest, RealTimeAndTheDatePassWhileGameTimeStandsStill) {
    const Node box = fromQml("Item {}");
    const double start = box.position().x;
    box.tween().moveX(start + 100).over(1s).ease(Ease::Linear);
    owner.after(1s, note("game"));
    owner.after(1s, Time::Real, note("real"));
    owner.start(pollInRealTime());
    const DateTime before = Clock::date();
    Clock::setScale(0);
    // Set after the sequence has looked once, so it must look again by real time to get on.
    go = true;
    step(1s);
    EXPECT_THAT(trace, ElementsAre("polled", "real"));
    EXPECT_NEAR(box.position().x, start, 1e-6);
    EXPECT_EQ(Clock::date() - before, 1s);

    Clock::setDate(before);
    EXPECT_EQ(Clock::date(), before);
    Clock::setScale(1);
    step(1s);
    EXPECT_THAT(trace, ElementsAre("polled", "real", "game"));
    EXPECT_NEAR(box.position().x, start + 100, 1e-6);
}

TEST_F(TimeTest, TheTwoClocksShareAFrameInOrder) {
    Clock::setScale(2);
    // At double speed, 0.9 s of game time is reached after 0.45 s of real time. The call below
    // that is made at 0.5 s asks for another 0.2 s of game time, which is 0.1 s of real time,
    // hence 0.6.
    owner.after(0.9s, note("game 0.45"));
    owner.after(0.3s, Time::Real, note("real 0.3"));
    owner.after(0.5s, Time::Real, [this] { owner.after(0.2s, Time::Game, note("game 0.6")); });
    owner.after(0.5s, Time::Real, note("real 0.5"));
    Clock::advance(1s);
    EXPECT_THAT(trace, ElementsAre("real 0.3", "game 0.45", "real 0.5", "game 0.6"));
    EXPECT_EQ(Clock::now(), 2s);
}

TEST_F(TimeTest, ASequenceRunsAtOnceAndAwaitsOthers) {
    owner.start(launch());
    EXPECT_THAT(trace, ElementsAre("2"));
    step(5s);
    EXPECT_THAT(trace, ElementsAre("2", "1"));
    go = true;
    stepFrame();
    EXPECT_THAT(trace, ElementsAre("2", "1", "go"));
}

TEST_F(TimeTest, AFailureEndsItsOwnHandlerOnly) {
    expectLogged("late");
    expectLogged("use of a component that does not exist");
    // The exception passes through the awaiting sequence too, so "survived" is never written.
    owner.start(outliveFailure());
    Event<> event;
    // Using an empty reference throws in the first listener; the second must still be called, and
    // the event itself must return normally.
    owner.listen(event, [] { Ref<Component>()->destroy(); });
    owner.listen(event, note("second"));
    event();
    step(1s);
    EXPECT_THAT(trace, ElementsAre("second"));
}

TEST_F(TimeTest, AnAnswerArrivesAtOnceLaterOrAfterCancelling) {
    Async<int>::Answer later, tooLate;
    // Answered before the sequence has had a chance to wait.
    owner.start(ask([](Owner&, auto answer) { answer(1); }));
    owner.start(ask([&](Owner&, auto answer) { later = answer; }));
    owner.start(ask([&](Owner&, auto answer) { tooLate = answer; })).cancel();
    later(2);
    // The first answer counts; a second one is ignored, as is one for a sequence cancelled in the
    // meantime.
    later(3);
    tooLate(4);
    EXPECT_THAT(trace, ElementsAre("1", "2"));
}

TEST_F(TimeTest, AGroupIsCancelledAloneOrWithItsOwner) {
    TaskGroup group(&owner);
    owner.after(1s, note("owner"));
    group.after(1s, note("group"));
    const auto guarded = group.guard(note("guarded"));
    group.cancelAll();
    // Called by hand after the cancelling, a guarded function does nothing.
    guarded();
    step(1s);
    EXPECT_THAT(trace, ElementsAre("owner"));

    trace.clear();
    group.after(1s, note("group"));
    owner.close();
    // A closed owner also takes no new calls through its group.
    group.after(1s, note("refused"));
    step(1s);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(TimeTest, TheDateAndChanceAreReproducible) {
    const DateTime before = Clock::date();
    step(10s);
    EXPECT_EQ(Clock::date() - before, 10s);

    const auto draw = [] {
        Chance::seed(7);
        return std::array{Chance::range(0, 1'000'000), Chance::range(0, 1'000'000)};
    };
    EXPECT_EQ(draw(), draw());
    EXPECT_EQ(Chance::range(3, 3), 3);
}

} // namespace
} // namespace zorvat
