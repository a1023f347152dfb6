// The message bus: exact type matching, newest-first delivery, registration lifecycle.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "base/MessageSystem.h"

namespace base_tests {
namespace {

using base::MessageSystem;
using base::MsgAc0;
using base::MsgAc1;
using base::MsgAc2;
using base::MsgAc3;

// Starts the bus before each test. The world's destructor clears the services again, so listeners
// that capture a test's locals do not reach the next test.
class MessageSystemTest : public ::testing::Test {
protected:
    void SetUp() override { MessageSystem::Init(); }
    BaseWorld world;
    std::vector<std::string> heard;
};

// Free functions are equal targets wherever they are named.
std::vector<std::string>* g_heard = nullptr;
// Needs g_heard to point at the running test's list before any call reaches it, since it is null
// at first.
void Ping() { g_heard->push_back("ping"); }

// A listener is chosen by name and by its exact list of argument types. The seven listeners on "m"
// differ in type except for the first two, and those two show the order.
TEST_F(MessageSystemTest, CallsReachOnlyListenersOfTheExactTypeNewestFirst) {
    MessageSystem::Call("m");  // nothing registered: nothing happens
    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("a"); }));
    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("b"); }));
    MessageSystem::Add("m", MsgAc1<int>([&](int v) { heard.push_back("int " + std::to_string(v)); }));
    MessageSystem::Add("m", MsgAc1<long>([&](long v) { heard.push_back("long " + std::to_string(v)); }));
    MessageSystem::Add("m", MsgAc1<const char*>([&](const char* v) { heard.push_back(std::string("chars ") + v); }));
    MessageSystem::Add(
        "m", MsgAc2<int, std::string>([&](int v, std::string s) { heard.push_back(s + std::to_string(v)); }));
    MessageSystem::Add(
        "m", MsgAc3<int, int, int>([&](int a, int b, int c) { heard.push_back(std::to_string(a + b + c)); }));
    MessageSystem::Add("other", MsgAc0([&] { heard.push_back("other"); }));

    // Each row is one call and what must be heard, in order. An empty list means that no listener
    // matched.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> heard;
    } cases[] = {
        {[] { MessageSystem::Call("m"); }, {"b", "a"}},
        {[] { MessageSystem::Call<int>("m", 5); }, {"int 5"}},
        {[] { MessageSystem::Call<long>("m", 6); }, {"long 6"}},
        {[] { MessageSystem::Call("m", 8); }, {"int 8"}},            // deduced from the argument
        {[] { MessageSystem::Call("m", "text"); }, {"chars text"}},  // a literal deduced as a pointer
        {[] { MessageSystem::Call<std::string>("m", "5"); }, {}},
        {[] { MessageSystem::Call<unsigned>("m", 5u); }, {}},
        {[] { MessageSystem::Call<int, std::string>("m", 7, "x"); }, {"x7"}},
        {[] { MessageSystem::Call<std::string, int>("m", "x", 7); }, {}},
        {[] { MessageSystem::Call<int, int, int>("m", 1, 2, 3); }, {"6"}},
        {[] { MessageSystem::Call("M"); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Every row starts from an empty list, so a delivery cannot be credited to a later row.
        heard.clear();
        cases[i].call();
        EXPECT_EQ(heard, cases[i].heard) << "case " << i;
    }
}

// Each listener here is built anew from the same function, so the test also shows that removal
// goes by equality and not by the object that was passed to Add.
TEST_F(MessageSystemTest, TheSameListenerTwiceRunsTwiceAndOneRemoveTakesOneAway) {
    g_heard = &heard;
    MessageSystem::Add("m", MsgAc0::Free(&Ping));
    MessageSystem::Add("m", MsgAc0::Free(&Ping));
    MessageSystem::Call("m");
    EXPECT_EQ(heard.size(), 2u);
    MessageSystem::Remove("m", MsgAc0::Free(&Ping));
    heard.clear();
    MessageSystem::Call("m");
    EXPECT_EQ(heard.size(), 1u);

    // A listener of another type with an equal target is a different listener.
    MessageSystem::Remove("m", MsgAc1<int>());
    // Removing under an unknown name does nothing and raises no error.
    MessageSystem::Remove("nothing", MsgAc0::Free(&Ping));
    EXPECT_EQ(MessageSystem::Count("m"), 1u);

    MessageSystem::Remove("m", MsgAc0::Free(&Ping));
    heard.clear();
    MessageSystem::Call("m");
    EXPECT_TRUE(heard.empty());
    // The entry outlives its last listener, so HasEntry() cannot tell whether anyone is listening.
    // Count() can.
    EXPECT_TRUE(MessageSystem::HasEntry("m")) << "the name keeps an empty entry";
    EXPECT_EQ(MessageSystem::Count("m"), 0u);
}

// Removing a listener registered twice takes its earliest registration, so the other
// listeners keep their places around the one that stays.
TEST_F(MessageSystemTest, RemovingAListenerAddedTwiceTakesTheEarliest) {
    MsgAc0 twice = [&] { heard.push_back("twice"); };
    MessageSystem::Add("m", twice);
    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("between"); }));
    MessageSystem::Add("m", twice);
    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("newest"); }));
    MessageSystem::Remove("m", twice);
    MessageSystem::Call("m");
    // The registrations were twice, between, twice, newest. Without the earliest, between, twice,
    // newest remain, and newest-first delivery gives this order. Taking the later one away would
    // give newest, between, twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"newest", "twice", "between"}));
}

