#include "content/rope/topology.h"

#include <array>
#include <map>
#include <numeric>

#include <QStringList>

namespace tovrel::rope {
namespace {

/// A crossing of a knot diagram, by the numbers of the four edges that meet in it.
struct Junction {
    int overIn;
    int overOut;
    int underIn;
    int underOut;
    /// +1 for a right-handed crossing, -1 for a left-handed one.
    int sign;
};

/// For each edge that leaves the smoothed part of a diagram, the edge at the other end of its arc.
using Arcs = std::map<int, int>;

/// Connects two edges, and says whether that closed a circle.
bool Connect(Arcs& arcs, int a, int b) {
    const auto farEnd = [&](int edge) {
        const auto node = arcs.extract(edge);
        return node ? node.mapped() : edge;
    };
    if (a == b) return true;
    const int beyondA = farEnd(a);
    const int beyondB = farEnd(b);
    if (beyondA == b) return true;
    arcs[beyondA] = beyondB;
    arcs[beyondB] = beyondA;
    return false;
}

/// Kauffman's bracket, corrected for writhe. Smoothings that leave the same arcs are summed as they arise, and the
/// next junction is always the one that leaves the fewest edges open, so the work does not double with each.
const Fingerprint A = std::polar(1.0, 0.2345);
/// The bracket of a circle that crosses nothing.
const Fingerprint Circle = -A * A - 1.0 / (A * A);

Fingerprint Jones(std::vector<Junction> junctions) {
    if (junctions.empty()) return 1;
    const Fingerprint a = A;
    const Fingerprint circle = Circle;
    std::map<Arcs, Fingerprint> states{{{}, 1.0 / circle}};
    while (!junctions.empty()) {
        const Arcs& open = states.begin()->first;
        const auto next = std::ranges::max_element(junctions, {}, [&](const Junction& j) {
            return open.count(j.overIn) + open.count(j.overOut) + open.count(j.underIn) + open.count(j.underOut);
        });
        const Junction j = *next;
        junctions.erase(next);
        const Fingerprint unwrithe = -std::pow(a, -3 * j.sign);
        std::map<Arcs, Fingerprint> smoothed;
        const auto smooth = [&](Arcs arcs, Fingerprint weight, std::array<int, 4> edges) {
            if (Connect(arcs, edges[0], edges[1])) weight *= circle;
            if (Connect(arcs, edges[2], edges[3])) weight *= circle;
            smoothed[arcs] += weight * unwrithe;
        };
        for (const auto& [arcs, weight] : states) {
            smooth(arcs, weight * std::pow(a, j.sign), {j.overIn, j.underOut, j.underIn, j.overOut});
            smooth(arcs, weight * std::pow(a, -j.sign), {j.overIn, j.underIn, j.overOut, j.underOut});
        }
        states = std::move(smoothed);
    }
    return states.begin()->second;
}

/// The closure of a braid, in which letter n crosses strands n and n + 1, left-handed if it is negative.
std::optional<Fingerprint> OfBraid(const QString& word) {
    constexpr int MostStrands = 12;
    std::array<int, MostStrands> edges{};
    std::iota(edges.begin(), edges.end(), 0);
    int nextEdge = MostStrands;
    std::vector<Junction> junctions;
    for (const QString& text : word.split(',', Qt::SkipEmptyParts)) {
        const int letter = text.toInt();
        if (letter == 0 || letter <= -MostStrands || letter >= MostStrands) return std::nullopt;
        int& left = edges[std::abs(letter) - 1];
        int& right = edges[std::abs(letter)];
        const int newLeft = nextEdge++;
        const int newRight = nextEdge++;
        junctions.push_back(letter > 0 ? Junction{left, newRight, right, newLeft, 1}
                                       : Junction{right, newLeft, left, newRight, -1});
        left = newLeft;
        right = newRight;
    }
    for (Junction& junction : junctions) {
        for (int* edge : {&junction.overOut, &junction.underOut}) {
            const auto last = std::ranges::find(edges, *edge);
            if (last != edges.end()) *edge = static_cast<int>(last - edges.begin());
        }
    }
    return Jones(junctions);
}

/// The right-handed form of each type that has a name.
const std::map<QString, Fingerprint>& Table() {
    static const std::map<QString, Fingerprint> table = [] {
        const std::pair<const char*, const char*> braids[] = {{"unknot", ""},
                                                              {"3_1", "1,1,1"},
                                                              {"4_1", "1,-2,1,-2"},
                                                              {"5_1", "1,1,1,1,1"},
                                                              {"5_2", "1,1,1,2,-1,2"},
                                                              {"6_1", "1,1,2,-1,-3,2,-3"},
                                                              {"6_2", "1,1,1,-2,1,-2"},
                                                              {"6_3", "1,1,-2,1,-2,-2"},
                                                              {"7_1", "1,1,1,1,1,1,1"},
                                                              {"7_2", "1,1,1,2,-1,2,3,-2,3"},
                                                              {"7_3", "1,1,1,1,1,2,-1,2"},
                                                              {"7_4", "1,1,2,-1,2,2,3,-2,3"},
                                                              {"7_5", "1,1,1,1,2,-1,2,2"},
                                                              {"7_6", "1,1,-2,1,3,-2,3"},
                                                              {"7_7", "1,-2,1,-2,3,-2,3"},
                                                              {"8_18", "1,-2,1,-2,1,-2,1,-2"},
                                                              {"8_19", "1,2,1,2,1,2,1,2"},
                                                              {"8_20", "1,1,1,-2,-1,-1,-1,-2"},
                                                              {"8_21", "1,1,1,2,-1,-1,2,2"},
                                                              {"9_1", "1,1,1,1,1,1,1,1,1"},
                                                              // Two rings linked once, and twice round.
                                                              {"2^2_1", "1,1"},
                                                              {"4^2_1", "1,1,1,1"}};
        std::map<QString, Fingerprint> fingerprints;
        for (const auto& [name, word] : braids) fingerprints[name] = *OfBraid(word);
        // Two rings that do not catch each other.
        fingerprints["unlink"] = Circle;
        return fingerprints;
    }();
    return table;
}

bool Same(Fingerprint a, Fingerprint b) {
    return std::abs(a - b) < 1e-6;
}

/// The fingerprints that one term of a type allows; none if it cannot be read.
std::vector<Fingerprint> FormsOf(const QString& term) {
    const bool handed = term.endsWith('L') || term.endsWith('R');
    const QString name = handed ? term.chopped(1) : term;
    std::optional<Fingerprint> right;
    if (name.startsWith("braid:")) right = OfBraid(name.section(':', 1));
    if (Table().contains(name)) right = Table().at(name);
    if (!right) return {};
    if (!handed) return {*right, std::conj(*right)};
    return {term.endsWith('R') ? *right : std::conj(*right)};
}

bool Pierces(Point from, Point to, Point a, Point b, Point c) {
    const Point normal = Cross(b - a, c - a);
    if (Dot(from - a, normal) * Dot(to - a, normal) >= 0) return false;
    const auto side = [&](Point p, Point q) { return Dot(Cross(p - from, q - from), to - from) > 0; };
    return side(a, b) == side(b, c) && side(b, c) == side(c, a);
}

bool PiercesAny(const Curve& curve, Point a, Point b, Point c) {
    for (int j = 0; j < LastIndex(curve); ++j) {
        if (Pierces(curve[j], curve[j + 1], a, b, c)) return true;
    }
    return false;
}

/// The same link with few corners: a corner can go when nothing passes through the triangle that it spans.
std::vector<Curve> Simplified(std::vector<Curve> link) {
    for (std::size_t at = 0; at < link.size(); ++at) {
        Curve& curve = link[at];
        for (std::size_t before = 0; before != curve.size();) {
            before = curve.size();
            for (int i = 1; i < LastIndex(curve) && curve.size() > 4; ++i) {
                const int count = LastIndex(curve);
                bool pierced = false;
                for (int step = 2; step < count - 2 && !pierced; ++step) {
                    const int j = (i + step) % count;
                    pierced = Pierces(curve[j], curve[j + 1], curve[i - 1], curve[i], curve[i + 1]);
                }
                for (std::size_t other = 0; other < link.size() && !pierced; ++other) {
                    if (other != at) pierced = PiercesAny(link[other], curve[i - 1], curve[i], curve[i + 1]);
                }
                if (!pierced) curve.erase(curve.begin() + i);
            }
        }
    }
    return link;
}

/// The curve seen slightly askew and slightly shaken, so that nothing in it lines up or lies flat.
Curve InGeneralPosition(Curve curve) {
    for (int i = 0; i < LastIndex(curve); ++i) {
        curve[i] +=
            Point{0.0137, 0.0291} * curve[i].z + Point{std::sin(i * 1.7), std::sin(i * 2.9), std::sin(i * 4.3)} * 1e-3;
    }
    curve.back() = curve.front();
    return curve;
}

}  // namespace

Fingerprint FingerprintOf(const Curve& closed) {
    return FingerprintOf(std::vector<Curve>{closed});
}

Fingerprint FingerprintOf(const std::vector<Curve>& link) {
    std::vector<Curve> curves;
    for (const Curve& curve : link) curves.push_back(InGeneralPosition(curve));
    curves = Simplified(std::move(curves));

    // Where crossings lie on each curve; the stretch after the n-th of them is an edge of the diagram.
    std::vector<std::vector<double>> places(curves.size());
    struct Meeting {
        std::size_t first;
        std::size_t second;
        Overlap overlap;
    };
    std::vector<Meeting> meetings;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i; j < curves.size(); ++j) {
            for (const Overlap& overlap : Overlaps(curves[i], curves[j])) {
                meetings.push_back({i, j, overlap});
                places[i].push_back(overlap.firstPlace);
                places[j].push_back(overlap.secondPlace);
            }
        }
    }
    std::vector<int> firstEdge{0};
    Fingerprint apart = 1;
    for (std::vector<double>& onCurve : places) {
        std::ranges::sort(onCurve);
        firstEdge.push_back(firstEdge.back() + static_cast<int>(onCurve.size()));
        // A curve that crosses nothing is a circle of its own.
        if (onCurve.empty()) apart *= Circle;
    }
    const auto edgeInto = [&](std::size_t curve, double place) {
        return firstEdge[curve] +
               static_cast<int>(std::ranges::lower_bound(places[curve], place) - places[curve].begin());
    };
    const auto edgeAfter = [&](std::size_t curve, int edge) {
        return edge + 1 == firstEdge[curve + 1] ? firstEdge[curve] : edge + 1;
    };
    std::vector<Junction> junctions;
    for (const auto& [first, second, overlap] : meetings) {
        const bool firstOver =
            PointAt(curves[first], overlap.firstPlace).z > PointAt(curves[second], overlap.secondPlace).z;
        const std::size_t overCurve = firstOver ? first : second;
        const std::size_t underCurve = firstOver ? second : first;
        const int over = edgeInto(overCurve, firstOver ? overlap.firstPlace : overlap.secondPlace);
        const int under = edgeInto(underCurve, firstOver ? overlap.secondPlace : overlap.firstPlace);
        junctions.push_back({over, edgeAfter(overCurve, over), under, edgeAfter(underCurve, under),
                             firstOver ? overlap.turn : -overlap.turn});
    }
    // Every curve is counted once as a circle, and the bracket of the whole is taken relative to one circle.
    return Jones(junctions) * apart / (junctions.empty() ? Circle : 1.0);
}

