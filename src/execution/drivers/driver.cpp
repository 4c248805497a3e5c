/*
 * Extends the predictions point by point, strictly in order, because some `next` functions carry
 * running totals between calls.
 */
#include "execution/drivers/driver.h"

namespace execution {

void add_predictions(FinalFit& fit, const ModelInputs& inputs,
                     const std::function<double(std::size_t)>& next) {
    while (fit.predictions.size() < inputs.snapshot().points()) {
        fit.predictions.push_back(next(fit.predictions.size() + 1));
    }
}

} // namespace execution
