#pragma once

#include "platform/display/stage.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// Finds an object on a stage: names joined by '/' from the root, "#N" for the Nth child (from 1), "//NAME" for
// the one shown object of that name anywhere. Returns null and sets error, in the driver's words, on failure.
DisplayObject* findObject(const Stage& stage, std::string_view path, std::string& error);

// The command driver: one command a line, one answer a line (see docs/driver.md).
class Driver {
public:
    Driver(Stage& stage, Mixer& mixer, RecordingBrowser& browser, Exit& exit);

    // Runs one line; blank lines and # comments print nothing. Returns false once the app has ended.
    bool execute(std::string_view line, std::ostream& out);
    // Runs every line of a stream, flushing after each; returns the exit code of the run.
    int run(std::istream& in, std::ostream& out);

    [[nodiscard]] int failures() const { return failures_; }
    // 1 if any command failed, or the app's own code once it has ended.
    [[nodiscard]] int exitCode() const;

    // The object at a path (see findObject). Sets error on failure.
    DisplayObject* find(std::string_view path, std::string& error) const { return findObject(stage_, path, error); }

private:
    using Args = std::span<const std::string_view>;
    struct Command;
    static const Command kCommands[];

    void fail(std::ostream& out, const std::string& message);
    // The object at a path, or null after printing the path's error.
    DisplayObject* object(std::string_view path, std::ostream& out);
    bool point(Args args, std::ostream& out, double& x, double& y);
    void treeLines(const DisplayObject& o, int depth, std::ostream& out) const;

    // The commands' handlers, each given the words after the command's name, as many as its row allows.
    void screen(Args args, std::ostream& out);
    void click(Args args, std::ostream& out);
    void pos(Args args, std::ostream& out);
    void press(Args args, std::ostream& out);
    void move(Args args, std::ostream& out);
    void release(Args args, std::ostream& out);
    void tick(Args args, std::ostream& out);
    void key(Args args, std::ostream& out);
    void y(Args args, std::ostream& out);
    void frame(Args args, std::ostream& out);
    void visible(Args args, std::ostream& out);
    void sounds(Args args, std::ostream& out);
    void play(Args args, std::ostream& out);
    void opened(Args args, std::ostream& out);
    void tree(Args args, std::ostream& out);

    Stage& stage_;
    Mixer& mixer_;
    RecordingBrowser& browser_;
    Exit& exit_;
    Symbol probe_;
    int failures_ = 0;
};

// Formats a coordinate with at most three decimals and no trailing zeros.
std::string formatNumber(double v);

} // namespace fg
