#include "models/numerics/box_search.h"

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstdlib>
namespace models {
struct Counters {
    long starts = 0, start_it = 0, faces = 0, face_tr = 0, face_it = 0, exits = 0, exit_it = 0,
         samples = 0;
    ~Counters() {
        if (std::getenv("BOXCOUNT"))
            std::fprintf(
                stderr,
                "starts %ld it %ld | faces %ld face_tr %ld it %ld samples %ld | exits %ld it %ld\n",
                starts, start_it, faces, face_tr, face_it, samples, exits, exit_it);
    }
};
static Counters counters;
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

// A sample of a face with one free parameter, at a share of the way from its lower bound.
struct Sampled {
    double share;
    double value;
};

// Where the parabola through a sample and its two neighbours has its vertex, within them: a
// nearer start for the search than the sample itself.
double vertex_share(const Sampled& before, const Sampled& at, const Sampled& after) {
    const double left = at.share - before.share;
    const double right = at.share - after.share;
    const double numerator =
        left * left * (at.value - after.value) - right * right * (at.value - before.value);
    const double denominator = left * (at.value - after.value) - right * (at.value - before.value);
    const double vertex = at.share - 0.5 * numerator / denominator;
    return std::isfinite(vertex) ? std::clamp(vertex, before.share, after.share) : at.share;
}

// The samples of a face with one free parameter that lie lower than their neighbours, the lowest
// first, at most `face_minima` of them, each moved to the vertex of its parabola.
std::vector<Vector> sampled_minima(const TrustRegionProblem& face_problem, const Face& face) {
    const auto free =
        static_cast<std::size_t>(std::ranges::find(face.held, FaceSide::free) - face.held.begin());
    const auto point_at = [&](double share) {
        Vector point = face_problem.bounds.lower;
        point[free] =
            between(face_problem.bounds.lower[free], face_problem.bounds.upper[free], share);
        return point;
    };
    std::vector<Sampled> samples;
    for (int k = 0; k <= face_samples; ++k) {
        const double share = static_cast<double>(k) / face_samples;
        if (const double value = face_problem.objective(point_at(share)).value;
            std::isfinite(value)) {
            samples.push_back({share, value});
        }
    }
    std::vector<std::pair<double, double>> minima; // value, share
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const bool has_both = k > 0 && k + 1 < samples.size();
        if ((k == 0 || samples[k].value <= samples[k - 1].value) &&
            (k + 1 == samples.size() || samples[k].value <= samples[k + 1].value)) {
            minima.emplace_back(samples[k].value,
                                has_both ? vertex_share(samples[k - 1], samples[k], samples[k + 1])
                                         : samples[k].share);
        }
    }
    std::ranges::stable_sort(minima, {}, &std::pair<double, double>::first);
    std::vector<Vector> starts;
    for (std::size_t k = 0; k < minima.size() && k < face_minima; ++k) {
        starts.push_back(point_at(minima[k].second));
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

bool is_better(const TrustRegionProblem& problem, EqualEnds equal_ends,
               const TrustRegionResult& candidate, const TrustRegionResult& incumbent) {
    if (!std::isfinite(candidate.value)) {
        return false;
    }
    if (!std::isfinite(incumbent.value)) {
        return true;
    }
    const bool converged = candidate.flag == ResultFlag::success;
    const bool incumbent_converged = incumbent.flag == ResultFlag::success;
    const bool lower = equal_ends == EqualEnds::lowest && candidate.value < incumbent.value;
    if (is_same_point(problem, incumbent.point, candidate.point)) {
        return converged == incumbent_converged ? lower : converged;
    }
    return lower_beyond_rounding(candidate.value, incumbent.value) ||
           (lower && (converged || !incumbent_converged));
}

// The searches so far, and the best of their ends.
struct Ends {
    const TrustRegionProblem& problem;
    EqualEnds equal_ends;
    std::vector<TrustRegionResult> all;
    int iterations = 0;

    void add(const TrustRegionResult& end) {
        iterations += end.iterations;
        all.push_back(end);
    }

    [[nodiscard]] const TrustRegionResult& best() const {
        const TrustRegionResult* best = &all.front();
        for (const TrustRegionResult& end : all) {
            if (is_better(problem, equal_ends, end, *best)) {
                best = &end;
            }
        }
        return *best;
    }
};

// Whether a gradient at a point of a face leads into the box along some held parameter.
bool leads_into_the_box(const TrustRegionProblem& problem, const Face& face,
                        const Vector& gradient) {
    for (std::size_t i = 0; i < problem.size; ++i) {
        if ((face.held[i] == FaceSide::lower && gradient[i] < 0) ||
            (face.held[i] == FaceSide::upper && gradient[i] > 0)) {
            return true;
        }
    }
    return false;
}

// The best point of a face: the model's, or the best end of the searches along it.
std::optional<TrustRegionResult> best_on_face(const BoxSearch& search, const Face& face,
                                              int& iterations) {
    const TrustRegionProblem face_problem = on_face(search.problem, face);
    if (face.best) {
        return TrustRegionResult{.point = clamp_into(face_problem.bounds, *face.best)};
    }
    Ends on_face_ends{face_problem, search.equal_ends};
    for (const Vector& start : face_starts(search, face_problem, face)) {
        on_face_ends.add(trust_region_minimum(face_problem, start));
        counters.face_tr++;
        counters.face_it += on_face_ends.all.back().iterations;
    }
    if (on_face_ends.all.empty()) {
        return std::nullopt;
    }
    iterations += on_face_ends.iterations;
    return on_face_ends.best();
}

// The best end on the face; where that leads into the box, the end of the search from there.
void search_face(const BoxSearch& search, const Face& face, Ends& ends) {
    std::optional<TrustRegionResult> face_best = best_on_face(search, face, ends.iterations);
    if (!face_best) {
        return;
    }
    const Standing standing = standing_at(search.problem, face_best->point);
    face_best->value = standing.value;
    if (std::isfinite(face_best->value) &&
        leads_into_the_box(search.problem, face, standing.gradient)) {
        // No minimum of the box, and where an end is lower already, the search from there could
        // only find a lower one by passing through a third basin.
        if (ends.all.empty() ||
            !is_better(search.problem, search.equal_ends, ends.best(), *face_best)) {
            ends.add(trust_region_minimum(search.problem, face_best->point));
            counters.exits++;
            counters.exit_it += ends.all.back().iterations;
        }
        return;
    }
    face_best->iterations = 0;
    face_best->held = standing.held;
    ends.add(*face_best);
}

// The end kept, flagged by where it stands in the whole box. An end that converged holds what its
// search held there.
TrustRegionResult as_found(const TrustRegionProblem& problem, const Ends& ends) {
    TrustRegionResult best = ends.best();
    if (best.flag != ResultFlag::success) {
        const Standing standing = standing_at(problem, best.point);
        best.held = standing.held;
        best.flag = standing.at_a_minimum ? ResultFlag::success : best.flag;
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
    Ends ends{search.problem, search.equal_ends};
    std::vector<Vector> searched;
    for (const Vector& start : search.starts) {
        const auto is_start = [&](const Vector& from) {
            return is_same_point(search.problem, from, start);
        };
        if (std::ranges::none_of(searched, is_start)) {
            searched.push_back(start);
            ends.add(trust_region_minimum(search.problem, start));
            counters.starts++;
            counters.start_it += ends.all.back().iterations;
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
            counters.faces++;
            search_face(search, faces[next++], ends);
        }
    }
    return as_found(search.problem, ends);
}

} // namespace models
