// Choosing the models to run, and watching them run.
#pragma once

#include "resources/resource.h"

namespace resources {

// The two lists between which models move, here and in the combination dialogs.
namespace model_lists {
// model_list_controls puts these four numbers into every dialog it serves, so code that moves
// models between the lists can work on any of them. A dialog that uses it must keep its other
// controls off these numbers.
inline constexpr int available = 100;
inline constexpr int chosen = 101;
inline constexpr int add = 103;
inline constexpr int remove = 104;
} // namespace model_lists

// "Available Models", the Add and Remove buttons, and the list of those chosen.
std::vector<Control> model_list_controls(std::string chosen_label, ListOptions chosen = {});

namespace progress {
inline constexpr int model = 106;
inline constexpr int step = 107;
// Given to the cancel button of the progress dialog in place of the usual identifier, so the code
// that watches the run has to look for 108.
inline constexpr int stop = 108;
} // namespace progress

extern const DialogResource SELMODEL;
extern const DialogResource MODELING_PROGRESS;

// Combinations are affected too, since one that contains this model cannot be run without it.
inline const Message schneidewind_unavailable{
    "The Schneidewind model, as well as combinations based on it, will not be available since test "
    "intervals are not of equal length.",
    "Model selection", MessageIcon::information};
// The estimation method decides this, not the data: such combinations weigh their parts by changes
// in prequential likelihood, which the text rules out under least squares.
inline const Message evaluation_based_unavailable{
    "Least squares parameter estimation does not allow model combinations based on changes in "
    "prequential likelihood.  These models will not appear in the model selection dialog box.",
    "Model selection", MessageIcon::information};
inline const Message schneidewind_uses_all_data{
    "Selected combination runs the Schneidewind model.  All data will be used and given equal "
    "weight.",
    "Model combination selection", MessageIcon::information};
// The button it calls OK is labelled "Run models" in SELMODEL.
inline const Message no_model_selected{
    "Select one or more models to be executed before clicking on OK.", "Model selection error",
    MessageIcon::warning};
inline const Message no_memory_to_select{
    "Insufficient memory to run selected model. To execute this model, remove one or more models "
    "from list of models.",
    "Model selection error", MessageIcon::error};

// By the number of models whose options will be asked for, from one.
inline const Message options_needed[] = {
    {"One component of a selected combination or a selected atomic model requires further control "
     "settings.  The next dialog box will record these settings.",
     "Combination model selection", MessageIcon::information},
    {"Two components of a selected combination or a selected atomic model require further control "
     "settings.  The next dialog boxes will record these settings.",
     "Combination model selection", MessageIcon::information},
    {"Three components of a chosen combination or a selected atomic model require further control "
     "settings.  The next dialog boxes will record these settings.",
     "Combination model selection", MessageIcon::information},
};

inline const Message no_memory_to_run{
    "Cannot acquire global memory needed to complete execution of selected models.  Exit TRELK, "
    "close one or more windows, then restart TRELK.",
    "Atomic model execution error", MessageIcon::error};
// Only the caption is fixed here; the text has to be supplied where the message is put together.
inline const char* const combination_error_caption = "Combination model execution error";

inline const Message too_few_observations{"At least two observations are needed to run a model.",
                                          "Model execution error"};

// Filled with the interval's number and one of the three faults below.
inline const Message brooks_motley_data_error{
    "At test interval %d%sThe Brooks and Motley models cannot be run under these conditions.  "
    "Check and edit the data, then try again.",
    "Model execution error"};
// This and the next two fill the second %s of brooks_motley_data_error, which has no blanks around
// it. The leading space and the two trailing ones are therefore part of the sentence: for interval
// 4 the result begins "At test interval 4 the total number" and runs on into "The Brooks and
// Motley models". Without them the words would stick together.
inline const char* const too_many_prior_failures =
    " the total number of failures that were previously seen in the code tested in this interval "
    "exceeds the total failures in all intervals.  ";
// Interval 5 may name interval 4 at the latest; naming itself or a later one is this fault.
inline const char* const broken_interval_chain =
    " the last interval to include is not an earlier interval of the data.  ";
// A fraction of exactly 0 counts as a fault as well.
inline const char* const fraction_tested_not_positive =
    " the fraction of the program tested is not greater than 0.  ";

} // namespace resources
