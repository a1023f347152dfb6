// A message bus call allocates nothing: its arguments reach every listener by reference,
// whatever their size, and its name is looked up as given, however long.
#include <gtest/gtest.h>

#include <string>

#include "BaseWorld.h"
#include "base/MessageSystem.h"
#include "bench/AllocationCounter.h"

namespace base_tests {
namespace {

using base::MessageSystem;
using base::MsgAc0;
using base::MsgAc1;
using base::MsgAc2;

TEST(MessageCallAllocation, ACallWithAStringPayloadAndALongNameAllocatesNothing) {
    BaseWorld world;
    MessageSystem::Init();
    const std::string payload(40, 'p');  // far beyond a string's room without the heap
    size_t heardLength = 0;
    int heardNumber = 0, pings = 0;
    MessageSystem::Add(
        "MessageNameLongerThanFifteen", MsgAc1<std::string>([&](const std::string& s) { heardLength += s.size(); }));
    MessageSystem::Add("MessageNameLongerThanFifteen", MsgAc2<int, std::string>([&](int n, const std::string& s) {
        heardNumber += n;
        heardLength += s.size();
    }));
    MessageSystem::Add("MessageNameLongerThanFifteen", MsgAc0([&] { ++pings; }));

    using pastelle::bench::AllocationCount;
    const std::uint64_t before = AllocationCount();
    MessageSystem::Call<std::string>("MessageNameLongerThanFifteen", payload);
    MessageSystem::Call<int, std::string>("MessageNameLongerThanFifteen", 2, payload);
    MessageSystem::Call("MessageNameLongerThanFifteen");
    MessageSystem::Call<std::string>("NoListenerHasThisLongName", payload);
    EXPECT_EQ(AllocationCount() - before, 0u);

    EXPECT_EQ(heardLength, 80u);
    EXPECT_EQ(heardNumber, 2);
    EXPECT_EQ(pings, 1);
}

}  // namespace
}  // namespace base_tests
