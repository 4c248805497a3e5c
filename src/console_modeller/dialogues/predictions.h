// The prediction menu, and the predictions that several models offer. A model supplies the
// formula; the question and the wording of the answer are here.
#pragma once

#include "console_modeller/console/questions.h"
#include "models/estimation.h"

#include <functional>

namespace qolmar {

struct Prediction {
    Records title; // its lines in the menu, without the number
    std::function<void(Console&)> dialogue;
};

void offer_predictions(Console& console, const std::vector<Prediction>& predictions);

struct Question {
    std::string prompt; // ", OR ZERO TO END." follows it
    Allowed allowed = positive;
};

// What a prediction makes of the user's number. It may ask for more.
using Reply = std::function<void(Console&, double)>;

// A prediction that puts its question again and again, until the answer is zero.
Prediction repeated(Records title, Question question, Reply reply);

struct Result {
    std::string label; // as wide as its column
    double value = 0;
};

// If the formulas have no value for these estimates, says that instead.
void show_results(Console& console, const std::vector<Result>& results);

// Asks for a number of faults, called `letter`, between one and those remaining.
Question count_question(const std::string& letter, double faults_remaining);

using Formula = std::function<double(double)>;

// For time models.

// The chance of no failure in a period.
Prediction reliability_in_period(Formula reliability);

// The time that the next K failures will take; K is limited where the faults are.
Prediction time_for_failures(std::function<double(int)> time,
                             std::optional<double> faults_remaining = {});

using Target = std::function<models::FurtherTesting(double)>;
Prediction testing_to_intensity(double current_intensity, Target testing);

Prediction failures_in_period(Formula failures);

Question intensity_question(double current_intensity);
Result testing_time_result(double time);
void show_further_testing(Console& console, models::FurtherTesting testing);

// For count models.

Prediction faults_in_next_period(Reply reply,
                                 Question question = {"ENTER PROJECTED LENGTH OF THE PERIOD"});

Records periods_for_faults_title();
Prediction periods_for_faults(double faults_remaining, Reply reply);

// Never more than remain.
void show_faults_expected(Console& console, double faults, double faults_remaining);

void show_periods_expected(Console& console, double periods);

double ask_period_length(Console& console);

// Counts periods until `faults_in` their total length reach the `target`. If that takes more than
// the program maximum, says so and lets the user change the maximum.
void count_periods(Console& console, double& program_maximum, double target, double period_length,
                   const Formula& faults_in);

} // namespace qolmar
