#pragma once
// Roads: named polylines that entities follow at a road speed in pixels per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tr {

using RoadId = int;
inline constexpr RoadId kNoRoad = -1;

struct RoadPoint {
    double x = 0, y = 0;
};

class Road {
  public:
    Road(std::string name, std::vector<RoadPoint> points);
    const std::string& name() const { return name_; }
    const std::vector<RoadPoint>& points() const { return points_; }
    double length() const { return length_; }
    // The point at `position` (0 first point, 1 last) along the road's length.
    RoadPoint pointAt(double position) const;
    // The road's direction in degrees where `position` lies.
    double directionAt(double position) const;
    // Both at once, as a walker on the road needs them every frame.
    struct Place {
        RoadPoint point;
        double direction;
    };
    Place placeAt(double position) const;
    // The same, for a walker that keeps `segment` between calls: it is where the last one
    // found the place, and where the next is looked for first (walkers move a little a frame).
    Place placeAt(double position, std::uint32_t& segment) const;

  private:
    size_t segmentAt(double distance) const;
    Place placeIn(size_t segment, double distance) const;
    std::string name_;
    std::vector<RoadPoint> points_;
    std::vector<double> cumulative_;  // distance from the first point to each point
    std::vector<double> directions_;  // of each segment, worked out once
    double length_ = 0;
};

class Roads {
  public:
    RoadId add(std::string name, std::vector<RoadPoint> points);
    RoadId find(std::string_view name) const;
    const Road& get(RoadId id) const { return roads_[static_cast<size_t>(id)]; }
    // Roads are numbered from 0 in the order they were added.
    int count() const { return static_cast<int>(roads_.size()); }
    // Adds the roads of a text: one per line, "name x,y x,y ..."; '#' starts a comment.
    // Returns false with `error` (naming the line) on a malformed line.
    bool parse(const std::string& text, std::string& error);

  private:
    std::vector<Road> roads_;
    std::unordered_map<std::string, RoadId> byName_;
};

// The game's roads, compiled in from assets/roads.txt.
const char* embeddedRoads();

}  // namespace tr
