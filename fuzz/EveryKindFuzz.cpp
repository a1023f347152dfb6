// The XML serializer's reads with a data class holding every member kind it supports
// (save files may use any of them): attributes and elements, nullable members, nested
// classes, arrays of classes, strings and numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "XmlRoundTrip.h"

namespace {

enum class Mood : std::int32_t { Calm, Happy, Sleepy };
// Used for an attribute in Spot and for elements in Keepsake, so enum names are read in both
// places.
const eng::XmlEnumNames<Mood> kMoodNames = {{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Sleepy, "Sleepy"}};

// Keepsake holds this as a plain member, a nullable member and an array item, so one table is read
// in three kinds of nesting. Feeling appears as "Mood" in the XML, which covers a name that
// differs from its member.
struct Spot {
    float X = 0;
    std::optional<double> Y;
    Mood Feeling = Mood::Calm;
    static const eng::XmlClass<Spot>& XmlTable() {
        // Built on the first call and kept for the whole run, so later calls return the same
        // table.
        static const auto table = eng::XmlClass<Spot>("Spot")
                                      .Attribute("X", &Spot::X)
                                      .Attribute("Mood", &Spot::Feeling, kMoodNames)
                                      .Element("Y", &Spot::Y);
        return table;
    }
};

// Plain and nullable members stand side by side: Level starts at 0 whether or not a value was
// read, while Coins can also hold nothing.
struct Keepsake {
    std::string Name;
    std::optional<std::string> Note;
    bool Music = true;
    std::int32_t Level = 0;
    std::optional<std::int64_t> Coins;
    double Volume = 1;
    Mood Favourite = Mood::Happy;
    std::optional<Mood> Last;
    Spot Home;
    std::optional<Spot> Away;
    std::vector<Spot> Trail;
    // The optional wraps the whole list, so a list that is absent and one that is empty are
    // different values, which Trail cannot express.
    std::optional<std::vector<std::string>> Tags;
    // std::vector<bool> packs its items into bits and hands out proxies, so code that binds a
    // bool& to an item does not compile for it.
    std::vector<bool> Flags;
    std::vector<std::int32_t> Scores;
    std::vector<std::int64_t> Times;
    std::vector<float> Speeds;
    std::vector<double> Sizes;

    static const eng::XmlClass<Keepsake>& XmlTable() {
        // A new member needs an entry here as well, or the fuzz target does not exercise it.
        static const auto table = eng::XmlClass<Keepsake>("Keepsake")
                                      .Attribute("Level", &Keepsake::Level)
                                      .Attribute("Note", &Keepsake::Note)
                                      .Element("Name", &Keepsake::Name)
                                      .Element("Music", &Keepsake::Music)
                                      .Element("Coins", &Keepsake::Coins)
                                      .Element("Volume", &Keepsake::Volume)
                                      .Element("Favourite", &Keepsake::Favourite, kMoodNames)
                                      .Element("Last", &Keepsake::Last, kMoodNames)
                                      .Element("Home", &Keepsake::Home)
                                      .Element("Away", &Keepsake::Away)
                                      .Element("Trail", &Keepsake::Trail)
                                      .Element("Tags", &Keepsake::Tags)
                                      .Element("Flags", &Keepsake::Flags)
                                      .Element("Scores", &Keepsake::Scores)
                                      .Element("Times", &Keepsake::Times)
                                      .Element("Speeds", &Keepsake::Speeds)
                                      .Element("Sizes", &Keepsake::Sizes);
        return table;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view carries the size because libFuzzer's buffer does not end in a zero byte.
    fuzzcheck::CheckXmlRoundTrip<Keepsake>(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
