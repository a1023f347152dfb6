/*
 * Checks how classes are written to XML and read back through the table that each one returns from
 * XmlTable. The table ties XML names to members as attributes or elements, and nested classes and
 * lists of classes are handled through their own tables. Reading starts from a default object,
 * fills in what it recognises and skips unknown names, but malformed XML or one bad value makes
 * the whole read give none. PartDataFile stands for a plain list of rows, and Profile covers the
 * other kinds of member.
 */
#include "engine/data/XmlSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {
namespace {

// A catalogue like the egg game's part file: rows held as attributes.
enum class PartType : std::int32_t { NONE, EMOJI, ARM, FOOT, BODY, FACE, HAT, COAT };

// Used in both directions and matched exactly, so "emoji" is not read as EMOJI, and a value
// without an entry here cannot be written.
const XmlEnumNames<PartType> kPartTypeNames = {
    {PartType::NONE, "NONE"},
    {PartType::EMOJI, "EMOJI"},
    {PartType::ARM, "ARM"},
    {PartType::FOOT, "FOOT"},
    {PartType::BODY, "BODY"},
    {PartType::FACE, "FACE"},
    {PartType::HAT, "HAT"},
    {PartType::COAT, "COAT"},
};

// A row held wholly in attributes. SpriteLoadPath is optional so that a missing attribute (none)
// stays distinct from an empty one ("").
struct PartData {
    PartType Type = PartType::NONE;
    std::int32_t Number = 0;
    std::optional<std::string> SpriteLoadPath;
    std::int32_t ColorNumber = 0;

    friend bool operator==(const PartData&, const PartData&) = default;

    // The order of these calls is the order in which the attributes are written, so changing it
    // changes the output text.
    static const XmlClass<PartData>& XmlTable() {
        static const auto table = XmlClass<PartData>("PartData")
                                      .Attribute("PartType", &PartData::Type, kPartTypeNames)
                                      .Attribute("Number", &PartData::Number)
                                      .Attribute("SpriteLoadPath", &PartData::SpriteLoadPath)
                                      .Attribute("ColorNumber", &PartData::ColorNumber);
        return table;
    }
};

// The list gets an element of its own, and the rows inside it take their element name, PartData,
// from the table of their class.
struct PartDataFile {
    std::vector<PartData> PartDataList;

    static const XmlClass<PartDataFile>& XmlTable() {
        static const auto table =
            XmlClass<PartDataFile>("PartDataFile").Element("PartDataList", &PartDataFile::PartDataList);
        return table;
    }
};

// A settings-like class with every element kind.
struct Corner {
    double X = 0;
    double Y = 0;
    friend bool operator==(const Corner&, const Corner&) = default;
    // X is an attribute and Y an element, so one nested object covers both forms.
    static const XmlClass<Corner>& XmlTable() {
        static const auto table = XmlClass<Corner>("Corner").Attribute("X", &Corner::X).Element("Y", &Corner::Y);
        return table;
    }
};

// Several defaults are not zero or empty ("player", true, 1.0f, a list holding 9), so that a
// member left alone by the reader can be told from one that was cleared.
struct Profile {
    std::string Name = "player";
    std::optional<std::string> Nickname;
    bool Music = true;
    std::int64_t Coins = 0;
    float Volume = 1.0f;
    PartType Favourite = PartType::NONE;
    std::optional<std::int32_t> Age;
    Corner Home;
    std::optional<Corner> Away;
    std::vector<Corner> Trail;
    std::vector<std::string> Tags;
    std::vector<std::int32_t> Scores{9};

    friend bool operator==(const Profile&, const Profile&) = default;

