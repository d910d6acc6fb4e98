// The text of the segment table: one line per segment, read into rows by SkyModePrefabConfig.
#pragma once

#include <span>

namespace sky_segments {

struct SegmentText {
    int id;
    const char* rows;
};

std::span<const SegmentText> segments();

}  // namespace sky_segments
