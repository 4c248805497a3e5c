// The best point of a box: trust-region searches from several starts and along faces of the box,
// of which the lowest end is kept and flagged for what it is.
//
// One search finds the nearest minimum, which may be a local one, or the best point of a face that
// it reached, which need not be the best of that face. So a model names the starts that it trusts
// and the faces where its maximum may lie, and the lowest end of all the searches is its estimate.
#pragma once

#include "models/numerics/trust_region.h"

#include <optional>
#include <vector>

namespace models {

// Where a parameter stands on a face of the box.
enum class FaceSide { free, lower, upper };

// The parameters held on one of their bounds; the others move.
struct Face {
    std::array<FaceSide, most_parameters> held{};
    // The best point of the face, where the model knows it in closed form. The face is then not
    // searched: this point, moved onto the face, is its best.
    std::optional<Vector> best;

    // One face, however its best is found.
    bool operator==(const Face& other) const { return held == other.held; }
};

// A face with one parameter held.
Face face_of(std::size_t parameter, FaceSide side);

// Which of two ends that are equal within rounding is kept.
enum class EqualEnds {
    first,  // a start that finds the same maximum again changes nothing
    lowest, // the lower, for a model that has always kept the lowest of its fits
};

struct BoxSearch {
    TrustRegionProblem problem; // in the coordinates of the search
    std::vector<Vector> starts; // searched in turn: the caller's first, then the model's own
    // Searched in every fit, beside those that an end holds a parameter on.
    std::vector<Face> faces;
    EqualEnds equal_ends = EqualEnds::first;
    // Starts that the model names once it has seen the best end of the searches above: where it
    // cannot rule out a better point that they all missed. Searched as the first are, faces and
    // all, once.
    std::function<std::vector<Vector>(const TrustRegionResult& best)> further_starts;
};

// The trust region from each start, but for a start within 10 short steps of an earlier one; then
// along each face named or reached, each once. A face whose best the model gives costs one
// evaluation, there. A face with one free parameter is sampled at `face_samples` + 1 points, evenly
// in the search's coordinates (on a ratio scale where both its bounds are above 0), and searched
// from at most `face_minima` of them: first those no higher than their neighbours (of a run of
// equal ones, the first), the lowest first; then those whose slope leads to a minimum that the
// values alone do not show, between two neighbours where the slope turns from falling to rising, or
// keeps its sign while the values go the other way; next to one of the lowest, only where the
// search from that one did not converge, for the minimum is most likely the one that it found. A
// face with more free parameters is searched from the starts, held on it. Where the best point of a
// face is no minimum of the box, for the gradient leads away from the face, and it is better than
// every end so far, the box is searched from there too.
//
// An end replaces the best so far only where it is lower beyond rounding at another point, and
// than every end found at the best's point, or the same point reached by a search that converged
// where the other did not: a start that finds the same maximum again changes nothing. Where ends at
// other points are as low within rounding, as on a plateau or a ridge of maxima, one whose search
// converged replaces one whose search did not; of two that converged alike, the first is kept, or
// the lower as `equal_ends` says. The end kept is a success where its search converged, or where it
// stands at a minimum over its free parameters whatever its steps were; its iterations are those of
// every search.
//
// Each face is searched once, so there are at most S + F (m + 1) trust-region searches for S
// starts, the further ones included, and F faces, where m is `face_minima` (S for a face with more
// than one free parameter, 0 for one whose best is given):
// m along each face and one from its best into the box. Each search makes at most
// 1 + 11 x its iteration limit evaluations of the objective; each face with one free parameter
// costs `face_samples` + 3 more, any other face 2, and the end kept 1, each judgement of where an
// end stands (one a face, and the end kept) up to 80 more along a ridge (see `standing_at`).
inline constexpr int face_samples = 32;
inline constexpr int face_minima = 3;

TrustRegionResult best_in_box(const BoxSearch& search);

} // namespace models
