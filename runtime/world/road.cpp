/*
 * Turns a position from 0 to 1 into a point and a direction on a polyline. The constructor works
 * out the running lengths and segment directions once; a lookup scales the position by the whole
 * length, finds the segment through the running lengths and interpolates inside it. Roads numbers
 * the roads, finds them by name and reads them from text.
 */
#include "runtime/world/road.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "runtime/space/geometry.h"

namespace tr {

Road::Road(std::string name, std::vector<RoadPoint> points)
    : name_(std::move(name)), points_(std::move(points)) {
    if (points_.size() < 2) throw std::invalid_argument("a road needs two points: " + name_);
    // One running length per point but one direction per segment: points (0,0), (30,40), (30,100)
    // give lengths 0, 50, 110 and two directions.
    cumulative_.push_back(0);
    for (size_t i = 1; i < points_.size(); ++i) {
        length_ += pointDistance(points_[i - 1].x, points_[i - 1].y, points_[i].x, points_[i].y);
        cumulative_.push_back(length_);
        directions_.push_back(
            pointDirection(points_[i - 1].x, points_[i - 1].y, points_[i].x, points_[i].y));
    }
}

size_t Road::segmentAt(double distance) const {
    // The segment whose span holds `distance`; the last one at the very end.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t i = static_cast<size_t>(it - cumulative_.begin());
    // The search found the first start past the distance, so the segment is the one before. With
    // lengths 0, 50, 110, distance 50 gives segment 1, and 110 gives 2, clamped to 1, the last
    // segment.
    return std::clamp<size_t>(i == 0 ? 0 : i - 1, 0, points_.size() - 2);
}

RoadPoint Road::pointAt(double position) const {
    return placeAt(position).point;
}

double Road::directionAt(double position) const {
    return directions_[segmentAt(std::clamp(position, 0.0, 1.0) * length_)];
}

Road::Place Road::placeAt(double position) const {
    double d = std::clamp(position, 0.0, 1.0) * length_;
    return placeIn(segmentAt(d), d);
}

Road::Place Road::placeAt(double position, std::uint32_t& segment) const {
    double d = std::clamp(position, 0.0, 1.0) * length_;
    // The segment segmentAt finds: the last whose start is not past d (the last of all at the
    // end). A test of the segment kept and of the next one answers most calls.
    const size_t last = points_.size() - 2;
    auto holds = [&](size_t i) {
        // The range test comes first so that a kept segment from a longer road is never used as an
        // index. A corner belongs to the segment it starts, as in segmentAt.
        return i <= last && cumulative_[i] <= d && (i == last || d < cumulative_[i + 1]);
    };
    size_t i = segment;
    // The second test moves i on by one: with 0 kept and d = 60 on lengths 0, 50, 110, segment 1
    // is found without a search.
    if (!holds(i) && !holds(++i)) i = segmentAt(d);
    segment = static_cast<std::uint32_t>(i);
    return placeIn(i, d);
}

Road::Place Road::placeIn(size_t i, double d) const {
    double span = cumulative_[i + 1] - cumulative_[i];
    // Repeated points make a segment of no length, which would divide by zero. On the span from 50
    // to 110, d = 80 gives t = 0.5.
    double t = span > 0 ? (d - cumulative_[i]) / span : 0;
    const auto& a = points_[i];
    const auto& b = points_[i + 1];
    return {{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, directions_[i]};
}

RoadId Roads::add(std::string name, std::vector<RoadPoint> points) {
    RoadId id = static_cast<RoadId>(roads_.size());
    // A repeated name leads to the newest road; the earlier one stays reachable by its id. The map
    // is filled before name is moved away.
    byName_[name] = id;
    roads_.emplace_back(std::move(name), std::move(points));
    return id;
}

bool Roads::parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string name, pair;
        if (!(words >> name) || name[0] == '#') continue;
        std::vector<RoadPoint> points;
        while (words >> pair) {
            RoadPoint p;
            char comma = 0;
            std::istringstream xy(pair);
            if (!(xy >> p.x >> comma >> p.y) || comma != ',') {
                error = "roads line " + std::to_string(lineNo) + ": bad point '" + pair + "'";
                return false;
            }
            points.push_back(p);
        }
        // Tested here so that a short line is reported with its number; the Road constructor would
        // throw instead.
        if (points.size() < 2) {
            error = "roads line " + std::to_string(lineNo) + ": a road needs two points";
            return false;
        }
        // Roads are added line by line, so those above a malformed line stay.
        add(name, std::move(points));
    }
    return true;
}

RoadId Roads::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoRoad : it->second;
}

}  // namespace tr
