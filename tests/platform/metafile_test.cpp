/*
 * Checks that encode_metafile and decode_metafile undo each other, that another program can open
 * the result, and that damaged input is refused. The drawing every_call serves as the sound
 * example throughout, while files built by hand come from file_of. The last test stands apart and
 * checks scaled on a drawing in memory.
 */
#include "platform/metafile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>

#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "platform/scaling.h"

namespace platform {
namespace {

using testing::HasSubstr;

constexpr Colour red{200, 10, 30};
constexpr std::size_t placeable_bytes = 22;

// Each line starts where the one before it ended, with texts and clips in between, so a lost
// position would show in the round trip. The end point at x = -50 lies off the sheet.
const Drawing every_call{
    {640, 480},
    {Fill{{0, 0, 640, 480}, white}, Text{{20, 10}, "Zuverlässigkeit", {14, true}, black},
     Line{{10, 20}, {30, 40}, {red, 2, LineStyle::dot}}, Clip{Rect{5, 6, 300, 200}},
     Line{{30, 40}, {-50, 60}, {}}, Text{{5, 400}, "Hours", {12, false, true, true}, red},
     Clip{Rect{1, 2, 600, 400}}, Line{{-50, 60}, {7, 8}, {}}, Clip{},
     Text{{9, 9}, "Failure number", {12, false, true, true}, red},
     Rectangle{{1, 2, 30, 40}, {red, 1, LineStyle::dash_dot_dot}}, Ellipse{{5, 6, 70, 80}, {}}}};

// A file without the placeable header, from records given as 16-bit words.
std::string file_of(const std::vector<int>& records, int repeats = 1, std::vector<int> words = {}) {
    words.insert(words.begin(), {1, 9, 0x300, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < repeats; ++i) {
        words.insert(words.end(), records.begin(), records.end());
    }
    words.insert(words.end(), {3, 0, 0});
    std::string bytes;
    for (const int word : words) {
        // Low byte first: 0x0325 becomes 0x25, 0x03. A braced list also appends zero bytes, at
        // which a C string would end.
        bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
    }
    return bytes;
}

TEST(Metafile, GivesBackTheDrawingWithOrWithoutThePlaceableHeader) {
    // The format leaves one clip before it enters the next.
    Drawing expected = every_call;
    expected.calls.insert(expected.calls.begin() + 6, Clip{});
    const std::string bytes = encode_metafile(every_call);
    EXPECT_EQ(decode_metafile(bytes), expected);
    EXPECT_EQ(decode_metafile(bytes.substr(placeable_bytes)), expected);
}

TEST(Metafile, OpensInAnotherProgram) {
    const harness::ScratchDirectory directory;
    const auto file = directory.write("plot.wmf", encode_metafile(every_call));
    const harness::Outcome svg = harness::run_program({.command = {"wmf2svg", file}});
    EXPECT_EQ(svg.exit_code, 0) << svg.err;
    EXPECT_THAT(svg.out, HasSubstr(">Failure number<"));
    EXPECT_THAT(svg.out, HasSubstr("<ellipse"));
}

TEST(Metafile, ReadsRecordsThatOnlyOtherProgramsWrite) {
    // A record starts with its length in words, these two included: the polyline has 2 + 1 + 1 + 4
    // = 8. The text record gives y = 6 before x = 5.
    const auto drawing = decode_metafile(file_of({8, 0, 0x0325, 2,  1, 2, 30, 40, // polyline
                                                  4, 0, 0x0104, 13,               // unknown
                                                  8, 0, 0x0A32, 6,  5, 2, 0,  'i' << 8 | 'H'}));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->calls,
              (std::vector<DrawingCall>{Line{{1, 2}, {30, 40}, {}}, Text{{5, 6}, "Hi", {}}}));
    // No sheet size is given, so one past the largest coordinates is expected: 30 + 1 and 40 + 1.
    EXPECT_EQ(drawing->size, (Size{31, 41}));
}

TEST(Metafile, RefusesDamagedAndHostileFiles) {
    const std::vector<int> small_sheet{5, 0, 0x020C, 100, 100};
    // A length of 0xFFFFFFFF words makes the 8 GB. The last file takes only some 14 kB, but asks
    // for 1000 shapes of 32000 x 32000 on a small sheet.
    const std::pair<const char*, std::string> cases[] = {
        {"text", "Hours\n1 2.5 1\n2 3.5 1\n3 4.5 1\n"},
        {"record of no size", file_of({0, 0, 0x0213})},
        {"record of 8 GB", file_of({0xFFFF, 0xFFFF, 0x0213})},
        {"text longer than its record", file_of({5, 0, 0x0521, 0x7FFF, 0})},
        {"object out of range", file_of({4, 0, 0x012D, 0xFFFF})},
        {"endless objects", file_of({3, 0, 0x00F7}, 2000)},
        {"endless saved states", file_of({3, 0, 0x001E}, 2000)},
        {"endless calls", file_of({5, 0, 0x0213, 0, 0}, 600'000)},
        {"hours of painting", file_of({7, 0, 0x0418, 32000, 32000, 0, 0}, 1000, small_sheet)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(decode_metafile(bytes)) << name;
    }
    const std::string sound = encode_metafile(every_call);
    // The last size tried is one byte short of the whole, so every part of the file has to be
    // present.
    for (std::size_t size = 0; size < sound.size(); ++size) {
        EXPECT_FALSE(decode_metafile(sound.substr(0, size))) << "cut at " << size;
    }
}

TEST(Metafile, SurvivesRandomDamage) {
    // The fixed seed repeats the same damage in each run. Some damaged files may still be
    // readable, so only the size of an accepted drawing is checked.
    std::mt19937 random(1);
    const std::string sound = encode_metafile(every_call);
    for (int attempt = 0; attempt < 5000; ++attempt) {
        std::string bytes = sound;
        for (int i = 0; i < 4; ++i) {
            bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        if (const auto drawing = decode_metafile(bytes)) {
            ASSERT_GT(std::min(drawing->size.width, drawing->size.height), 0);
        }
    }
}

TEST(Scaling, EnlargesPlacesPensAndFonts) {
    const Drawing small{{10, 20}, {Line{{1, 2}, {3, 4}, {}}, Text{{2, 2}, "a", {12}}}};
    // Points are multiplied, then moved: (1, 2) becomes (3 + 100, 6 + 200).
    EXPECT_EQ(scaled(small, 3, {100, 200}).calls,
              (std::vector<DrawingCall>{Line{{103, 206}, {109, 212}, {black, 3}},
                                        Text{{106, 206}, "a", {36}}}));
}

} // namespace
} // namespace platform
