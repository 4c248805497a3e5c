/*
 * Plays the records of a metafile one after another and collects the drawing calls they amount to.
 * `decode_metafile` checks the headers, then hands each record before the end record to
 * `Reader::play` with only its own words, so surplus parameters cannot shift the record that
 * follows. The reader keeps a table of objects, the state now in force and a stack of saved
 * states; a shape is stored with the pen, brush colour or font of that moment. A failed `require`
 * throws `Damaged`, which ends decoding without a drawing. Calls and characters are limited as
 * they come, ink and line length in `finish`.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/metafile.h"
#include "platform/metafile/format.h"

namespace platform {
namespace {

using namespace metafile;

// Bounds far above what any plot needs.
constexpr std::size_t most_calls = 500'000;
constexpr std::size_t most_objects = 1024;
constexpr std::size_t most_saved_states = 256;
// `create` looks through the slots one by one, so this bounds the searching as `most_objects`
// bounds the table: at most 100,000 times 1024 looks.
constexpr int most_object_records = 100'000;
constexpr double most_sheets_of_ink = 300;

struct Damaged {};

void require(bool sound) {
    if (!sound) {
        throw Damaged{};
    }
}

// Takes values off the front of some bytes; running out of them is damage.
struct Input {
    std::string_view rest;

    // The check divides the bytes left instead of doubling `count`, which a file can set to nearly
    // 32 bits. Asking for no words succeeds even at the end of the bytes.
    std::string_view words(std::size_t count) {
        require(count <= rest.size() / 2);
        const std::string_view taken = rest.substr(0, 2 * count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint16_t word() {
        const std::string_view bytes = words(1);
        return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    }

    int number() { return static_cast<std::int16_t>(word()); }

    std::uint32_t double_word() {
        const std::uint32_t low = word();
        return low | std::uint32_t{word()} << 16;
    }

    // Braces evaluate their items from left to right, so x is read before y. Parentheses would
    // leave that order open.
    Point point() { return {number(), number()}; }

    Point backward_point() {
        const int y = number();
        return {number(), y};
    }

    // Red is in the lowest byte, then green and blue; the fourth byte is read but dropped.
    Colour colour() {
        const std::uint32_t value = double_word();
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16)};
    }

    // From Latin-1 to UTF-8.
    std::string text(std::size_t length) {
        std::string result;
        // Characters are padded to whole words: a length of 5 takes 3 words, and the sixth byte is
        // cut off before converting.
        for (const unsigned char byte : words((length + 1) / 2).substr(0, length)) {
            // From 0x80 on, a character becomes two bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0xE9 &
            // 0xBF = 0xA9.
            if (byte >= 0x80) {
                result += static_cast<char>(0xC0 | byte >> 6);
            }
            result += static_cast<char>(byte < 0x80 ? byte : byte & 0xBF);
        }
        return result;
    }
};

// Without a colour, nothing is filled.
struct Brush {
    std::optional<Colour> colour;
};
struct FreeSlot {};
// Palettes and regions have no effect here but still take a slot, since later records refer to
// objects by slot number.
struct OtherObject {};
using Object = std::variant<FreeSlot, OtherObject, std::optional<Pen>, Brush, Font>;

// The line style is in the low four bits, and the width is a point of which only x counts. No
// value means a null pen: an object that can be selected like another and turns strokes off.
std::optional<Pen> read_pen(Input& in) {
    const int style = in.word() & 0xF;
    const int width = std::abs(in.point().x);
    if (style == null_pen_style) {
        return std::nullopt;
    }
    return Pen{in.colour(), width,
               style < null_pen_style ? static_cast<LineStyle>(style) : LineStyle::solid};
}

Brush read_brush(Input& in) {
    // Hatched and other brushes that are not solid count as no fill.
    return in.word() == solid_brush_style ? Brush{in.colour()} : Brush{};
}

// The fields have fixed places, so the skipped words must be taken too. A height of zero keeps the
// default of `Font`.
Font read_font(Input& in) {
    Font font;
    // A positive height is that of the whole line.
    if (const int height = in.number(); height != 0) {
        // A line height of 115 gives an em height of 100. A height of 1 would round down to 0,
        // hence the lower limit.
        font.height = height < 0 ? -height : std::max(1, height * 100 / 115);
    }
    in.words(1);
    font.vertical = in.number() == quarter_turn;
    in.words(1);
    // The dividing line is 550, halfway between 400 and 700.
    font.bold = in.number() > (normal_weight + bold_weight) / 2;
    in.words(3);
    // The pitch is in the two lowest bits of the word's upper byte; the rest of that byte is
    // masked off.
    font.fixed_pitch = (in.word() >> 8 & 3) == fixed_pitch;
    return font;
}

// What the records set, and what can be saved and restored.
struct State {
    std::optional<Pen> pen = Pen{};
    Brush brush;
    Font font;
    Colour text_colour = black;
    Point position;
    Point origin;
    Point extent; // negative along an axis that runs the other way
    std::optional<Rect> clip;
};

class Reader {
public:
    // The frame serves as the window until the records set an origin or extent of their own.
    explicit Reader(const Rect& frame) {
        state_.origin = {frame.left, frame.top};
        state_.extent = {frame.width(), frame.height()};
    }

    // The three groups share no function, so at most one of them takes parameters from `in`. A
    // function in none of them has no effect.
    void play(Function function, Input in) {
        play_object(function, in);
        play_setting(function, in);
        play_shape(function, in);
    }

    // Without a frame or an extent, the sheet reaches as far as the drawing does.
    Drawing finish() {
        // This is the extent in force after the last record. If either side of it is zero, the
        // reach is used for both.
        const Point far = state_.extent.x != 0 && state_.extent.y != 0 ? state_.extent : reach_;
        const Size size{std::abs(far.x), std::abs(far.y)};
        const double side = std::max(size.width, size.height);
        // The sheet counts as a square on its longer side: with a side of 200, ink may come to 300
        // * 200 * 200 = 12 million and lines to 60 million. Length has its own limit because a pen
        // of width 0 adds no ink.
        require(ink_ <= most_sheets_of_ink * side * side &&
                length_ <= most_sheets_of_ink * 1000 * side);
        return {size, std::move(calls_)};
    }

private:
    void play_object(Function function, Input& in) {
        switch (function) {
        case Function::create_pen:
            return create(read_pen(in));
        case Function::create_brush:
            return create(read_brush(in));
        case Function::create_font:
            return create(read_font(in));
        case Function::create_bitmap_brush:
        case Function::create_pattern_brush:
            return create(Brush{});
        case Function::create_palette:
        case Function::create_region:
            return create(OtherObject{});
        case Function::select_object:
            return select(slot(in));
        case Function::delete_object:
            slot(in) = FreeSlot{};
            return;
        default:
            return;
        }
    }

    void play_setting(Function function, Input& in) {
        switch (function) {
        case Function::set_window_origin:
            state_.origin = in.backward_point();
            return;
        case Function::set_window_extent:
            state_.extent = in.backward_point();
            return;
        case Function::set_text_colour:
            state_.text_colour = in.colour();
            return;
        case Function::move_to:
            // The position is kept in sheet coordinates, so a later change of origin does not move
            // it.
            state_.position = place(in.backward_point());
            return;
        case Function::intersect_clip:
            return narrow_clip(box(in, 0));
        case Function::save_state:
            require(saved_.size() < most_saved_states);
            return saved_.push_back(state_);
        case Function::restore_state:
            return restore(in.number());
        default:
            return;
        }
    }

    void play_shape(Function function, Input& in) {
        switch (function) {
        case Function::line_to:
            // `Input{in}` is a copy, which leaves the parameters in place for the next statement
            // to read the same point again.
            line(state_.position, place(Input{in}.backward_point()));
            state_.position = place(in.backward_point());
            return;
        case Function::polyline:
        case Function::polygon:
            return lines(in, function == Function::polygon);
        case Function::rectangle:
            // `box` takes its input by value, so both calls read the same four words. The fill
            // goes first, or it would cover the inner part of the outline.
            fill(box(in, 1));
            return outline<Rectangle>(box(in, 1));
        // `Fill` holds a box only, so the brush plays no part in ellipses and polygons.
        case Function::ellipse:
            return outline<Ellipse>(box(in, 1));
        case Function::text:
            return plain_text(in);
        case Function::extended_text:
            return extended_text(in);
        default:
            return;
        }
    }

    // A new object takes the lowest free slot.
    void create(const Object& object) {
        // A full table counts as damage, as does one creation too many even when earlier objects
        // were deleted.
        require(++object_records_ <= most_object_records);
        const auto free = std::find_if(objects_.begin(), objects_.end(), [](const Object& held) {
            return std::holds_alternative<FreeSlot>(held);
        });
        require(free != objects_.end());
        *free = object;
    }

    Object& slot(Input& in) {
        const std::size_t index = in.word();
        require(index < objects_.size());
        return objects_[index];
    }

    // The state gets a copy, so deleting a selected object does not change what is in force. Free
    // slots and other objects leave the state alone.
    void select(const Object& object) {
        if (const auto* pen = std::get_if<std::optional<Pen>>(&object)) {
            state_.pen = *pen;
        } else if (const auto* brush = std::get_if<Brush>(&object)) {
            state_.brush = *brush;
        } else if (const auto* font = std::get_if<Font>(&object)) {
            state_.font = *font;
        }
    }

    // A negative level counts back from the latest; a positive one from the first.
    void restore(int level) {
        const int count = static_cast<int>(saved_.size());
        // With three states saved, -1 gives index 2 and 1 gives index 0. Level 0 gives -1 and is
        // ignored, like any other level that matches no saved state.
        const int index = level < 0 ? count + level : level - 1;
        if (index < 0 || index >= count) {
            return;
        }
        // The drawing must be told of a clip that changes, and this needs the old state, so it
        // comes before the assignment. A saved state without a clip adds a `Clip` without a box.
        if (saved_[index].clip != state_.clip) {
            add(Clip{saved_[index].clip});
        }
        state_ = saved_[index];
        // Drops the restored state along with the later ones, so it must follow the copy above.
        saved_.resize(index);
    }

    void narrow_clip(Rect box) {
        if (const auto& old = state_.clip) {
            box = {std::max(box.left, old->left), std::max(box.top, old->top),
                   std::min(box.right, old->right), std::min(box.bottom, old->bottom)};
            // Boxes that do not meet would give a negative size: 0 to 10 with 20 to 30 gives left
            // 20 and right 10, and right is raised to 20.
            box.right = std::max(box.left, box.right);
            box.bottom = std::max(box.top, box.bottom);
        }
        state_.clip = box;
        add(Clip{box});
    }

    // Turns a logical point into a sheet point by moving and mirroring, without scaling. With
    // origin 100 and extent -200, x = 40 becomes (40 - 100) * -1 = 60. Each point placed also
    // widens the reach, by one more than its coordinate, since a point at 99 needs a sheet of 100.
    Point place(Point logical) {
        const Point at{(logical.x - state_.origin.x) * (state_.extent.x < 0 ? -1 : 1),
                       (logical.y - state_.origin.y) * (state_.extent.y < 0 ? -1 : 1)};
        reach_ = {std::max(reach_.x, at.x + 1), std::max(reach_.y, at.y + 1)};
        return at;
    }

    // The far corner is stored first, and `beyond` is taken off it before any mirroring. A
    // mirrored axis swaps the corners, so they are sorted afterwards.
    Rect box(Input in, int beyond) {
        const Point end = in.backward_point();
        const Point one = place({end.x - beyond, end.y - beyond});
        const Point other = place(in.backward_point());
        return {std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x),
                std::max(one.y, other.y)};
    }

    void add(DrawingCall call) {
        require(calls_.size() < most_calls);
        calls_.push_back(std::move(call));
    }

    // Needs a pen in force, which the callers check. A length of 100 with a width of 2 counts as
    // (100 + 2) * 2 = 204 of ink.
    void add_stroke(DrawingCall call, double length) {
        length_ += length;
        ink_ += (length + state_.pen->width) * state_.pen->width;
        add(std::move(call));
    }

    void line(Point from, Point to) {
        if (state_.pen) {
            add_stroke(Line{from, to, *state_.pen},
                       std::abs(to.x - from.x) + std::abs(to.y - from.y));
        }
    }

    void lines(Input& in, bool closed) {
        std::vector<Point> points(in.word());
        // Points are placed even when no pen is in force, so they still count towards the reach.
        // Unlike boxes, they are stored x first.
        std::generate(points.begin(), points.end(), [&] { return place(in.point()); });
        if (closed && !points.empty()) {
            points.push_back(points.front());
        }
        for (std::size_t i = 1; i < points.size(); ++i) {
            line(points[i - 1], points[i]);
        }
    }

    template <typename Shape>
    void outline(const Rect& box) {
        if (state_.pen) {
            add_stroke(Shape{box, *state_.pen}, 2.0 * (box.width() + box.height()));
        }
    }

    void fill(const Rect& box) {
        if (state_.brush.colour) {
            // The product of two 16-bit ranges can exceed an int, so it is computed as a double.
            ink_ += static_cast<double>(box.width()) * box.height();
            add(Fill{box, *state_.brush.colour});
        }
    }

    void plain_text(Input& in) {
        // The characters come before the point in this record, so they must be read first.
        std::string characters = in.text(in.word());
        text(in.backward_point(), std::move(characters));
    }

    void extended_text(Input& in) {
        constexpr int options_with_a_box = 0x6;
        const Point at = in.backward_point();
        const std::size_t length = in.word();
        // Either option bit means that four words of a box precede the characters. Character
        // distances after the text are left unread.
        in.words(in.word() & options_with_a_box ? 4 : 0);
        text(at, in.text(length));
    }

    void text(Point logical, std::string characters) {
        const int height = state_.font.height;
        // An estimate at 0.6 of the height per byte: 10 bytes at height 20 give 120. The limit
        // keeps the sum with the position within an int.
        const int length =
            static_cast<int>(std::min<double>(0.6 * height * characters.size(), 1e5));
        const Point at = place(logical);
        reach_.x = std::max(reach_.x, at.x + (state_.font.vertical ? height : length));
        reach_.y = std::max(reach_.y, at.y + (state_.font.vertical ? 0 : 2 * height));
        ink_ += static_cast<double>(height) * height * characters.size();
        characters_ += characters.size();
        require(characters_ <= most_calls);
        add(Text{at, std::move(characters), state_.font, state_.text_colour});
    }

    State state_;
    std::vector<State> saved_;
    std::vector<Object> objects_ = std::vector<Object>(most_objects);
    int object_records_ = 0;
    std::vector<DrawingCall> calls_;
    Point reach_{1, 1};

    // What painting the calls will cost: the area covered, the length of lines, the characters.
    double ink_ = 0;
    double length_ = 0;
    std::size_t characters_ = 0;
};

// The frame that the placeable header gives, or an empty one.
Rect read_headers(Input& in) {
    Rect frame;
    // Looks at the key through a copy, so a file without the placeable header still has all its
    // words for the header below.
    if (Input{in}.double_word() == placeable_key) {
        Input placeable{in.words(placeable_words)};
        // Skips the two words of the key and one more; the frame follows as left, top, right,
        // bottom.
        placeable.words(3);
        frame = {placeable.number(), placeable.number(), placeable.number(), placeable.number()};
    }
    Input header{in.words(header_words)};
    const int type = header.word();
    require((type == 1 || type == 2) && header.word() == header_words);
    return frame;
}

} // namespace

std::optional<Drawing> decode_metafile(std::string_view bytes) {
    try {
        Input in{bytes};
        Reader reader(read_headers(in));
        for (;;) {
            // The size includes the three words of the head, so a smaller one is damage;
            // subtracting from it would wrap around. Each round takes at least these three words,
            // so the loop ends even without an end record.
            const std::uint32_t size = in.double_word();
            const auto function = static_cast<Function>(in.word());
            if (function == Function::end_of_file) {
                return reader.finish();
            }
            require(size >= record_head_words);
            reader.play(function, {in.words(size - record_head_words)});
        }
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

} // namespace platform
