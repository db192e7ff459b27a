#pragma once

#include "content/rope/diagram.h"

namespace tovrel::rope {

/// The smooth line of one run: the rope itself, or the middle between the legs of a bight.
struct Guide {
    int rope = 0;
    Strand strand;
    /// From the guide to each leg; 0 for single rope.
    double halfGap = 0;
    double eye = 0;
    /// For each point, whether the author gave its depth, and the unit direction from the guide to the first leg.
    std::vector<bool> hasDepth;
    std::vector<Point> sideways;
    std::map<QString, double> marks;
};

/// A place where a working end goes over or under something that is already there.
struct Crossing {
    int guide = 0;
    double place = 0;
    /// The guide that is crossed, or none for a prop.
    std::optional<int> otherGuide;
    double otherPlace = 0;
    QString otherName;
    Point otherAt;
    double otherRadius = 0;
    /// None where the author's list is too short.
    std::optional<bool> over;
};

/// "over", "under" or "?".
QString WordOf(const Crossing& crossing);

/// A diagram splined, with the crossings that need a word, in tying order.
struct Drawing {
    std::vector<Guide> guides;
    std::vector<Crossing> crossings;
};

Drawing Draw(const Diagram& diagram);

/// The guides, raised and lowered at each crossing. Throws DiagramError if a rope has too many or too few words.
std::vector<Guide> Lift(const Diagram& diagram, const Drawing& drawing);

}  // namespace tovrel::rope
