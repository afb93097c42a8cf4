#pragma once
// What the runner asks of the page that plays the run (the main page, which sits above the
// runner): the police officer it made for this run, and the end of a race the runner lost.
// The runner finds it among the world's components; a scene without it (a test bench) runs
// the runner alone.

namespace eng {
class SceneObject;
}

namespace zd {

class RunHost {
public:
    // The officer chasing this run; nullptr when there is none yet.
    virtual eng::SceneObject* RunPolice() const = 0;
    // The runner crashed (or left the world) during a race.
    virtual void RaceLost() = 0;

protected:
    ~RunHost() = default;
};

}  // namespace zd
