/*
 * Checks that a codec, which handles objects through untyped pointers, writes the same XML as the
 * typed serializer, reads it back to an equal object and gives null for text that is not XML.
 */
#include "engine/data/XmlCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace eng {
namespace {

struct Note {
    std::string Title;
    std::int32_t Stars = 0;
    friend bool operator==(const Note&, const Note&) = default;

    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const XmlClass<Note>& XmlTable() {
        static const auto table = XmlClass<Note>("Note").Element("Title", &Note::Title).Element("Stars", &Note::Stars);
        return table;
    }
};

TEST(XmlCodec, CarriesAnObjectUntypedBothWays) {
    const XmlCodec& codec = XmlCodec::Of<Note>();
    EXPECT_EQ(&codec, &XmlCodec::Of<Note>()) << "one codec a class, so a loader may keep a pointer to it";
    const Note note{"sunny", 3};
    std::string text = codec.write(&note);
    EXPECT_EQ(text, XmlSerializer::Write(note));
    std::shared_ptr<void> back = codec.read(text);
    ASSERT_TRUE(back);
    // The cast checks nothing: it is right only because this codec was made for Note.
    EXPECT_EQ(*static_cast<Note*>(back.get()), note);
    EXPECT_EQ(codec.read("not xml"), nullptr);
}

}  // namespace
}  // namespace eng
