// The Basic framework's pool file read by the XML serializer.
#include <string_view>

#include "XmlRoundTrip.h"
#include "basic/RecycleObjData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Vantrel::Basic_Tovarin::RecycleObjDataFile;
    fuzzcheck::CheckXmlRoundTrip<RecycleObjDataFile>(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
