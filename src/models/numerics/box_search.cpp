#include "models/numerics/box_search.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

// Objective values closer than this, relative to the larger, are equal within rounding.
constexpr double rounding = 1e-12;

// Two ends closer than this many short steps, in the search's units, are one point.
constexpr double same_point_steps = 10;

std::size_t free_count(const TrustRegionProblem& problem, const Face& face) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < problem.size; ++i) {
        count += face.held[i] == FaceSide::free ? 1 : 0;
    }
    return count;
}

// The problem on a face: the bounds of each held parameter meet at its side, so it cannot move.
TrustRegionProblem on_face(TrustRegionProblem problem, const Face& face) {
    for (std::size_t i = 0; i < problem.size; ++i) {
        if (face.held[i] == FaceSide::lower) {
            problem.bounds.upper[i] = problem.bounds.lower[i];
        } else if (face.held[i] == FaceSide::upper) {
            problem.bounds.lower[i] = problem.bounds.upper[i];
        }
    }
    return problem;
}

// The faces that an end holds a parameter on, one for each such parameter.
std::vector<Face> faces_held(const TrustRegionProblem& problem, const TrustRegionResult& end) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i < problem.size; ++i) {
        if (end.held[i]) {
            const bool at_lower = end.point[i] <= problem.bounds.lower[i];
            faces.push_back(face_of(i, at_lower ? FaceSide::lower : FaceSide::upper));
        }
    }
    return faces;
}

double between(double from, double to, double share) {
    return from > 0 && to > 0 ? from * std::pow(to / from, share) : from + (to - from) * share;
}

struct Sampled {
    Vector point;
    double value;
};

// The samples of a face with one free parameter that lie lower than their neighbours, the lowest
// first, at most `face_minima` of them.
std::vector<Vector> sampled_minima(const TrustRegionProblem& face_problem, const Face& face) {
    const auto free =
        static_cast<std::size_t>(std::ranges::find(face.held, FaceSide::free) - face.held.begin());
    const Vector held_point = face_problem.bounds.lower;
    std::vector<Sampled> samples;
    for (int k = 0; k <= face_samples; ++k) {
        Vector point = held_point;
        point[free] = between(face_problem.bounds.lower[free], face_problem.bounds.upper[free],
                              static_cast<double>(k) / face_samples);
        if (const double value = face_problem.objective(point).value; std::isfinite(value)) {
            samples.push_back({point, value});
        }
    }
    std::vector<Sampled> minima;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const bool below_previous = k == 0 || samples[k].value <= samples[k - 1].value;
        const bool below_next = k + 1 == samples.size() || samples[k].value <= samples[k + 1].value;
        if (below_previous && below_next) {
            minima.push_back(samples[k]);
        }
    }
    std::ranges::stable_sort(minima, {}, &Sampled::value);
    std::vector<Vector> starts;
    for (std::size_t k = 0; k < minima.size() && k < face_minima; ++k) {
        starts.push_back(minima[k].point);
    }
    return starts;
}

std::vector<Vector> face_starts(const BoxSearch& search, const TrustRegionProblem& face_problem,
                                const Face& face) {
    if (free_count(search.problem, face) == 1) {
        return sampled_minima(face_problem, face);
    }
    std::vector<Vector> starts;
    for (const Vector& start : search.starts) {
        starts.push_back(clamp_into(face_problem.bounds, start));
    }
    return starts;
}

bool is_same_point(const TrustRegionProblem& problem, const Vector& a, const Vector& b) {
    const Vector units = problem.units(a);
    return norm(divided(difference(a, b), units)) < same_point_steps * problem.step_tolerance;
}

bool lower_beyond_rounding(double value, double than) {
    return value < than - rounding * std::max(std::abs(value), std::abs(than));
}

// The best end so far, and the lowest value of the ends at its point: the same maximum found again
// leaves the end as it was, but a search that ends lower than that end only, not than the others
// at its point, is no better either.
struct Incumbent {
    const TrustRegionResult* end;
    double lowest;
};

