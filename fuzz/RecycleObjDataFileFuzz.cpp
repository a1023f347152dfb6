// The Basic framework's pool file read by the XML serializer.
#include <string_view>

#include "LocalDataFiles.h"
#include "XmlRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcheck::CheckXmlRoundTrip<fuzzlocal::RecycleObjDataFile>(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
