/*
 * Turns each call of a drawing into metafile records, gathered as 16-bit words in `records_`.
 * `Writer` is a visitor that remembers which objects it has created and which settings a reader
 * has in force, and writes a record only where something changes. `record` is the one way into the
 * list and tracks the largest size. `finish` adds the end record and then puts the headers in
 * front, because they state totals known only by then.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "platform/metafile.h"
#include "platform/metafile/format.h"

namespace platform {
namespace {

using namespace metafile;
using Words = std::vector<int>;

constexpr int pixels_per_inch = 96;

// The upper limit is one short of the 16-bit maximum so that `beyond` can still add 1: 32766 + 1 =
// 32767.
int coordinate(int value) {
    return std::clamp(value, -32768, 32766);
}

Words backwards(Point point) {
    return {coordinate(point.y), coordinate(point.x)};
}

// The format's shapes stop short of their right and bottom edges; `beyond` makes up for that.
Words backwards(const Rect& box, int beyond) {
    return {coordinate(box.bottom) + beyond, coordinate(box.right) + beyond, coordinate(box.top),
            coordinate(box.left)};
}

// Taking `first` by value lets a caller move a long list in and have it extended without a copy.
Words joined(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The low word goes first, as 0x9AC6CDD7 becomes 0xCDD7, 0x9AC6.
Words double_word(std::size_t value) {
    return {static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16 & 0xFFFF)};
}

Words colour_words(Colour colour) {
    // Red 1, green 2 and blue 3 give 0x0201 and 0x0003, which are the bytes 1, 2, 3, 0 in the
    // file.
    return {colour.red | colour.green << 8, colour.blue};
}

// The first byte of a pair goes into the low half: "abc" gives 0x6261 and 0x0063, with a zero as
// padding.
Words packed(std::string_view bytes) {
    Words words((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / 2] |= static_cast<unsigned char>(bytes[i]) << 8 * (i % 2);
    }
    return words;
}

std::string to_latin_1(std::string_view utf_8) {
    std::string text;
    for (std::size_t i = 0; i < utf_8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf_8[i]);
        if (byte < 0x80) {
            text += utf_8[i];
        } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf_8.size()) {
            // The cast keeps the low eight bits: 0xC3 0xA9 gives 0x30C0 | 0x29 = 0x30E9, thus
            // 0xE9.
            text += static_cast<char>(byte << 6 | (utf_8[++i] & 0x3F));
        } else if (byte >= 0xC0) {
            text += '?';
        }
    }
    return text;
}

Words font_words(const Font& font) {
    std::string face = font.fixed_pitch ? "Courier New" : "Arial";
    // The face name fills a fixed 32 bytes, padded with zeros.
    face.resize(32);
    const int turn = font.vertical ? quarter_turn : 0;
    const int pitch = font.fixed_pitch ? fixed_pitch : variable_pitch;
    // A negative height is that of the em square. The zeros leave the rest to the reader.
    return joined({-coordinate(font.height), 0, turn, turn, font.bold ? bold_weight : normal_weight,
                   0, 0, 0, pitch << 8},
                  packed(face));
}

class Writer {
public:
    explicit Writer(Size size) : size_{coordinate(size.width), coordinate(size.height)} {
        record(Function::set_window_origin, {0, 0});
        record(Function::set_window_extent, {size_.height, size_.width});
        record(Function::set_background_mode, {transparent_background});
    }

    void operator()(const Line& line) {
        select_pen(line.pen);
        set(Function::move_to, backwards(line.from));
        record(Function::line_to, backwards(line.to));
        // Drawing a line moves the position to its end, so a next line that starts there needs no
        // move of its own.
        settings_[Function::move_to] = backwards(line.to);
    }

    void operator()(const Rectangle& shape) { outline(Function::rectangle, shape.box, shape.pen); }
    void operator()(const Ellipse& shape) { outline(Function::ellipse, shape.box, shape.pen); }

    void operator()(const Fill& fill) {
        // A null pen keeps the pen last used from drawing a border around the fill.
        select(Function::create_pen, {null_pen_style, 0, 0, 0, 0});
        select(Function::create_brush,
               joined(joined({solid_brush_style}, colour_words(fill.colour)), {0}));
        record(Function::rectangle, backwards(fill.box, 1));
    }

    void operator()(const Text& text) {
        select(Function::create_font, font_words(text.font));
        set(Function::set_text_colour, colour_words(text.colour));
        // Keeps the count of bytes within a signed 16-bit word.
        const std::string bytes = to_latin_1(text.text).substr(0, 32767);
        record(Function::text,
               joined(joined({static_cast<int>(bytes.size())}, packed(bytes)), backwards(text.at)));
    }

    // A clip can only be narrowed, so the way out of one is back to a saved state.
    void operator()(const Clip& clip) {
        if (clipped_) {
            record(Function::restore_state, {-1});
            // Restoring brings back the pen, brush, font, colour and position of the time of
            // saving, which are not recorded here. Forgetting the settings makes the next calls
            // send theirs again; the created objects remain valid.
            settings_.clear();
        }
        clipped_ = clip.box.has_value();
        if (clipped_) {
            // The save must come before the clip, or restoring would not remove it. As an earlier
            // clip is undone first, at most one state is saved at a time.
            record(Function::save_state, {});
            record(Function::intersect_clip, backwards(*clip.box, 0));
        }
    }

    std::string finish() {
        // The end record must be in the list before the headers are built, as their totals include
        // it.
        record(Function::end_of_file, {});
        std::string bytes;
        for (const int word : joined(joined(placeable_header(), header()), records_)) {
            bytes += static_cast<char>(word);
            bytes += static_cast<char>(word >> 8);
        }
        return bytes;
    }

private:
    void record(Function function, const Words& parameters) {
        const std::size_t size = record_head_words + parameters.size();
        // The size counts the head too: a move with two parameters has 5 words. Without the move,
        // every record would copy all earlier ones.
        records_ = joined(joined(std::move(records_), double_word(size)),
                          joined({static_cast<int>(function)}, parameters));
        largest_record_ = std::max(largest_record_, size);
    }

    // Whether the setting had another value.
    bool change(Function setting, const Words& value) {
        // A setting not yet sent holds an empty list, which differs from the values passed here,
        // so its first use counts as a change.
        return std::exchange(settings_[setting], value) != value;
    }

    void set(Function setting, const Words& value) {
        if (change(setting, value)) {
            record(setting, value);
        }
    }

    // An object is created at its first use and kept, so the objects are numbered in that order.
    void select(Function create, const Words& description) {
        // The number is the count before insertion, starting at 0. Nothing is ever deleted, so it
        // equals the lowest free slot that a reader picks. Returning to an earlier pen then takes
        // one select record and no new object.
        const auto [object, is_new] = objects_.try_emplace({create, description}, objects_.size());
        if (is_new) {
            record(create, description);
        }
        // The creating function serves as the key, so pen, brush and font each have their own
        // current selection.
        if (change(create, description)) {
            record(Function::select_object, {object->second});
        }
    }

    void select_pen(const Pen& pen) {
        select(Function::create_pen, joined({static_cast<int>(pen.style), coordinate(pen.width), 0},
                                            colour_words(pen.colour)));
    }

    void outline(Function shape, const Rect& box, const Pen& pen) {
        select_pen(pen);
        // A null brush leaves the inside of the shape as it is.
        select(Function::create_brush, {null_brush_style, 0, 0, 0});
        record(shape, backwards(box, 1));
    }

    Words placeable_header() const {
        const Words words = joined(double_word(placeable_key),
                                   {0, 0, 0, size_.width, size_.height, pixels_per_inch, 0, 0});
        // The checksum is the exclusive or of the ten words before it and becomes the eleventh.
        int checksum = 0;
        for (const int word : words) {
            checksum ^= word;
        }
        return joined(words, {checksum});
    }

    Words header() const {
        constexpr int type = 1;
        constexpr int version = 0x0300;
        Words words =
            joined({type, header_words, version}, double_word(header_words + records_.size()));
        words.push_back(static_cast<int>(objects_.size()));
        return joined(joined(words, double_word(largest_record_)), {0});
    }

    Size size_;
    Words records_;
    std::size_t largest_record_ = 0;
    std::map<std::pair<Function, Words>, int> objects_;
    std::map<Function, Words> settings_; // what a reader has in force at this point
    bool clipped_ = false;
};

} // namespace

std::string encode_metafile(const Drawing& drawing) {
    Writer writer(drawing.size);
    for (const DrawingCall& call : drawing.calls) {
        // The same writer visits every call, since its memory of objects and settings must carry
        // over.
        std::visit(writer, call);
    }
    return writer.finish();
}

} // namespace platform
