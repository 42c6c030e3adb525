#pragma once

// Driving species pages and panels as a finger does: reaching a choice, sweeping a scrolled content.
#include "app_harness.hpp"

#include <string>

namespace fg::testing {

// The frame the species page shows: "frame N LABEL".
inline std::string pageFrame(App& app)
{
    return app.run("frame SpeciesPage\n");
}

inline std::string frameLine(int frame, const std::string& label)
{
    return "frame " + std::to_string(frame) + " " + label + "\n";
}

struct Sweep {
    double held = 0; // the content's y with the finger still down, once it has caught up
    double settled = 0; // its y after the release, once it has come to rest
};

// One sweep of a finger on a content: down at (x, from), moved to `to` over some frames, held until the content
// has caught up, let go, and left to settle.
inline Sweep sweep(App& app, const std::string& path, double x, double from, double to)
{
    Stage& stage = app.stage();
    stage.pointerMove(x, from);
    stage.pointerDown(x, from);
    for (int i = 1; i <= 20; ++i) {
        stage.pointerMove(x, from + (to - from) * i / 20);
        stage.tick();
    }
    for (int i = 0; i < 60; ++i) {
        stage.tick();
    }
    Sweep s;
    s.held = app.object(path).y();
    stage.pointerUp(x, to);
    for (int i = 0; i < 150; ++i) {
        stage.tick();
    }
    s.settled = app.object(path).y();
    return s;
}

// Sweeps a content toward one of its bounds until the held finger has taken it past that bound; returns that
// last sweep. Each sweep covers what a finger covers on the screen, so a long text takes several.
inline Sweep sweepPast(App& app, const std::string& path, double x, double from, double to, double bound)
{
    const bool up = to < from;
    Sweep s;
    for (int n = 0; n < 40; ++n) {
        s = sweep(app, path, x, from, to);
        if (up ? s.held < bound - 1 : s.held > bound + 1) {
            return s;
        }
    }
    ADD_FAILURE() << path << " never passed " << bound << " (held at " << s.held << ")";
    return s;
}

} // namespace fg::testing
