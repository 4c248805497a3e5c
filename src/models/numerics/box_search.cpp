#include "models/numerics/box_search.h"

#include "models/numerics/sampling.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

struct Sampled {
    Vector point;
    double value;
    double slope; // along the free parameter
};

std::vector<Sampled> face_samples_of(const TrustRegionProblem& face_problem, std::size_t free) {
    const Vector held_point = face_problem.bounds.lower;
    std::vector<Sampled> samples;
    for (int k = 0; k <= face_samples; ++k) {
        Vector point = held_point;
        point[free] = between(face_problem.bounds.lower[free], face_problem.bounds.upper[free],
                              static_cast<double>(k) / face_samples);
        if (const Expansion at = face_problem.objective(point); std::isfinite(at.value)) {
            samples.push_back({point, at.value, at.gradient[free]});
        }
    }
    return samples;
}

// The samples no higher than their neighbours; of a run of equal ones, as on a plateau, the first.
std::vector<bool> lowest_samples(const std::vector<Sampled>& samples) {
    std::vector<bool> lowest(samples.size(), false);
    bool previous_was_minimum = false;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const bool below_previous = k == 0 || samples[k].value <= samples[k - 1].value;
        const bool below_next = k + 1 == samples.size() || samples[k].value <= samples[k + 1].value;
        const bool is_minimum = below_previous && below_next;
        lowest[k] =
            is_minimum && !(previous_was_minimum && samples[k].value == samples[k - 1].value);
        previous_was_minimum = is_minimum;
    }
    return lowest;
}

// A start on a face, searched only where the search from `instead_of`, if any, did not converge.
struct FaceStart {
    Vector point;
    double value;
    std::optional<Vector> instead_of;
};

// Neighbours between which the slopes show a minimum, or a minimum and a maximum hide: the slope
// turns from falling to rising, or keeps its sign while the values go the other way. The samples
// whose slopes lead into that stretch. Where the other neighbour is one of the lowest samples, the
// minimum is most likely the one that a search from there finds.
std::vector<FaceStart> samples_before_hidden_minima(const std::vector<Sampled>& samples,
                                                    const std::vector<bool>& lowest) {
    std::vector<FaceStart> leading;
    const auto lead = [&](std::size_t from, std::size_t other) {
        leading.push_back({samples[from].point, samples[from].value,
                           lowest[other] ? std::optional(samples[other].point) : std::nullopt});
    };
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        const Sampled& left = samples[k];
        const Sampled& right = samples[k + 1];
        if (left.slope < 0 && (right.slope > 0 || right.value > left.value)) {
            lead(k, k + 1);
        }
        if (right.slope > 0 && (left.slope < 0 || left.value > right.value)) {
            lead(k + 1, k);
        }
    }
    return leading;
}

// Where to search a face with one free parameter from: its lowest samples, the lowest first, then
// those whose slopes lead to a minimum that the values alone do not show; at most `face_minima`.
std::vector<FaceStart> sampled_minima(const TrustRegionProblem& face_problem, const Face& face) {
    const auto free =
        static_cast<std::size_t>(std::ranges::find(face.held, FaceSide::free) - face.held.begin());
    const std::vector<Sampled> samples = face_samples_of(face_problem, free);
    const std::vector<bool> lowest = lowest_samples(samples);
    std::vector<FaceStart> minima;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (lowest[k]) {
            minima.push_back({samples[k].point, samples[k].value, std::nullopt});
        }
    }
    std::vector<FaceStart> leading = samples_before_hidden_minima(samples, lowest);
    std::ranges::stable_sort(minima, {}, &FaceStart::value);
    std::ranges::stable_sort(leading, {}, &FaceStart::value);
    std::vector<FaceStart> starts;
    const auto is_listed = [&](const Vector& point) {
        return std::ranges::any_of(starts,
                                   [&](const FaceStart& start) { return start.point == point; });
    };
    for (const std::vector<FaceStart>* group : {&minima, &leading}) {
        for (const FaceStart& start : *group) {
            if (starts.size() < face_minima && !is_listed(start.point)) {
                starts.push_back(start);
            }
        }
    }
    return starts;
}

