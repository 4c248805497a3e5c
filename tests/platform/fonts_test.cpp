#include "platform/fonts.h"

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace {

// In Liberation Sans a digit is 1139/2048 of the font's height wide.
TEST(Fonts, WidthsAreTheTypefacesOwnAtEverySize) {
    driver::start_application();
    const std::string digits(40, '1');
    for (const int height : {12, 14, 100}) {
        EXPECT_NEAR(platform::text_width({.height = height}, digits), 40 * height * 1139 / 2048.0,
                    1);
        const platform::Font fixed{.height = height, .fixed_pitch = true};
        EXPECT_EQ(platform::text_width(fixed, digits),
                  40 * platform::font_metrics(fixed).average_width);
    }
}

} // namespace
