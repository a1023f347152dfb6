/*
 * Exercises the static event tables by recording which listeners run, with which payload and in
 * what order. Listeners append a letter and the payload to one shared list, which the tests
 * compare as a whole, so a missing, extra or misplaced call shows up. Both the list and the tables
 * outlive a single test, so the fixture empties the list before a test and the tables after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/EventSys.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

std::vector<std::string> heard;
void A(int v) { heard.push_back("a" + std::to_string(v)); }
void B(int v) { heard.push_back("b" + std::to_string(v)); }

// Named values, so that the action given to RemoveEvent equals the one that was added.
const MyAction<int> a = MyAction<int>::Free(&A);
const MyAction<int> b = MyAction<int>::Free(&B);

class EventSysTest : public ::testing::Test {
protected:
    EventSysTest() { heard.clear(); }
    ~EventSysTest() override {
        // There is one table per payload type, so both types used here need their own Clear.
        EventSys<int>::Clear();
        EventSys<std::string>::Clear();
    }
};

TEST_F(EventSysTest, ListenersAreCalledInTheOrderOfAdding) {
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, b);
    EXPECT_TRUE(EventSys<int>::IsInit());
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 40);
    EXPECT_EQ(heard, (std::vector<std::string>{"a40", "b40"}));
}

TEST_F(EventSysTest, RemovingTakesOutTheLastOccurrenceOnly) {
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, b);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 1);
    // The list is a b a; taking out the last a leaves a b, hence "a2", "b2" and no second "a2".
    EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 2);
    EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, b);
    EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, b);  // no longer there
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a1", "a2", "b2"}));
}

// Adding ab, a, ab makes the flat list a b a a b. Removing ab cuts the last adjacent a b and
// leaves a b a, so payload 2 is heard as a, b, a.
TEST_F(EventSysTest, ACombinedListenerIsAddedWholeAndItsLastRunRemoved) {
    MyAction<int> ab = a;
    ab += b;
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, ab);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, ab);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 1);
    EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, ab);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 2);
    MyAction<int> bb = b;
    bb += b;
    EventSys<int>::RemoveEvent(CEventType::LOADING_PROGRESS, bb);  // "b b" stands nowhere in "a b a"
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a1", "a1", "b1", "a2", "b2", "a2", "a3", "b3", "a3"}));
}

TEST_F(EventSysTest, EventsWithoutListenersAndOtherIdsCallNothing) {
    // Removing from an event that has no listeners is harmless, even before anything was added.
    EventSys<int>::RemoveEvent(CEventType::STARTGAME, a);  // never added
    EventSys<int>::CallEvent(CEventType::STARTGAME, 5);
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::CallEvent(CEventType::STARTGAME, 6);
    EventSys<int>::CallEvent(CEventType::NONE, 7);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventSysTest, EachPayloadTypeHasItsOwnTable) {
    EventSys<int>::AddEvent(CEventType::STARTGAME, a);
    EventSys<std::string>::AddEvent(CEventType::STARTGAME, [](std::string s) { heard.push_back("text " + s); });
    // Both tables hold a listener under the same id, yet this call reaches the text one alone; the
    // number listener waits for its own call.
    EventSys<std::string>::CallEvent(CEventType::STARTGAME, "go");
    EventSys<int>::CallEvent(CEventType::STARTGAME, 9);
    EXPECT_EQ(heard, (std::vector<std::string>{"text go", "a9"}));
}

TEST_F(EventSysTest, ClearForgetsEveryListenerAndAddingAfterwardsStartsAnEmptyTable) {
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, a);
    EventSys<int>::Clear();
    EXPECT_FALSE(EventSys<int>::IsInit());
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, b);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 8);
    EXPECT_EQ(heard, std::vector<std::string>{"b8"});
}

TEST_F(EventSysTest, AListenerMayClearTheTableWhileTheOthersOfTheCallStillHearIt) {
    // The running call keeps its listeners although the table is emptied under it, so b still
    // hears 1. The second call finds nothing, so there is no "b2".
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, [](int) { EventSys<int>::Clear(); });
    EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, b);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 1);
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 2);
    EXPECT_EQ(heard, std::vector<std::string>{"b1"});
}

}  // namespace
}  // namespace basic_tests
