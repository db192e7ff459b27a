/*
 * Maps the sum of the finder's answers to catalogue numbers and to a result panel, through two
 * separate tables. A sum of 233, for instance, gives four numbers, from "199" to "253", and panel
 * 6. KnotsByNumber then turns the numbers into records.
 */
#include "catalogue/search/finder_table.h"

#include <algorithm>
#include <map>

namespace tovrel {
namespace {

/// By catalogue number, so that the finder gives the same knots in every language.
const std::map<int, const char*> idArrays{
    {12, "005 012 011 049"},
    {13, "012 011 122 150"},
    {14, "190 073 052"},
    {22, "054 132 053 005"},
    {23, "053 054 132 025"},
    {24, "190 073 052"},
    {33, "088 030 015 004"},
    {34, "002 029 024 003"},
    {35, "017 187 024 225"},
    {43, "064 030 211 066"},
    {44, "0"},
    {45, "228 101 205 236"},
    {133, "143 044 047 045"},
    {134, "230 193 021 027"},
    {135, "043 027 226"},
    {136, "021 176 119"},
    {233, "199 051 042 253"},
    {234, "038 040"},
    {235, "002 029 024 080"},
    {236, "006 007"},
    {333, "014 107 074 055"},
    {334, "015 004 086"},
    {335, "009 035 034 245"},
    {336, "163 021"},
    {337, "019 010"},
    {433, "195 191 170"},
    {434, "197 196"},
    {435, "194 198 048"},
    {436, "198 197"},
    {437, "198 048 197"},
    {533, "001 030 224 062"},
    {534, "067 090 121 159"},
    {535, "212 207"},
    {536, "228 222"},
    {537, "065 063 202 223"},
    {538, "092 031 241 091 400 401"},
    {539, "008 131 105 145"},
    {540, "057"},
};

// Both ends belong to the range. The ranges do not overlap, so their order does not matter.
struct PanelRange {
    int firstSum;
    int lastSum;
    int panel;
};
constexpr PanelRange PanelRanges[]{{31, 49, 4},   {131, 139, 5}, {231, 239, 6},
                                   {331, 339, 7}, {431, 439, 8}, {531, 540, 9}};

}  // namespace

QStringList RecommendedNumbers(int sum) {
    const auto found = idArrays.find(sum);
    // The numbers stay text and keep their leading zeros, because they are compared as strings:
    // "005" does not match "5".
    return found == idArrays.end() ? QStringList() : QString(found->second).split(u' ');
}

int FinderPanelOf(int sum) {
    for (const PanelRange& range : PanelRanges) {
        if (sum >= range.firstSum && sum <= range.lastSum) return range.panel;
    }
    // Sums outside all ranges land here, such as 12 to 24, and also those in a gap, such as 50.
    return 3;
}

KnotList KnotsByNumber(const KnotList& knots, const QStringList& numbers) {
    KnotList chosen;
    for (const QString& number : numbers) {
        // The outer loop runs over the numbers, so their order decides the result, not the
        // catalogue's. The first knot with a number is taken, and a number given twice yields its
        // knot twice.
        const auto found = std::ranges::find(knots, number, &KnotData::internalId);
        if (found != knots.end()) chosen.push_back(*found);
    }
    return chosen;
}

}  // namespace tovrel
