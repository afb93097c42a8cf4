#pragma once
// The height of the ground under the runner, as the runner finds it, asked for by the track
// when it keeps where a run may resume. The runner's controller answers it; the track reaches
// it through this interface, as the runner sits above the track.

namespace zd {

class GroundNearRunner {
public:
    // The top of the first plain piece of track (or obstacle that never goes) below the
    // runner; 0 when there is none.
    virtual float GetGroundNear() = 0;

protected:
    ~GroundNearRunner() = default;
};

}  // namespace zd