bool is_better(const TrustRegionProblem& problem, const TrustRegionResult& candidate,
               const Incumbent& incumbent) {
    if (!std::isfinite(candidate.value)) {
        return false;
    }
    if (!std::isfinite(incumbent.lowest)) {
        return true;
    }
    const bool converged_instead =
        incumbent.end->flag != ResultFlag::success && candidate.flag == ResultFlag::success;
    if (is_same_point(problem, incumbent.end->point, candidate.point)) {
        return converged_instead;
    }
    // Where the maximum is a ridge, as where there are no more counts than parameters, ends at
    // other points are as low within rounding: one that converged is kept over one that did not.
    return lower_beyond_rounding(candidate.value, incumbent.lowest) ||
           (converged_instead && !lower_beyond_rounding(incumbent.lowest, candidate.value));
}

// The searches so far, and the best of their ends.
struct Ends {
    const TrustRegionProblem& problem;
    std::vector<TrustRegionResult> all;
    int iterations = 0;

    void add(const TrustRegionResult& end) {
        iterations += end.iterations;
        all.push_back(end);
    }

    [[nodiscard]] const TrustRegionResult& best() const {
        Incumbent best{&all.front(), all.front().value};
        for (const TrustRegionResult& end : all) {
            const bool same_point = is_same_point(problem, best.end->point, end.point);
            if (is_better(problem, end, best)) {
                best = {&end, same_point ? std::min(best.lowest, end.value) : end.value};
            } else if (same_point && std::isfinite(end.value)) {
                best.lowest = std::min(best.lowest, end.value);
            }
        }
        return *best.end;
    }
};

// Whether the gradient at a point of a face leads into the box along some held parameter.
bool leads_into_the_box(const TrustRegionProblem& problem, const Face& face, const Vector& point) {
    const Vector gradient = problem.objective(point).gradient;
    for (std::size_t i = 0; i < problem.size; ++i) {
        if ((face.held[i] == FaceSide::lower && gradient[i] < 0) ||
            (face.held[i] == FaceSide::upper && gradient[i] > 0)) {
            return true;
        }
    }
    return false;
}

// The best end on the face; where that leads into the box, the end of the search from there.
void search_face(const BoxSearch& search, const Face& face, Ends& ends) {
    const TrustRegionProblem face_problem = on_face(search.problem, face);
    Ends on_face_ends{face_problem};
    for (const Vector& start : face_starts(search, face_problem, face)) {
        on_face_ends.add(trust_region_minimum(face_problem, start));
    }
    if (on_face_ends.all.empty()) {
        return;
    }
    ends.iterations += on_face_ends.iterations;
    TrustRegionResult face_best = on_face_ends.best();
    if (std::isfinite(face_best.value) &&
        leads_into_the_box(search.problem, face, face_best.point)) {
        ends.add(trust_region_minimum(search.problem, face_best.point));
        return;
    }
    face_best.iterations = 0;
    face_best.held = standing_at(search.problem, face_best.point).held;
    ends.add(face_best);
}

// The end kept, flagged by where it stands in the whole box.
TrustRegionResult as_found(const TrustRegionProblem& problem, const Ends& ends) {
    TrustRegionResult best = ends.best();
    const Standing standing = standing_at(problem, best.point);
    best.held = standing.held;
    if (best.flag != ResultFlag::success && standing.at_a_minimum) {
        best.flag = ResultFlag::success;
    }
    best.iterations = ends.iterations;
    return best;
}

} // namespace

Face face_of(std::size_t parameter, FaceSide side) {
    Face face;
    face.held[parameter] = side;
    return face;
}

// The faces named, then each that an end holds a parameter on, as the ends come: each once.
TrustRegionResult best_in_box(const BoxSearch& search) {
    Ends ends{search.problem};
    std::vector<Vector> searched;
    for (const Vector& start : search.starts) {
        const auto is_start = [&](const Vector& from) {
            return is_same_point(search.problem, from, start);
        };
        if (std::ranges::none_of(searched, is_start)) {
            searched.push_back(start);
            ends.add(trust_region_minimum(search.problem, start));
        }
    }
    std::vector<Face> faces = search.faces;
    std::size_t ends_seen = 0;
    for (std::size_t next = 0; next < faces.size() || ends_seen < ends.all.size();) {
        for (; ends_seen < ends.all.size(); ++ends_seen) {
            for (const Face& face : faces_held(search.problem, ends.all[ends_seen])) {
                if (std::ranges::find(faces, face) == faces.end()) {
                    faces.push_back(face);
                }
            }
        }
        if (next < faces.size()) {
            search_face(search, faces[next++], ends);
        }
    }
    return as_found(search.problem, ends);
}

} // namespace models