std::optional<bool> IsOfType(Fingerprint fingerprint, const QString& type) {
    std::vector<Fingerprint> allowed{1};
    for (const QString& term : type.split('+')) {
        std::vector<Fingerprint> products;
        for (const Fingerprint form : FormsOf(term)) {
            for (const Fingerprint rest : allowed) products.push_back(form * rest);
        }
        allowed = products;
    }
    if (allowed.empty()) return std::nullopt;
    return std::ranges::any_of(allowed, [&](Fingerprint form) { return Same(form, fingerprint); });
}

QString TypeName(Fingerprint fingerprint) {
    std::map<QString, Fingerprint> forms;
    for (const auto& [name, right] : Table()) {
        const bool handed = !Same(right, std::conj(right));
        forms[handed ? name + 'R' : name] = right;
        if (handed) forms[name + 'L'] = std::conj(right);
    }
    for (const auto& [name, form] : forms) {
        if (Same(form, fingerprint)) return name;
    }
    for (const auto& [name, form] : forms) {
        for (const auto& [otherName, otherForm] : forms) {
            if (Same(form * otherForm, fingerprint)) return name + '+' + otherName;
        }
    }
    return "a knot or link that is not in the table";
}

int LinkingNumber(const Curve& first, const Curve& second) {
    const Curve a = InGeneralPosition(first);
    const Curve b = InGeneralPosition(second);
    int sum = 0;
    for (const Overlap& overlap : Overlaps(a, b)) {
        if (PointAt(a, overlap.firstPlace).z > PointAt(b, overlap.secondPlace).z) sum += overlap.turn;
    }
    return sum;
}

}  // namespace tovrel::rope
