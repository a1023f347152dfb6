#pragma once
// What every read of a data class must keep: any bytes either read or give nothing
// (never an error, never a crash), and what was read writes out as text that reads back
// to the same object, so that a file saved after loading holds what was loaded.
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/data/XmlSerializer.h"

namespace fuzzcheck {

template <eng::XmlData T> void CheckXmlRoundTrip(std::string_view text) {
    auto first = eng::XmlSerializer::Read<T>(text);
    if (!first) return;
    const std::string written = eng::XmlSerializer::Write(*first);
    auto second = eng::XmlSerializer::Read<T>(written);
    FUZZ_CHECK(second.has_value(), "what was written does not read back:\n%s", written.c_str());
    const std::string rewritten = eng::XmlSerializer::Write(*second);
    FUZZ_CHECK(rewritten == written, "the object changed on its way through the text:\n%s\n---\n%s", written.c_str(),
        rewritten.c_str());
}

}  // namespace fuzzcheck
