/*
 * Reads short JSON texts through JsonAsset into a plain record, then checks the values or the
 * message thrown. Both tests build the same two-piece document and differ only in its second
 * piece.
 */
#include "engine/core/JsonAsset.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using namespace testing;

struct Piece {
    static Piece Read(const JsonAsset& json) {
        // Items in braces are evaluated from left to right, so where several fields are bad, the
        // first in this order is the one reported.
        return {json.Get<Vec3>("at"), json.Get("tint", kWhite), json.Get("count", 1),
                json.Has("side") ? json["side"].OneOf<int>({{"left", -1}, {"right", 1}}) : 0};
    }
    Vec3 at;
    Color tint;
    int count;
    int side;
};

// The first piece gives only its place and so takes the defaults; the text spliced in is index 1,
// which the errors name.
std::vector<Piece> ReadPieces(const std::string& second) {
    return JsonAsset::Parse(R"({"pieces": [{"at": [1, 2.5, 3]}, )" + second + "]}", "course.json")
        .List<Piece>("pieces");
}

TEST(JsonAssetTest, ReadsNestedRecordsWithDefaults) {
    // The last two digits are the alpha: 0x33 is 51, and 51 / 255 = 0.2.
    const auto pieces = ReadPieces(R"({"at": [0, 0, 0], "tint": "#FF000033", "count": 4, "side": "right"})");
    EXPECT_THAT(pieces,
                ElementsAre(FieldsAre(Vec3(1, 2.5f, 3), kWhite, 1, 0), FieldsAre(kZero, Color{1, 0, 0, 0.2f}, 4, 1)));
}

TEST(JsonAssetTest, ErrorsNameTheFileAndTheField) {
    // 3000000000 is whole but too large for a 32-bit int. The last text breaks the document
    // itself, so the message gives a line, not a field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "pieces[1].at: missing"},
        {R"(7)", "pieces[1]: expected an object"},
        {R"({"at": [1, 2]})", "pieces[1].at: expected 3 numbers"},
        {R"({"at": [1, "2", 3]})", "pieces[1].at[1]: expected a number"},
        {R"({"at": [1, 2, 3], "tint": "#12345G"})", "pieces[1].tint: expected a colour"},
        {R"({"at": [1, 2, 3], "count": 1.5})", "pieces[1].count: expected a whole number"},
        {R"({"at": [1, 2, 3], "count": 3000000000})", "pieces[1].count: expected a whole number"},
        {R"({"at": [1, 2, 3], "side": "up"})", "pieces[1].side: \"up\" is none of left, right"},
        {R"({"at": )", "line 1"},
    };
    for (const auto& [piece, message] : cases) {
        EXPECT_THAT([text = piece] { ReadPieces(text); },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith("course.json: "), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace engine
