#pragma once

#include "platform/display/stage.hpp"
#include "platform/headless/object_path.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// The command driver: one command a line, one answer a line (see docs/driver.md).
class Driver {
public:
    Driver(Stage& stage, Mixer& mixer, RecordingBrowser& browser, Exit& exit);

    // Runs one line; blank lines and # comments print nothing. Returns false once the app has ended or out
    // has failed to take the answer.
    bool execute(std::string_view line, std::ostream& out);
    // Runs every line of a stream, flushing after each, and refuses a line longer than kMaxLineBytes with an
    // error; returns the exit code of the run. It stops early when execute returns false.
    int run(std::istream& in, std::ostream& out);
    // The same for the lines of a script read whole.
    int run(const std::vector<std::string>& lines, std::ostream& out);

    [[nodiscard]] int failures() const { return failures_; }
    // 1 if any command failed, or the app's own code once it has ended.
    [[nodiscard]] int exitCode() const;

    // The object at a path (see findObject). Sets error on failure.
    DisplayObject* find(std::string_view path, std::string& error) const { return findObject(stage_, path, error); }

private:
    using Args = std::span<const std::string_view>;
    struct Command;
    static const Command kCommands[];

    // Writes an answer line, escaped (see escapeForLine) so that nothing it quotes can break it.
    static void say(std::ostream& out, std::string_view line);
    void fail(std::ostream& out, const std::string& message);
    // The object at a path, or null after printing the path's error.
    DisplayObject* object(std::string_view path, std::ostream& out);
    bool point(Args args, std::ostream& out, double& x, double& y);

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

} // namespace fg
