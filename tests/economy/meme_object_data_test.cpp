// The meme file's text form: what is written, and which damaged texts are refused whole.
#include "economy/meme_object_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// Texts go through WriteMemeObjects and ReadMemeObjects, and the tests fix how the two agree.
// Reading fails on two levels: a text of the wrong overall form gives no result and a reason in
// the second argument, while a single bad record is left out, its reason added to the list in the
// third. The remaining records keep their order.
TEST(MemeObjectData, WritesIndentedMembersInOrderAndReadsBack) {
    MemeObjectDataWrapper w;
    // The rotation is a quarter turn about y, in the order x, y, z, w; 0.1f is chosen because it
    // has no exact binary form.
    w.objects.push_back({"Tung", {1.5f, 0.1f, -2}, {0, 0.7071068f, 0, 0.7071068f}});
    w.objects.push_back({"Boneca", {}, {}});
    std::string text = WriteMemeObjects(w);

    EXPECT_NE(text.find("\n    \"objects\""), std::string::npos) << text;
    // Members in the documented order, and floats in their short form.
    size_t name = text.find("\"prefabName\""), pos = text.find("\"position\""),
           rot = text.find("\"rotation\"");
    EXPECT_LT(name, pos);
    EXPECT_LT(pos, rot);
    // Widened to double, 0.1f would print as 0.10000000149011612, which does not contain "0.1,".
    EXPECT_NE(text.find("0.1,"), std::string::npos) << text;
    // The ordered parser keeps the members as the file has them. The plain one sorts keys, so "w"
    // would come first and the next two checks would say nothing about the writer.
    auto j = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(j["objects"][0]["rotation"].begin().key(), "x");
    EXPECT_EQ(j["objects"][0]["rotation"].back(), 0.7071068);

    auto back = ReadMemeObjects(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->objects.size(), 2u);
    EXPECT_EQ(back->objects[0].prefabName, "Tung");
    EXPECT_EQ(back->objects[0].position.y, 0.1f);
    EXPECT_EQ(back->objects[1].prefabName, "Boneca");
    // An empty pose reads back as the identity rotation, w = 1, not as four zeros.
    EXPECT_EQ(back->objects[1].rotation.w, 1.0f);
}

TEST(MemeObjectData, NonFinitePoseStillWritesAReadableFile) {
    MemeObjectDataWrapper w;
    // JSON has no number for NaN or infinity. Such a component must not make the file unreadable:
    // x comes back as 0 and the finite z is kept.
    w.objects.push_back({"Tung", {std::nanf(""), INFINITY, 1}, {}});
    auto back = ReadMemeObjects(WriteMemeObjects(w));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->objects[0].position.x, 0.0f);
    EXPECT_EQ(back->objects[0].position.z, 1.0f);
}

TEST(MemeObjectData, AcceptsUnknownMembersAndMissingPose) {
    auto r = ReadMemeObjects(R"({"objects":[{"prefabName":"Tung","extra":3}],"version":2})");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->objects.size(), 1u);
    EXPECT_EQ(r->objects[0].prefabName, "Tung");
    // An empty list is a valid save with no memes, unlike "{}" below, where the list itself is
    // absent.
    auto empty = ReadMemeObjects(R"({"objects":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->objects.empty());
}

TEST(MemeObjectData, RefusesTextsNotOfTheDocumentedForm) {
    const char* cases[] = {
        "",
        "{\"objects\":[{\"prefabName\":\"Tung\"}",  // cut short
        "not json",
        "[]",
        "{}",
        R"({"objects":{}})",
    };
    for (const char* text : cases) {
        std::string why;
        // A refusal has to come with its reason, since a caller gets no records to judge by.
        EXPECT_FALSE(ReadMemeObjects(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(MemeObjectData, ABadRecordIsLeftOutWithItsReasonAndTheOthersAreKept) {
    const struct {
        const char* bad;
        const char* reason;
    } rows[] = {
        {"3", "record 1 is not an object"},
        {R"({"position":{"x":1}})", "record 1 has no \"prefabName\""},
        {R"({"prefabName":7})", "record 1 has no \"prefabName\""},
        {R"({"prefabName":"Brr","position":[1,2,3]})", "record 1 (\"Brr\") has a malformed \"position\""},
        {R"({"prefabName":"Brr","rotation":{"w":"1"}})", "record 1 (\"Brr\") has a malformed \"rotation\""},
    };
    for (const auto& row : rows) {
        // The bad record stands between two good ones. It is therefore "record 1", counted from
        // zero, and "Boneca" shows that reading goes on after it.
        const std::string text =
            std::string(R"({"objects":[{"prefabName":"Tung"},)") + row.bad + R"(,{"prefabName":"Boneca"}]})";
        std::vector<std::string> dropped;
        // The reason for a whole refusal is optional: null is passed for it here.
        auto r = ReadMemeObjects(text, nullptr, &dropped);
        ASSERT_TRUE(r) << text;
        ASSERT_EQ(r->objects.size(), 2u) << text;
        EXPECT_EQ(r->objects[0].prefabName, "Tung");
        EXPECT_EQ(r->objects[1].prefabName, "Boneca");
        ASSERT_EQ(dropped.size(), 1u) << text;
        // A part of the message is compared, so the wording around the reason may change freely.
        EXPECT_NE(dropped[0].find(row.reason), std::string::npos) << dropped[0];
    }
}

}  // namespace
}  // namespace game
