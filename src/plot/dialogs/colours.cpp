/*
 * Gives a clicked palette colour to every checked series, writing straight into the caller's
 * colours, and refreshes all samples on each event.
 */
#include "plot/dialogs/plot_dialogs.h"
#include "resources/plot_dialogs.h"

namespace plot {

void SETCOLORSMSGPROC(Dialog& dialog, const DialogEvent& event, SeriesColours& chosen) {
    using namespace resources::colours_dialog;
    if (event.kind == ui::Event::opened) {
        dialog.set_checked(first_series);
    }
    // A control below first_colour wraps to a huge number, so the single comparison with the
    // palette's size rejects it too.
    const auto clicked = static_cast<std::size_t>(event.control - first_colour);
    const bool picks_colour = event.kind == ui::Event::clicked && clicked < palette.size();
    for (std::size_t series = 0; series < chosen.size(); ++series) {
        if (picks_colour && dialog.checked(first_series + static_cast<int>(series))) {
            chosen.at(series) = palette.at(clicked);
        }
        dialog.set_colour(samples.at(series), chosen.at(series));
    }
}

} // namespace plot
