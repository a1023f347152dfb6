/*
 * Checks how delegates compare, combine, remove and call their targets. Most tests let the targets
 * write to the shared list named calls and then compare that list with the expected order. The
 * list outlives each test, so a test that reads it clears it first. Removal rests on equality,
 * which is why the comparison of single targets is tested on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace {
std::vector<std::string> calls;
void FreeA() { calls.push_back("freeA"); }
void FreeB() { calls.push_back("freeB"); }
// Two listeners with different names show which object was called; the two methods let targets
// differ by function on one object.
struct Listener {
    std::string name;
    void OnEvent() { calls.push_back(name); }
    void Other() { calls.push_back(name + ".other"); }
};
}  // namespace

TEST(Delegate, TargetsCompareByObjectAndFunction) {
    Listener x{"x"}, y{"y"};
    using CB = eng::Callback<>;
    EXPECT_EQ(CB::Member(&x, &Listener::OnEvent), CB::Member(&x, &Listener::OnEvent));
    EXPECT_NE(CB::Member(&x, &Listener::OnEvent), CB::Member(&y, &Listener::OnEvent));
    EXPECT_NE(CB::Member(&x, &Listener::OnEvent), CB::Member(&x, &Listener::Other));
    EXPECT_EQ(CB::Free(&FreeA), CB::Free(&FreeA));
    EXPECT_NE(CB::Free(&FreeA), CB::Free(&FreeB));
    // A lambda target has no object and function to compare, so only copying gives an equal one.
    // To remove a lambda later, keep the callback that was added.
    CB lambda = [] {};
    CB copy = lambda;
    EXPECT_EQ(lambda, copy);       // copies of one lambda target stay equal
    EXPECT_NE(lambda, CB([] {}));  // two lambdas never are
}

TEST(Delegate, RemoveTakesOutTheLastOccurrence) {
    calls.clear();
    Listener x{"x"}, y{"y"};
    eng::Delegate<> d;
    d += eng::Callback<>::Member(&x, &Listener::OnEvent);
    d += eng::Callback<>::Member(&y, &Listener::OnEvent);
    d += eng::Callback<>::Member(&x, &Listener::OnEvent);
    // The list is x, y, x. Taking out the last x leaves x, y, whereas taking out the first would
    // leave y, x.
    EXPECT_TRUE(d.Remove(eng::Callback<>::Member(&x, &Listener::OnEvent)));
    d();
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "y"}));
    // Removing a target that was never added reports false and leaves the count at two.
    EXPECT_FALSE(d.Remove(eng::Callback<>::Free(&FreeA)));
    EXPECT_EQ(d.Count(), 2u);
}

// A delegate of several targets combines, compares and is removed as one run.
TEST(Delegate, CombinedTargetsAreAddedAndRemovedAsOneRun) {
    using D = eng::Delegate<>;
    const D a = D::Free(&FreeA), b = D::Free(&FreeB);
    D ab = a;
    ab += b;
    EXPECT_EQ(ab.Count(), 2u);
    EXPECT_EQ(a.Count(), 1u) << "combining leaves the operands as they were";
    // Built from new delegates and not copied from ab, so equality must come from the targets
    // themselves.
    D again = D::Free(&FreeA);
    again += D::Free(&FreeB);
    EXPECT_EQ(ab, again) << "equal targets in the same order";
    D ba = b;
    ba += a;
    EXPECT_NE(ab, ba);

    // Returns a copy of what one call of the delegate recorded, so the next use may clear the
    // shared list.
    auto targets = [](const D& d) {
        calls.clear();
        d();
        return calls;
    };
    const std::vector<std::string> A{"freeA"}, B{"freeB"};
    struct Case {
        const char* what;
        std::vector<D> list;  // combined in this order
        // Looked for as one unbroken run, from the end of the list. With A B A A B and the run A
        // B, the last two go and A B A stays.
        D removed;
        // What Remove must return; it is false for an empty run as well as for one that is not
        // found.
        bool found;
        std::vector<std::string> left;
    } cases[] = {
        {"the last run of the list goes", {ab, a, ab}, ab, true, {"freeA", "freeB", "freeA"}},
        {"a run matches only where its targets stand together", {a, a, b}, ab, true, {"freeA"}},
        {"the same targets in another order are no run", {ba}, ab, false, {"freeB", "freeA"}},
        {"a longer run than the list", {a}, ab, false, A},
        {"the whole list leaves nothing", {ab}, ab, true, {}},
        {"removing nothing", {b}, D(), false, B},
    };
    for (const Case& c : cases) {
        D d;
        for (const D& part : c.list) d += part;
        EXPECT_EQ(d.Remove(c.removed), c.found) << c.what;
        EXPECT_EQ(targets(d), c.left) << c.what;
        EXPECT_EQ(d.Empty(), c.left.empty()) << c.what;
    }
}

TEST(Delegate, InvokeWalksASnapshot) {
    calls.clear();
    eng::Delegate<int> d;
    // Kept in a variable because the first callback must remove an equal target, and a second
    // lambda with the same body would not be equal.
    eng::Callback<int> second = [](int v) { calls.push_back("second " + std::to_string(v)); };
    eng::Callback<int> first = [&](int v) {
        calls.push_back("first " + std::to_string(v));
        d.Remove(second);                                               // removed now, still called this time
        d += eng::Callback<int>([](int) { calls.push_back("late"); });  // added now, called next time
    };
    d += first;
    d += second;
    d(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    // After the first call the list holds first and late. Without first, the next call can neither
    // remove nor add anything, so "late" is heard exactly once.
    d.Remove(first);
    d(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// Every target hears the caller's value: one that changes its own copy changes nothing for
// the next, and none can take the argument by non-const reference to change it.
TEST(Delegate, ATargetChangingItsCopyLeavesTheOthersTheCallersValue) {
    struct Holder {
        std::string heard;
        void Hear(std::string s) { heard = s; }
    } member;
    calls.clear();
    // Stands first on purpose: if the targets shared one string, both later ones would hear the
    // added " changed".
    eng::Delegate<std::string> d = [](std::string s) {
        s += " changed";
        calls.push_back(s);
    };
    d += eng::Delegate<std::string>::Member(&member, &Holder::Hear);
    d += [](const std::string& s) { calls.push_back(s); };
    // A long string also shows a wrong move: had the delegate moved its value into one target, the
    // next would hear an emptied string.
    const std::string payload = "a payload long enough to live on the heap";
    d(payload);
    EXPECT_EQ(calls, (std::vector<std::string>{payload + " changed", payload}));
    EXPECT_EQ(member.heard, payload);
    // Checked at compile time: a delegate of plain strings must refuse a function that takes
    // std::string&, and only one declared with a reference accepts it.
    static_assert(!std::is_constructible_v<eng::Delegate<std::string>, void (*)(std::string&)>);
    static_assert(std::is_constructible_v<eng::Delegate<std::string&>, void (*)(std::string&)>,
        "a delegate of references hands the caller's object on");
}
