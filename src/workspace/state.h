#pragma once

// The settings that the main window, the model runs and the plot windows share. Enumerators have
// the numbers of the radio buttons that choose them.

#include "workspace/failure_data.h"

namespace workspace {

inline constexpr int longest_model_range = 1000;

// Points count the working records from 1, whatever numbers the records carry.
// With two records or more: first <= estimation_end < last.
struct ModelRange {
    int first = 0;
    int last = 0;
    int estimation_end = 0; // of the initial parameter-estimation range

    bool operator==(const ModelRange&) const = default;
};

enum class EstimationMethod { maximum_likelihood = 105, least_squares = 106 };

// Where the length of future test intervals comes from.
enum class IntervalChoice {
    model_range_average = 115,
    particular_range_average = 116,
    user_defined = 117,
    overall_average = 118,
};

struct CountPrediction {
    int intervals = 1; // to predict
    float interval_length = 0;
    IntervalChoice choice = IntervalChoice::particular_range_average;
    int particular_first = 0;
    int particular_last = 0;
};

enum class PoissonWeighting { alpha_estimated = 105, schick_wolverton = 107, alpha_entered = 108 };
enum class PhiForm { linear = 104, quadratic = 105 };
enum class SchneidewindTreatment { cumulative_before_s = 105, all_intervals = 107, from_s = 108 };

struct ModelOptions {
    PoissonWeighting weighting = PoissonWeighting::schick_wolverton; // Generalized Poisson
    float alpha = 0;
    PhiForm phi_form = PhiForm::quadratic; // Littlewood-Verrall
    SchneidewindTreatment treatment = SchneidewindTreatment::all_intervals;
    int starting_interval = 0; // Schneidewind's s, as typed: a point of the model range

    bool operator==(const ModelOptions&) const = default;
};

// The time over which reliability is computed, in the data's unit.
struct ReliabilityInterval {
    float length = 0;  // 0 until the data or the user give one
    float entered = 0; // last typed into the Reliability dialog
    float before_time_filter = 0;
};

struct RankingWeights {
    int prequential_likelihood = 1;
    int bias = 1;
    int trend = 1;
    int noise = 0;
    int goodness_of_fit = 1;

    bool operator==(const RankingWeights&) const = default;
};

struct WorkspaceState {
    ModelRange range;
    EstimationMethod method = EstimationMethod::maximum_likelihood;
    int times_to_predict = 1;
    CountPrediction count_prediction;
    ModelOptions options;
    ReliabilityInterval times_reliability;
    ReliabilityInterval counts_reliability;
    RankingWeights ranking_weights;
    bool models_running = false; // meanwhile no command may change data, settings or models
    bool results_exist = false;
    bool results_stale = false; // the data have changed since the last run
};

inline ReliabilityInterval& reliability_interval(WorkspaceState& state, DataType type) {
    return type == DataType::failure_counts ? state.counts_reliability : state.times_reliability;
}

inline const ReliabilityInterval& reliability_interval(const WorkspaceState& state, DataType type) {
    return type == DataType::failure_counts ? state.counts_reliability : state.times_reliability;
}

// How many future observations the models predict for this type of data.
inline int prediction_count(const WorkspaceState& state, DataType type) {
    return type == DataType::failure_counts ? state.count_prediction.intervals
                                            : state.times_to_predict;
}

// Models the last 1000 records at most, half of them for the first estimate, and takes the
// prediction interval, and a reliability interval that is still 0, from the last record.
void set_default_model_range(WorkspaceState& state, const FailureData& data);

} // namespace workspace
