// The egg game's part catalogue read by the XML serializer.
#include <string_view>

#include "XmlRoundTrip.h"
#include "egg/PartDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Vantrel::Basic_Tovarin::PartDataFile;
    fuzzcheck::CheckXmlRoundTrip<PartDataFile>(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
