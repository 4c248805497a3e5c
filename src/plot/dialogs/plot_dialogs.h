// The procedures of a plot window's dialogs. Their last argument changes only with OK.
#pragma once

#include <string>
#include <vector>

#include "execution/finished_results.h"
#include "plot/plot_view.h"
#include "ui/dialogs.h"

namespace plot {

using ui::Dialog;
using ui::DialogEvent;

void SCALAXESMSGPROC(Dialog& dialog, const DialogEvent& event, XAxis x_axis,
                     AxisScalingRecord& scaling);

void DISPMDLSMSGPROC(Dialog& dialog, const DialogEvent& event,
                     const execution::FinishedResults& results,
                     std::vector<std::string>& shown_names);

void RANKMDLSMSGPROC(Dialog& dialog, const DialogEvent& event,
                     const execution::RunSnapshot& snapshot, workspace::RankingWeights& weights);

void REL_INTVLMSGPROC(Dialog& dialog, const DialogEvent& event, workspace::TimeUnit unit,
                      float& length);

// The factor as it was typed; after OK it is a number above 0.
void SCALEPLOTMSGPROC(Dialog& dialog, const DialogEvent& event, std::string& factor);

// A colour is chosen as soon as it is clicked, and stays chosen after Cancel.
void SETCOLORSMSGPROC(Dialog& dialog, const DialogEvent& event, SeriesColours& chosen);

} // namespace plot