    static const XmlClass<Profile>& XmlTable() {
        // Coins is stored under the name Version: the XML name need not match the member's.
        static const auto table = XmlClass<Profile>("Profile")
                                      .Attribute("Version", &Profile::Coins)
                                      .Element("Name", &Profile::Name)
                                      .Element("Nickname", &Profile::Nickname)
                                      .Element("Music", &Profile::Music)
                                      .Element("Volume", &Profile::Volume)
                                      .Element("Favourite", &Profile::Favourite, kPartTypeNames)
                                      .Element("Age", &Profile::Age)
                                      .Element("Home", &Profile::Home)
                                      .Element("Away", &Profile::Away)
                                      .Element("Trail", &Profile::Trail)
                                      .Element("Tags", &Profile::Tags)
                                      .Element("Scores", &Profile::Scores);
        return table;
    }
};

TEST(XmlSerializerTest, WritesTheCatalogueFormat) {
    // The expected header names utf-16 although the result is a std::string, so it does not
    // describe the bytes that follow. The second row has no sprite path, and its attribute is left
    // out altogether.
    PartDataFile file;
    file.PartDataList = {
        {PartType::EMOJI, 0, "ORI-Tovarin/Sprite/表情/表情-0", 3}, {PartType::HAT, 7, std::nullopt, 0}};
    EXPECT_EQ(XmlSerializer::Write(file),
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<PartDataFile xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <PartDataList>\n"
        "    <PartData PartType=\"EMOJI\" Number=\"0\" SpriteLoadPath=\"ORI-Tovarin/Sprite/表情/表情-0\" ColorNumber=\"3\" />\n"
        "    <PartData PartType=\"HAT\" Number=\"7\" ColorNumber=\"0\" />\n"
        "  </PartDataList>\n"
        "</PartDataFile>");
}

TEST(XmlSerializerTest, ReadsTheCatalogueSkippingWhatItDoesNotKnow) {
    // The row inside Unknown must not be collected, because an unknown element is skipped with all
    // it holds. Note, Shiny and Child are passed over without losing the rows around them. Blanks
    // around a number are allowed, so " 4 " reads as 4.
    const auto file = XmlSerializer::Read<PartDataFile>(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
        "<!-- parts -->\r\n"
        "<PartDataFile Extra=\"1\"><Unknown><PartData PartType=\"ARM\"/></Unknown>\r\n"
        "  <PartDataList>\r\n"
        "    <PartData PartType=\"HAT\" Number=\"1\" SpriteLoadPath=\"ORI-Tovarin/Sprite/帽子/帽子-1\" ColorNumber=\"2\" Shiny=\"yes\"/>\r\n"
        "    <Note>not a row</Note>\r\n"
        "    <PartData PartType=\"FOOT\"><Child/></PartData>\r\n"
        "    <PartData Number=\" 4 \" SpriteLoadPath=\"\"/>\r\n"
        "  </PartDataList>\r\n"
        "</PartDataFile>");
    ASSERT_TRUE(file);
    const std::vector<PartData> expected = {
        {PartType::HAT, 1, "ORI-Tovarin/Sprite/帽子/帽子-1", 2},
        {PartType::FOOT, 0, std::nullopt, 0},
        {PartType::NONE, 4, "", 0},
    };
    EXPECT_EQ(file->PartDataList, expected);
}

TEST(XmlSerializerTest, RoundTripsEveryKind) {
    Profile p;
    p.Name = "Mia & <Leo> \"twins\"";
    // Present but empty, which must not come back as none.
    p.Nickname = "";
    p.Music = false;
    // This is -(2^53 + 1), which a double cannot hold, so a conversion through double would come
    // back changed.
    p.Coins = -9007199254740993;
    // Has no exact binary form, so enough digits must be written for the same float to be read
    // back.
    p.Volume = 0.3f;
    p.Favourite = PartType::COAT;
    p.Age = 4;
    p.Home = {0.5, -1e-7};
    p.Away = Corner{3.25, 1};
    p.Trail = {{1, 2}, {0.1, 0.2}};
    // The empty string in the middle must survive as an item, or the list would come back with two
    // tags.
    p.Tags = {"pink", "", "雲"};
    // An empty list still has to be written as an element; if it were left out, the default
    // holding 9 would come back.
    p.Scores = {};
    const std::string text = XmlSerializer::Write(p);
    const auto back = XmlSerializer::Read<Profile>(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, p) << text;
    // Writing the object that was read must give the same text, so saving again changes nothing.
    EXPECT_EQ(XmlSerializer::Write(*back), text);
}

TEST(XmlSerializerTest, NoneIsLeftOutAndAbsentMembersKeepTheirDefaults) {
    const std::string text = XmlSerializer::Write(Profile{});
    for (const char* absent : {"Nickname", "Age", "Away"}) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // An empty list becomes an empty element, plain values in a list are wrapped in an element
    // named after their type, and members equal to their defaults are still written.
    for (const char* present : {"<Name>player</Name>", "<Trail />", "<Scores>\n    <int>9</int>\n  </Scores>",
             "<Home X=\"0\">\n    <Y>0</Y>\n  </Home>", "Version=\"0\""})
        EXPECT_NE(text.find(present), std::string::npos) << present << "\n" << text;

    const auto bare = XmlSerializer::Read<Profile>("<Profile/>");
    ASSERT_TRUE(bare);
    EXPECT_EQ(*bare, Profile{});

    // An empty element is not the same as a missing one: the empty Scores clears the default 9,
    // and the empty Away makes a Corner with its defaults where a missing one would leave none.
    const auto partial = XmlSerializer::Read<Profile>("<Profile><Age>6</Age><Scores/><Away/></Profile>");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Name, "player");
    EXPECT_EQ(partial->Age, 6);
    EXPECT_TRUE(partial->Scores.empty());
    EXPECT_EQ(partial->Away, Corner{});
}

