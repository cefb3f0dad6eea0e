#pragma once

#include <map>
#include <string>
#include <vector>

namespace quarn::drive {

/// Looks, frame after frame, for a notice that lies over something that a player reads or presses, or over
/// a screen that covers everything. A meeting counts once it has lasted long enough for a player to see it,
/// so that a notice which gives way at once is fine.
class NoticeWatch {
public:
    /// After a frame.
    void Look(double now);
    /// A line for each meeting that counted, in the order seen.
    const std::vector<std::string>& Faults() const { return faults_; }

private:
    /// Since when each pair, by the paths of the two, has met.
    std::map<std::pair<std::string, std::string>, double> meetingSince_;
    std::vector<std::string> faults_;
    int frame_ = 0;
};

} // namespace quarn::drive
