// The numbers of the Windows metafile format. A file is a sequence of little-endian 16-bit words:
// the headers, then records of a size in words (32 bits), a function and its parameters. Points
// and boxes are mostly stored backwards, y before x.
#pragma once

#include <cstdint>

namespace platform::metafile {

inline constexpr std::uint32_t placeable_key = 0x9AC6CDD7;
inline constexpr int placeable_words = 11;
inline constexpr int header_words = 9;
inline constexpr int record_head_words = 3;

enum class Function : std::uint16_t {
    end_of_file = 0x0000,
    save_state = 0x001E,
    create_palette = 0x00F7,
    set_background_mode = 0x0102,
    restore_state = 0x0127,
    select_object = 0x012D,
    create_bitmap_brush = 0x0142,
    delete_object = 0x01F0,
    create_pattern_brush = 0x01F9,
    set_text_colour = 0x0209,
    set_window_origin = 0x020B,
    set_window_extent = 0x020C,
    line_to = 0x0213,
    move_to = 0x0214,
    create_pen = 0x02FA,
    create_font = 0x02FB,
    create_brush = 0x02FC,
    polygon = 0x0324,
    polyline = 0x0325,
    intersect_clip = 0x0416,
    ellipse = 0x0418,
    rectangle = 0x041B,
    text = 0x0521,
    create_region = 0x06FF,
    extended_text = 0x0A32,
};

// The styles below this one are those of LineStyle, in its order.
inline constexpr int null_pen_style = 5;

inline constexpr int solid_brush_style = 0;
inline constexpr int null_brush_style = 1;
inline constexpr int transparent_background = 1;

inline constexpr int normal_weight = 400;
inline constexpr int bold_weight = 700;
inline constexpr int quarter_turn = 900;
inline constexpr int fixed_pitch = 1;
inline constexpr int variable_pitch = 2;

} // namespace platform::metafile