// A listener made of two targets is one registration: called as a whole, in its own
// order, and removed only by an equal listener.
TEST_F(MessageSystemTest, AListenerOfCombinedTargetsIsOneRegistration) {
    g_heard = &heard;
    MsgAc1<int> both = [&](int v) { heard.push_back("first " + std::to_string(v)); };
    both += MsgAc1<int>([&](int v) { heard.push_back("second " + std::to_string(v)); });
    MessageSystem::Add("m", MsgAc0::Free(&Ping));
    MessageSystem::Add("m", both);
    MessageSystem::Call<int>("m", 3);
    // Newest-first applies to registrations, not to the targets within one, so "first" comes
    // before "second". Ping stays silent because it takes no argument.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "second 3"}));
    EXPECT_EQ(MessageSystem::Count("m"), 2u);

    // Two Ping targets do not equal the registered single one, so the removal below leaves that
    // registration alone instead of peeling a target off it.
    MsgAc0 pingTwice = MsgAc0::Free(&Ping);
    pingTwice += MsgAc0::Free(&Ping);
    MessageSystem::Remove("m", pingTwice);  // not registered as such
    EXPECT_EQ(MessageSystem::Count("m"), 2u);
    MessageSystem::Remove("m", both);
    heard.clear();
    MessageSystem::Call<int>("m", 4);
    MessageSystem::Call("m");
    EXPECT_EQ(heard, std::vector<std::string>{"ping"});
}

// Empty listeners take a place in the list and in Count(), so a delivery has to pass over them to
// reach the next one.
TEST_F(MessageSystemTest, AnEmptyListenerIsKeptButNeverCalled) {
    MessageSystem::Add("m", MsgAc0());
    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("real"); }));
    MessageSystem::Call("m");
    EXPECT_EQ(heard, std::vector<std::string>{"real"});
    EXPECT_EQ(MessageSystem::Count("m"), 2u);
}

TEST_F(MessageSystemTest, ListenersChangingTheListDuringADeliveryRunAtMostOnce) {
    MsgAc0 first = [&] { heard.push_back("first"); };
    MsgAc0 added = [&] { heard.push_back("added"); };
    // Declared before it is assigned, so that the lambda can capture it by reference and later
    // name itself in Remove().
    MsgAc0 remover;
    remover = [&] {
        heard.push_back("remover");
        MessageSystem::Remove("m", first);
        MessageSystem::Remove("m", remover);
        MessageSystem::Add("m", added);
    };
    MessageSystem::Add("m", first);
    MessageSystem::Add("m", remover);
    MessageSystem::Call("m");
    // The remover is newest and runs first. "first" is still heard although it has just been
    // removed, and "added" is not heard yet. The second call then finds "added" alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"remover", "first"})) << "the delivery walks the list it began with";
    heard.clear();
    MessageSystem::Call("m");
    EXPECT_EQ(heard, std::vector<std::string>{"added"});
}

// Builds its own world instead of using the fixture, because it has to use the bus before Init().
TEST(MessageSystemLifecycle, RegistrationsDoNotOutliveInitOrClear) {
    BaseWorld world;
    std::vector<std::string> heard;
    MessageSystem::Clear();  // before Init: nothing to do
    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("early"); }));
    MessageSystem::Call("m");
    EXPECT_EQ(heard, std::vector<std::string>{"early"}) << "the bus works before it is started";
    // The first Init() starts from nothing, so a listener added before it is lost together with
    // its entry. A further Init() on a started bus changes nothing.
    MessageSystem::Init();
    heard.clear();
    MessageSystem::Call("m");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(MessageSystem::HasEntry("m"));

    MessageSystem::Add("m", MsgAc0([&] { heard.push_back("started"); }));
    MessageSystem::Init();  // already started: keeps its registrations
    MessageSystem::Call("m");
    EXPECT_EQ(heard, std::vector<std::string>{"started"});
    MessageSystem::Clear();
    heard.clear();
    MessageSystem::Call("m");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(MessageSystem::IsStarted());
}

}  // namespace
}  // namespace base_tests