TEST(XmlSerializerTest, TextThatIsNotThisClassReadsAsNone) {
    // One fault anywhere rejects the whole text, even deep inside a row, so a caller never gets a
    // half-filled object. The root must match in name, case and namespace. 4294967296 is 2^32, too
    // large for the 32-bit Number, and must be refused, not wrapped to 0.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"plain text", "PartDataFile"},
        {"truncated", "<PartDataFile><PartDataList>"},
        {"mismatched tags", "<PartDataFile></PartDataList>"},
        {"two roots", "<PartDataFile/><PartDataFile/>"},
        {"text after the root", "<PartDataFile/>trailing"},
        {"text before the root", "lead<PartDataFile/>"},
        {"undefined entity",
            "<PartDataFile><PartDataList><PartData SpriteLoadPath=\"&nbsp;\"/></PartDataList></PartDataFile>"},
        {"bare ampersand", "<PartDataFile>a & b</PartDataFile>"},
        {"repeated attribute",
            "<PartDataFile><PartDataList><PartData Number=\"1\" Number=\"2\"/></PartDataList></PartDataFile>"},
        {"another root", "<RecycleObjDataFile/>"},
        {"root name in other case", "<partdatafile/>"},
        {"root in a namespace", "<PartDataFile xmlns=\"urn:other\"/>"},
        {"prefixed root", "<p:PartDataFile xmlns:p=\"urn:other\"/>"},
        {"unknown enum name",
            "<PartDataFile><PartDataList><PartData PartType=\"emoji\"/></PartDataList></PartDataFile>"},
        {"enum by number", "<PartDataFile><PartDataList><PartData PartType=\"1\"/></PartDataList></PartDataFile>"},
        {"non-numeric int", "<PartDataFile><PartDataList><PartData Number=\"one\"/></PartDataList></PartDataFile>"},
        {"int out of range",
            "<PartDataFile><PartDataList><PartData Number=\"4294967296\"/></PartDataList></PartDataFile>"},
        {"decimal comma", "<PartDataFile><PartDataList><PartData ColorNumber=\"1,0\"/></PartDataList></PartDataFile>"},
    };
    for (const auto& c : cases) EXPECT_FALSE(XmlSerializer::Read<PartDataFile>(c.text)) << c.name;

    // The same strictness for elements, nested objects and list items. An empty element is an
    // error for a number, though it is valid for a list.
    const struct {
        const char* name;
        const char* text;
    } profiles[] = {
        {"bad boolean", "<Profile><Music>yes</Music></Profile>"},
        {"empty number element", "<Profile><Volume /></Profile>"},
        {"bad nested number", "<Profile><Home X=\"north\"/></Profile>"},
        {"bad array item", "<Profile><Scores><int>1</int><int>x</int></Scores></Profile>"},
    };
    for (const auto& c : profiles) EXPECT_FALSE(XmlSerializer::Read<Profile>(c.text)) << c.name;
}

TEST(XmlSerializerTest, ElementsOfAnotherNamespaceAreSkipped) {
    // Name moves itself into another namespace with xmlns, and Age does so through a prefix; both
    // are treated as unknown, so the members keep "player" and none. The same holds for list
    // items: of the three in Tags, only the plain string one counts. The xsi prefix declared on
    // the root does not change the root's own namespace.
    const auto p = XmlSerializer::Read<Profile>(
        "<Profile xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<Name xmlns=\"urn:other\">stranger</Name><x:Age xmlns:x=\"urn:other\">9</x:Age>"
        "<Tags><string>a</string><x:string xmlns:x=\"urn:x\">b</x:string><other>c</other></Tags></Profile>");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Name, "player");
    EXPECT_FALSE(p->Age);
    EXPECT_EQ(p->Tags, std::vector<std::string>{"a"});
}

TEST(XmlSerializerTest, EscapesSurviveInAttributesAndElements) {
    // The newline and the tab matter most in the attribute: a standard XML parser turns them into
    // spaces there unless they are written as character references.
    const std::string tricky = "a < b & \"c\" 'd' > e\nline\ttab";
    PartDataFile file;
    file.PartDataList = {{PartType::BODY, 1, tricky, 2}};
    const auto back = XmlSerializer::Read<PartDataFile>(XmlSerializer::Write(file));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PartDataList, file.PartDataList);

    Profile p;
    p.Name = tricky;
    // Looks like a CDATA section but is ordinary text, so it must be escaped to come back as
    // typed.
    p.Tags = {"<![CDATA[x]]>"};
    const auto pBack = XmlSerializer::Read<Profile>(XmlSerializer::Write(p));
    ASSERT_TRUE(pBack);
    EXPECT_EQ(pBack->Name, tricky);
    EXPECT_EQ(pBack->Tags, p.Tags);

    // One value gathered from several pieces: "a", the CDATA content taken literally, "c", a
    // comment that adds nothing, "d", then 65 as A, hexadecimal 42 as B, and the ampersand.
    const auto cdata =
        XmlSerializer::Read<Profile>("<Profile><Name>a<![CDATA[<b> & ]]>c<!-- & -->d&#65;&#x42;&amp;</Name></Profile>");
    ASSERT_TRUE(cdata);
    EXPECT_EQ(cdata->Name, "a<b> & cdAB&");
}

TEST(XmlSerializerTest, WritingAnEnumValueWithoutANameFails) {
    PartDataFile file;
    // The enum has a fixed underlying type, so 42 is a valid value that merely has no name in the
    // table.
    file.PartDataList = {{static_cast<PartType>(42), 0, std::nullopt, 0}};
    try {
        XmlSerializer::Write(file);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // The message must contain PartType, which here is the name of both the enum and the
        // attribute.
        EXPECT_NE(std::string(e.what()).find("PartType"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace eng
