#pragma once

#include "Pixels.h"

#include <optional>
#include <string>
#include <vector>

namespace levelgates {

inline constexpr int PICTURE_WIDTH = 1080;
inline constexpr int PICTURE_HEIGHT = 720;
inline constexpr int PATCH_SIZE = 135;
inline constexpr int PATCH_HALF = 67;

// The limits every level is held to: one set, shared by the authoring tool and the check of the
// shipped levels, so a level the tool accepts is a level the check accepts.
struct Limits {
    double changedDeltaE = 2.3;  // a pixel whose colour moved further than this (CIE76) is changed
    double minShare = 0.003;     // the segment (box of the changed pixels) as a share of the picture
    double maxShare = 0.12;
    int minSide = 32;              // the segment's shortest side, pixels at 1080 wide
    double minContrast = 15;       // mean colour distance of the changed pixels
    double maxRecolourSsim = 0.8;  // a recolour's colour similarity over its segment
    double maxResidue = 1.8;       // a removal's edges along the rim of its fill over those inside it
    int maxStrayPixels = 40;       // changed pixels not joined to the difference itself
    int maxRecolours = 2;          // per level
    int minKinds = 3;              // kinds of change per level
    double minEdgeDistance = 40;   // segment centre from the picture's edges
    double minSpacing = 180;       // between two segment centres, picture units
    double maxFootGap = 6;         // an added object's lowest point from the surface it stands on, pixels
    double maxScaleFactor = 1.35;  // an added object's size against what the scene's scale gives it
};

// Where an added or swapped-in object stands, as the authoring tool knows it from the layout.
struct Placement {
    double surfaceGap = -1;   // pixels from its lowest point to the nearest surface; below 0 when none is there
    double size = 0;          // its longest side as drawn, pixels
    double expectedSize = 0;  // what the scene's scale gives its real size; 0 when its real size is unknown
};

// One difference as the gates see it.
struct DifferenceInput {
    int centreX = 0;  // the patch's centre, picture pixels from the top-left
    int centreY = 0;
    std::string kind;  // "recolour", "remove", "add", ...; empty when not known
    std::optional<Placement> placement;
};

// What the gates measured of one difference.
struct Measures {
    int changedPixels = 0;
    int left = 0, top = 0, width = 0, height = 0;  // the segment
    double share = 0;                              // segment area over the picture's
    double contrast = 0;                           // mean colour distance of the changed pixels
    double colourSsim = 1;                         // mean SSIM of R, G and B over the segment
    double residue = 0;                            // rim edges over inside edges: about 1 for a clean fill
    int strayPixels = 0;
    double centreX = 0, centreY = 0;  // the segment's centre
};

// One broken gate, with the figure measured and the limit it broke.
struct Failure {
    int difference = 0;  // 1-based; 0 for a rule over the whole level
    std::string gate;    // a short stable name: "segment-small", "residue", "kinds", ...
    double measured = 0;
    double limit = 0;
    std::string message;  // "level 27, difference 5, residue: ..."
};

// Everything the gates found for one level.
struct Report {
    int level = 0;
    std::vector<Measures> measures;
    std::vector<Failure> failures;

    bool Passed() const { return failures.empty(); }
    // One failure a line.
    std::string Text() const;
};

// Measures one difference between the picture as shown and the copy with the differences drawn.
Measures Measure(const Pixels& original, const Pixels& copy, const DifferenceInput& difference,
                 const Limits& limits = {});

// The gates of one difference on its own (`index` is 1-based).
std::vector<Failure> CheckDifference(int level, int index, const DifferenceInput& difference, const Measures& measures,
                                     const Limits& limits = {});

// Every gate of a level: each difference's own and those over the level (kinds, spacing).
Report CheckLevel(int level, const Pixels& original, const Pixels& copy,
                  const std::vector<DifferenceInput>& differences, const Limits& limits = {});

}  // namespace levelgates
