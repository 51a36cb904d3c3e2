/*
 * Checks the contract between an Event and its handlers: call order, changes made while it is
 * being raised, and how a subscription ends. Handlers append to a list or bump a counter, and the
 * tests compare that with what each Raise should have reached. Subscriptions are ended in turn by
 * a Connection, by a scope and by the destruction of a listening component.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
class EventTest : public HeadlessFixture {};
}  // namespace

TEST_F(EventTest, HandlersRunInSubscriptionOrderWithTheirArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> calls;
    e.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    e.Add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Raise(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST_F(EventTest, RaiseCallsASnapshot) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, and filled in further
    // down; the handler reads it only when the event is raised.
    Connection second;
    e.Add([&] {
        calls.push_back("first");
        second.Disconnect();                              // removed before it ran: not called
        e.Add([&] { calls.push_back("added-during"); });  // runs from the next raise
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first handler adds another "added-during" here, but that one waits for a third raise, so
    // the list shows just one.
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added-during"}));
}

TEST_F(EventTest, AHandlerRemovingItselfDuringARaiseStillFinishesThatCall) {
    Event<> e;
    int calls = 0;
    Connection self;
    self = e.Add([&] {
        ++calls;
        self.Disconnect();
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventTest, HandlersOfADestroyedOwnerAreNeverCalled) {
    Event<> e;
    int calls = 0;
    auto* owner = MakeWith<Component>("Owner");
    // Listen ties the subscription to the component, so the test keeps no Connection to end by
    // hand.
    owner->Listen(e, [&] { ++calls; });
    e.Raise();
    Destroy(owner->gameObject());
    e.Raise();  // destruction is deferred: still called this frame
    Step();
    e.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.Count(), 0u);
}

TEST_F(EventTest, ScopedConnectionsEndWithTheirScopeAndOutliveTheEvent) {
    int calls = 0;
    ScopedConnection keep;
    {
        Event<> e;
        {
            // Leaving the inner block ends this subscription, so the next raise adds nothing and
            // the count stays at 1.
            ScopedConnection c = e.Add([&] { ++calls; });
            e.Raise();
        }
        e.Raise();
        keep = e.Add([&] { ++calls; });
    }
    keep.Disconnect();  // the event is gone: nothing happens
    EXPECT_EQ(calls, 1);
}

// A tap on a button made without a handler must not abort the game: the empty handler never gets in.
TEST_F(EventTest, AnEmptyHandlerIsRefusedWithALineNamingItsOwner) {
    GameObject* owner = GameObject::Create("InfinityModeButton");
    struct Case {
        const Object* owner;
        const char* says;
    } cases[] = {
        {owner, "InfinityModeButton"}, {owner->transform(), "InfinityModeButton"}, {nullptr, "no owner"}};
    for (const Case& c : cases) {
        Event<> e;
        Log::Capture log;
        // Calling an empty std::function throws std::bad_function_call, hence the refusal at Add
        // and not at Raise.
        Connection connection = e.Add(std::function<void()>{}, c.owner);
        EXPECT_FALSE(connection.connected());
        EXPECT_EQ(e.Count(), 0u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.says, LogLevel::Error)) << c.says;
        e.Raise();  // nothing to call, nothing thrown
    }
}
