#pragma once

// Draws a graphical display: the same calls serve the screen, a metafile and paper.

#include "platform/canvas.h"
#include "platform/message_box.h"
#include "plot/plot_view.h"

#include <optional>

namespace plot {

// Fills the canvas with legend, axes and series. A text display, or a kind that the data's type
// does not have, draws nothing. Shown names that the results do not hold are passed over.
void render_plot(platform::Canvas& canvas, const PlotView& view, const PlotSources& sources);

// The same for a page at the printer's own resolution, under a title that names the data file.
// `device_unit` is the number of the printer's pixels that stand for one on the screen.
void render_plot_page(platform::Canvas& canvas, const PlotView& view, const PlotSources& sources,
                      int device_unit);

// The notice that names the shown result sets which run out of failures before they run out of
// predictions, if this display calls for one. The window shows it once for each selection.
std::optional<platform::Message> infinite_prediction_notice(const PlotView& view,
                                                            const PlotSources& sources);

} // namespace plot
