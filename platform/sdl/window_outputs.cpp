/*
 * Produces what a scripted run leaves behind: frame statistics, a screenshot with its list of text
 * lines, and a median frame time. The loop reports the frames it draws to the hooks, then asks
 * once after the script whether the run should end. The statistics hook only prints, while the
 * other draws, saves and answers with an exit code, which is 1 when a file cannot be saved.
 */
#include "platform/sdl/window_outputs.hpp"
#include "platform/sdl/frame_clock.hpp"

#include "platform/diag/report.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fg {

namespace {

// One line for each line of text the screenshot shows: the text, the bytes of it on the line and
// the window pixels its glyphs cover.
std::string textBoxLines(const SdlRenderer& renderer)
{
    std::ostringstream out;
    for (const DrawnLine& l : renderer.drawnLines()) {
        out << l.symbol->name << ' ' << l.begin << ' ' << l.end << ' ' << l.ink.x << ' ' << l.ink.y << ' ' << l.ink.w
            << ' ' << l.ink.h << '\n';
    }
    return out.str();
}

} // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error)
{
    // The partial file sits in the same directory, so the rename stays within one filesystem and
    // replaces an existing file in one step.
    const std::string partial = path + ".partial";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write may take fewer bytes than asked: of 10 bytes, a result of 6 moves done to 6 and
        // the next call offers the last 4. A result of 0 ends the loop as a failure.
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // A full disk may only tell at the flush or the close.
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        error = std::strerror(errno != 0 ? errno : EIO);
    }
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(partial.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        std::remove(partial.c_str());
    }
    return ok;
}

void FrameStatsHook::frameDrawn(std::uint64_t ns, double windows)
{
    if (!reported_) {
        frames_.add(ns);
        painted_.push_back(windows);
    }
}

void FrameStatsHook::report()
{
    // Reached from both scriptDone and ended; reported_ lets only the first call print, and stops
    // frameDrawn from collecting after it.
    if (!on_ || reported_) {
        reported_ = true;
        return;
    }
    reported_ = true;
    double sum = 0, worst = 0;
    for (double p : painted_) {
        sum += p;
        worst = std::max(worst, p);
    }
    // Painted areas of 1.0, 0.25 and 0.25 give a mean of 0.50 and a worst of 1.00; with no frames
    // both are 0.
    const double mean = painted_.empty() ? 0 : sum / static_cast<double>(painted_.size());
    char tail[96];
    std::snprintf(tail, sizeof tail, ", painted mean %.2f, worst %.2f windows", mean, worst);
    std::cout << frames_.line() << tail << std::endl;
}

std::optional<int> ScriptEndHook::scriptDone(WindowApp& app)
{
    if (screenshot_.empty() && benchFrames_ == 0) {
        return std::nullopt;
    }
    if (!screenshot_.empty()) {
        // The window's own pixels are saved, as the frames before painted them; listing the texts
        // takes a frame drawn whole.
        app.renderer().recordTexts(!textBoxes_.empty());
        app.drawNow(!textBoxes_.empty());
        std::string png;
        std::string error;
        if (!app.renderer().screenshotPng(png, error) || !writeWholeFile(screenshot_, png, error)) {
            reportError("cannot save " + screenshot_ + ": " + error);
            return 1;
        }
        if (!textBoxes_.empty() && !writeWholeFile(textBoxes_, textBoxLines(app.renderer()), error)) {
            reportError("cannot write " + textBoxes_ + ": " + error);
            return 1;
        }
        // Presented only after the pixels are read, because SDL may discard the back buffer at a
        // present.
        app.show();
        if (benchFrames_ == 0) {
            return app.driverExitCode();
        }
    }
    return bench(app);
}

int ScriptEndHook::bench(WindowApp& app) const
{
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(benchFrames_));
    for (long i = 0; i < benchFrames_; ++i) {
        // Pumping brings a close request into the queue, where it is looked for but not removed;
        // finding one ends the run with 0 and no median.
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT)) {
            return 0;
        }
        const std::uint64_t start = steadyNowNs();
        app.drawNow(true);
        app.show();
        micros.push_back(static_cast<double>(steadyNowNs() - start) / 1000.0);
    }
    // Only the middle element needs its sorted place; with an even count it is the upper of the
    // two, so times of 1, 2, 3 and 4 give 3.
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    std::cout << "frame median: " << static_cast<long>(micros[micros.size() / 2]) << " us" << std::endl;
    return app.driverExitCode();
}

} // namespace fg
