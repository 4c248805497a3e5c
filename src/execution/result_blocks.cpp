/*
 * Creates the blocks of a model or combination and writes the results of its final fit into the
 * status. Values that cannot be had are replaced by `missing` or `infinite`, and a flag beside
 * them tells why. The test results are cast from the numbers of the `models` library.
 */
#include "execution/result_blocks.h"

namespace execution {

ResultBlocks allocate_model_buffers(const ModelledData& modelled) {
    const std::size_t points = modelled.snapshot.points();
    ResultBlocks blocks;
    blocks.estimates.resize(points);
    blocks.lower_bounds.resize(points);
    blocks.upper_bounds.resize(points);
    blocks.results.resize(points);
    blocks.curves.resize(points);
    blocks.evaluations.resize(points);
    for (std::size_t i = 0; i < points; ++i) {
        blocks.results[i].point = modelled.point_number(i);
    }
    return blocks;
}

void store_failed_fit(ResultBlocks& blocks) {
    // Only the prediction is overwritten: what the estimation steps stored in the same records
    // stays.
    for (ModelResultRecord& record : blocks.results) {
        record.prediction = missing;
    }
    blocks.curves.assign(blocks.curves.size(), {missing, missing, missing});
    blocks.status.goodness_of_fit = infinite;
    blocks.status.ks_fit_flag = KolmogorovResult::fit_failed;
    blocks.status.chi_square_flag = ChiSquareResult::fit_failed;
    blocks.status.degrees_of_freedom = 0;
}

KolmogorovResult kolmogorov_result(std::size_t size, double distance) {
    // The cast relies on the enumerators having the same numbers as the significance that the
    // function returns.
    return static_cast<KolmogorovResult>(models::kolmogorov_significance(size, distance));
}

void store_kolmogorov_fit(ModelStatusRecord& status, std::size_t size, double distance) {
    status.goodness_of_fit = clamp_to_float(distance);
    status.ks_fit_flag = kolmogorov_result(size, distance);
}

void store_chi_square_fit(ModelStatusRecord& status, const models::ChiSquare& test) {
    const bool computed = test.flag != models::ChiSquareFlag::no_degrees_of_freedom;
    const float statistic = clamp_to_float(test.statistic);
    status.chi_square_flag = static_cast<ChiSquareResult>(test.flag);
    // A statistic of 7.5 with 4 degrees of freedom is stored as it is. Without degrees of freedom,
    // `infinite` and 0 are stored instead.
    status.goodness_of_fit = computed && statistic != missing ? statistic : infinite;
    status.degrees_of_freedom = computed ? test.degrees_of_freedom : 0;
}

} // namespace execution