std::vector<FaceStart> face_starts(const BoxSearch& search, const TrustRegionProblem& face_problem,
                                   const Face& face) {
    if (free_count(search.problem, face) == 1) {
        return sampled_minima(face_problem, face);
    }
    std::vector<FaceStart> starts;
    for (const Vector& start : search.starts) {
        starts.push_back({clamp_into(face_problem.bounds, start), 0, std::nullopt});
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

bool is_better(const TrustRegionProblem& problem, EqualEnds equal_ends,
               const TrustRegionResult& candidate, const Incumbent& incumbent) {
    if (!std::isfinite(candidate.value)) {
        return false;
    }
    if (!std::isfinite(incumbent.lowest)) {
        return true;
    }
    const bool converged = candidate.flag == ResultFlag::success;
    const bool incumbent_converged = incumbent.end->flag == ResultFlag::success;
    const bool converged_instead = converged && !incumbent_converged;
    const bool lower = equal_ends == EqualEnds::lowest && candidate.value < incumbent.end->value &&
                       (converged || !incumbent_converged);
    if (is_same_point(problem, incumbent.end->point, candidate.point)) {
        return converged_instead || lower;
    }
    // On a plateau, on a ridge of maxima, as where there are no more counts than parameters, or
    // where rounding hides the slope, ends at other points may be as low: one whose search
    // converged stands for them.
    return lower_beyond_rounding(candidate.value, incumbent.lowest) ||
           (!lower_beyond_rounding(incumbent.lowest, candidate.value) &&
            (converged_instead || lower));
}

bool is_better(const TrustRegionProblem& problem, EqualEnds equal_ends,
               const TrustRegionResult& candidate, const TrustRegionResult& incumbent) {
    return is_better(problem, equal_ends, candidate, Incumbent{&incumbent, incumbent.value});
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
        Incumbent best{&all.front(), all.front().value};
        for (const TrustRegionResult& end : all) {
            const bool same_point = is_same_point(problem, best.end->point, end.point);
            if (is_better(problem, equal_ends, end, best)) {
                best = {&end, same_point ? std::min(best.lowest, end.value) : end.value};
            } else if (same_point && std::isfinite(end.value)) {
                best.lowest = std::min(best.lowest, end.value);
            }
        }
        return *best.end;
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
    std::vector<Vector> converged_from;
    for (const FaceStart& start : face_starts(search, face_problem, face)) {
        if (start.instead_of &&
            std::ranges::find(converged_from, *start.instead_of) != converged_from.end()) {
            continue;
        }
        const TrustRegionResult end = trust_region_minimum(face_problem, start.point);
        if (end.flag == ResultFlag::success) {
            converged_from.push_back(start.point);
        }
        on_face_ends.add(end);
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
    face_best->held = standing.held;
    face_best->iterations = 0;
    if (std::isfinite(standing.value) &&
        leads_into_the_box(search.problem, face, standing.gradient)) {
        // Lower points lie inside. They are sought from there only where that point would
        // otherwise be the answer: from a worse one, this is one more start.
        if (ends.all.empty() ||
            is_better(search.problem, search.equal_ends, *face_best, ends.best())) {
            ends.add(trust_region_minimum(search.problem, face_best->point));
        }
        return;
    }
    ends.add(*face_best);
}

// The end kept, flagged by where it stands in the whole box.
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

// Searches from each start, but for one within 10 short steps of a start searched before.
void search_from(const BoxSearch& search, const std::vector<Vector>& starts,
                 std::vector<Vector>& searched, Ends& ends) {
    for (const Vector& start : starts) {
        const auto is_start = [&](const Vector& from) {
            return is_same_point(search.problem, from, start);
        };
        if (std::ranges::none_of(searched, is_start)) {
            searched.push_back(start);
            ends.add(trust_region_minimum(search.problem, start));
        }
    }
}

// The faces to search: those named, then each that an end holds a parameter on, as the ends come.
struct FaceQueue {
    std::vector<Face> faces;
    std::size_t next = 0;
    std::size_t ends_seen = 0;
};

// Each face queued or reached by an end, once.
void search_faces(const BoxSearch& search, FaceQueue& queue, Ends& ends) {
    while (queue.next < queue.faces.size() || queue.ends_seen < ends.all.size()) {
        for (; queue.ends_seen < ends.all.size(); ++queue.ends_seen) {
            for (const Face& face : faces_held(search.problem, ends.all[queue.ends_seen])) {
                if (std::ranges::find(queue.faces, face) == queue.faces.end()) {
                    queue.faces.push_back(face);
                }
            }
        }
        if (queue.next < queue.faces.size()) {
            search_face(search, queue.faces[queue.next++], ends);
        }
    }
}

} // namespace

Face face_of(std::size_t parameter, FaceSide side) {
    Face face;
    face.held[parameter] = side;
    return face;
}

TrustRegionResult best_in_box(const BoxSearch& search) {
    Ends ends{search.problem, search.equal_ends};
    std::vector<Vector> searched;
    FaceQueue queue{.faces = search.faces};
    search_from(search, search.starts, searched, ends);
    search_faces(search, queue, ends);
    if (search.further_starts && !ends.all.empty()) {
        search_from(search, search.further_starts(ends.best()), searched, ends);
        search_faces(search, queue, ends);
    }
    return as_found(search.problem, ends);
}

} // namespace models
