// Draws a graphical display: the same calls serve the screen and a metafile, which is also
// what a plot is printed from.
#pragma once

#include "platform/canvas.h"
#include "platform/message_box.h"
#include "plot/plot_view.h"

#include <optional>

namespace plot {

// Fills the canvas with legend, axes and series. A text display, or a kind that the data's type
// does not have, draws nothing. Shown names that the results do not hold are passed over.
void render_plot(platform::Canvas& canvas, const PlotView& view, const PlotSources& sources);

// The notice that names the shown result sets which run out of failures before they run out of
// predictions, if this display calls for one. The window shows it once for each selection.
std::optional<platform::Message> infinite_prediction_notice(const PlotView& view,
                                                            const PlotSources& sources);

} // namespace plot
