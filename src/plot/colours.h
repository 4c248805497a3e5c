#pragma once

#include "platform/drawing.h"

#include <array>

namespace plot {

// Of the raw data, and of the first, second and third result set.
using SeriesColours = std::array<platform::Colour, 4>;

inline constexpr SeriesColours default_colours{{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
inline constexpr SeriesColours all_black{};

// What the Set Up Colors dialog offers, in five rows of five.
inline constexpr std::array<platform::Colour, 25> palette{{
    {0, 0, 0},       {0, 0, 255},     {0, 0, 160},     {0, 64, 255},  {128, 0, 255},
    {128, 0, 128},   {255, 0, 255},   {128, 0, 64},    {255, 0, 128}, {255, 128, 255},
    {255, 128, 192}, {255, 128, 128}, {255, 0, 0},     {255, 128, 0}, {255, 255, 0},
    {128, 255, 0},   {0, 255, 0},     {128, 255, 128}, {0, 255, 128}, {0, 255, 255},
    {128, 255, 255}, {128, 0, 0},     {128, 64, 64},   {128, 64, 0},  {64, 128, 128},
}};

} // namespace plot
