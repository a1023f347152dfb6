// The egg game's part catalogue read by the XML serializer.
#include <string_view>

#include "LocalDataFiles.h"
#include "XmlRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcheck::CheckXmlRoundTrip<fuzzlocal::PartDataFile>(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
