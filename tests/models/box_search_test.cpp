#include "checks.h"
#include "models/numerics/box_search.h"

namespace models {
namespace {

// A double well in x, tilted so that the well at x < 0 is the deeper, and a parabola in y with its
// minimum at 0.5: f = (x^2 - 1)^2 + 0.3 x + (y - 0.5)^2. The wells' floors are the roots of
// 4x^3 - 4x + 0.3, found by bisection.
constexpr double deep_well = -1.035578714088854;
constexpr double shallow_well = 0.9601495555191055;

Expansion tilted_wells(const Vector& point) {
    const auto [x, y, unused] = point;
    const double well = x * x - 1;
    return {well * well + 0.3 * x + (y - 0.5) * (y - 0.5),
            {4 * x * well + 0.3, 2 * (y - 0.5)},
            {{{12 * x * x - 4, 0}, {0, 2}}}};
}

TrustRegionProblem wells_in_box(int max_iterations = 100) {
    return {.objective = tilted_wells,
            .size = 2,
            .bounds = {{-2, 0}, {2, 3}},
            .max_iterations = max_iterations,
            .step_tolerance = 1e-6,
            .gradient_tolerance = 1e-9,
            .gain_tolerance = 1e-6,
            .convergence = ConvergenceTest::free_parameters};
}

std::vector<double> elements(const Vector& vector) {
    return {vector.begin(), vector.end()};
}

TEST(BoxSearch, FindsTheDeeperWellAlongAFaceThatNoStartLeadsTo) {
    // From x = 1.5 the trust region settles in the shallow well. Along the face y = 0 the samples
    // show both wells; the deeper one's floor there leads into the box, and the search from it
    // ends at the best point of the box.
    const TrustRegionProblem problem = wells_in_box();
    const TrustRegionResult alone = best_in_box({.problem = problem, .starts = {{1.5, 2}}});
    expect_close(elements(alone.point), {shallow_well, 0.5, 0}, 1e-6);

    const TrustRegionResult with_face = best_in_box(
        {.problem = problem, .starts = {{1.5, 2}}, .faces = {face_of(1, FaceSide::lower)}});
    EXPECT_EQ(with_face.flag, ResultFlag::success);
    expect_close(elements(with_face.point), {deep_well, 0.5, 0}, 1e-6);
    EXPECT_GT(with_face.iterations, alone.iterations);
}

TEST(BoxSearch, KeepsTheBestPointOfAFaceThatTheGradientPushesAgainst) {
    // With y's upper bound at 0.2, the minimum is on that face, in the deeper well.
    TrustRegionProblem problem = wells_in_box();
    problem.bounds.upper[1] = 0.2;
    const TrustRegionResult best = best_in_box({.problem = problem, .starts = {{1.5, 0.1}}});
    EXPECT_EQ(best.flag, ResultFlag::success);
    expect_close(elements(best.point), {deep_well, 0.2, 0}, 1e-6);
    EXPECT_TRUE(best.held[1]);
}

TEST(BoxSearch, AStartThatFindsTheSameMinimumChangesNothing) {
    const TrustRegionProblem problem = wells_in_box();
    const TrustRegionResult first = trust_region_minimum(problem, {-1.5, 2});
    const TrustRegionResult second = trust_region_minimum(problem, {-0.7, 0.1});
    ASSERT_NE(first.point, second.point);
    const TrustRegionResult best =
        best_in_box({.problem = problem, .starts = {{-1.5, 2}, {-0.7, 0.1}}});
    EXPECT_EQ(best.point, first.point);
    EXPECT_EQ(best.iterations, first.iterations + second.iterations);
}

TEST(BoxSearch, OfEqualEndsKeepsTheFirstOrTheLowest) {
    // Two searches that end in the same well, the later a little lower.
    const TrustRegionProblem problem = wells_in_box();
    const TrustRegionResult earlier = trust_region_minimum(problem, {-0.7, 0.1});
    const TrustRegionResult later = trust_region_minimum(problem, {-1.5, 2});
    ASSERT_LT(later.value, earlier.value);
    BoxSearch search{.problem = problem, .starts = {{-0.7, 0.1}, {-1.5, 2}}};
    EXPECT_EQ(best_in_box(search).point, earlier.point);
    search.equal_ends = EqualEnds::lowest;
    EXPECT_EQ(best_in_box(search).point, later.point);
}

TEST(BoxSearch, TakesTheBestOfAFaceWhereTheModelGivesItForOneEvaluation) {
    // With y's upper bound at 0.2, the search from x = 1.5 ends in the shallow well on that face.
    // Given the face's best, in the deeper well, the box search evaluates it once and keeps it.
    TrustRegionProblem problem = wells_in_box();
    problem.bounds.upper[1] = 0.2;
    int evaluations = 0;
    problem.objective = [&](const Vector& point) {
        ++evaluations;
        return tilted_wells(point);
    };
    const TrustRegionResult alone = trust_region_minimum(problem, {1.5, 0.1});
    expect_close(elements(alone.point), {shallow_well, 0.2, 0}, 1e-6);
    const int searching = evaluations;

    evaluations = 0;
    const Face upper_y{.held = {FaceSide::free, FaceSide::upper}, .best = Vector{deep_well, 3}};
    const TrustRegionResult best =
        best_in_box({.problem = problem, .starts = {{1.5, 0.1}}, .faces = {upper_y}});
    EXPECT_EQ(best.flag, ResultFlag::success);
    EXPECT_EQ(best.point, (Vector{deep_well, 0.2, 0})); // moved onto the face
    EXPECT_TRUE(best.held[1]);
    EXPECT_EQ(evaluations, searching + 1);
}

TEST(BoxSearch, ASearchStandingAtTheMinimumSucceedsWhateverItsSteps) {
    // One iteration allowed: the search stops at its start, which is the minimum.
    const TrustRegionProblem problem = wells_in_box(1);
    const TrustRegionResult search = trust_region_minimum(problem, {deep_well, 0.5});
    EXPECT_EQ(search.flag, ResultFlag::iteration_limit);
    const TrustRegionResult best = best_in_box({.problem = problem, .starts = {{deep_well, 0.5}}});
    EXPECT_EQ(best.flag, ResultFlag::success);
    EXPECT_EQ(best.point, search.point);
    // Stopped short of it, the search is no success.
    const TrustRegionResult short_of_it = best_in_box({.problem = problem, .starts = {{-1.5, 2}}});
    EXPECT_EQ(short_of_it.flag, ResultFlag::iteration_limit);
}

} // namespace
} // namespace models
