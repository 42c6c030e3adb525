#pragma once

// A stage on a small content under tests/fixtures, for the tests that bind classes of their own to it.
#include "platform/content/library.hpp"
#include "platform/display/stage.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fg::test {

// The recording services a test reads back, and the registry its classes are added to before the stage starts.
struct FixtureStage {
    RecordingMixer mixer;
    RecordingBrowser browser;
    Exit exit;
    Registry registry;
    std::unique_ptr<Stage> stage;

    // Loads the fixture (a folder of tests/fixtures, or a whole path), checked against what the registry's classes
    // need, and starts the stage on it; a fixture with a problem fails the test.
    void startOn(const std::string& fixture)
    {
        const std::string dir = fixture.starts_with('/') ? fixture : std::string(FG_FIXTURES_DIR) + "/" + fixture;
        auto loaded = loadContent(dir, registry.needs());
        ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front().line();
        stage = std::make_unique<Stage>(loaded.library, registry, Services{mixer, browser, exit});
        stage->start();
    }
};

} // namespace fg::test
