// The best point of a box: trust-region searches from several starts and along faces of the box,
// of which the lowest end is kept and flagged for what it is.
//
// One search finds the nearest minimum, which may be a local one, or the best point of a face that
// it reached, which need not be the best of that face. So a model names the starts that it trusts
// and the faces where its maximum may lie, and the lowest end of all the searches is its estimate.
#pragma once

#include "models/numerics/trust_region.h"

#include <vector>

namespace models {

// Where a parameter stands on a face of the box.
enum class FaceSide { free, lower, upper };

// The parameters held on one of their bounds; the others move.
struct Face {
    std::array<FaceSide, most_parameters> held{};

    bool operator==(const Face&) const = default;
};

// A face with one parameter held.
Face face_of(std::size_t parameter, FaceSide side);

struct BoxSearch {
    TrustRegionProblem problem; // in the coordinates of the search
    std::vector<Vector> starts; // searched in turn: the caller's first, then the model's own
    // Searched in every fit, beside those that an end holds a parameter on.
    std::vector<Face> faces;
};

// The trust region from each start; then along each face named or reached. A face with one free
// parameter is sampled at `face_samples` + 1 points, evenly in the search's coordinates (on a
// ratio scale where both its bounds are above 0), and searched from its samples that are lower
// than their neighbours, at most `face_minima` of them, the lowest first; a face with more is
// searched from the starts, held on it. Where the best point of a face is no minimum of the box,
// for the gradient leads away from the face, the box is searched from there too.
//
// An end replaces the best so far only where it is lower beyond rounding at another point, and
// than every end found at the best's point, or where its search converged and the best's did not,
// at the same point or, on a ridge of maxima, at another as low within rounding: a start that
// finds the same maximum again changes nothing. The end kept is a success where its search
// converged, or where it stands at a minimum over its free parameters whatever its steps were;
// its iterations are those of every search. Each face is searched once, so there are at most
// S + F (m + 1) + F' trust-region searches for S starts and F faces, where m is `face_minima` and
// F' counts the faces whose best leads into the box.
inline constexpr int face_samples = 32;
inline constexpr int face_minima = 3;

TrustRegionResult best_in_box(const BoxSearch& search);

} // namespace models
