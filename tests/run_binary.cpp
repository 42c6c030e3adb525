/*
 * Starts other programs for the tests, either run to the end with their output and exit code
 * collected, or left running until the object that started them is destroyed. Both ways share one
 * spawning step, which builds the environment, sets up the standard streams and passes on extra
 * descriptors. A run to the end prepares input and pipes first, spawns, closes its own copies of
 * the child's ends, reads until both pipes close or time runs out, and then reaps the child.
 * Failures to start come back as text, not as exceptions.
 */
#include "run_binary.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fg::test {

namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd)
        : fd_(fd)
    {
    }
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    // Copying is barred because two owners would close the same number twice, and the second close
    // could hit a descriptor opened since.
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Closes what is held before taking the new descriptor; -1 stands for holding none.
    void reset(int fd = -1)
    {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// Reads errno, so it must be called before anything else, such as a close, can change it.
std::string failure(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Standard input is a file written beforehand and already unlinked: a program that never reads it cannot block
// the writer, and one that ends early cannot raise SIGPIPE in the test.
bool inputFile(const std::string& input, Fd& fd, std::string& error)
{
    std::string name = (std::filesystem::temp_directory_path() / "fg-input-XXXXXX").string();
    // mkostemp writes the chosen name over the XXXXXX, which is why the string is not const and
    // unlink can use it afterwards.
    fd.reset(mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = failure("cannot make a file for standard input");
        return false;
    }
    unlink(name.c_str());
    for (std::size_t done = 0; done < input.size();) {
        const ssize_t n = write(fd.get(), input.data() + done, input.size() - done);
        if (n < 0 && errno != EINTR) {
            error = failure("cannot write standard input");
            return false;
        }
        // A write may take only part of the data, so the loop goes on from where it stopped; an
        // interrupted write counts as 0 bytes and is tried again.
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // The child's copy of the descriptor shares this file offset, so without the rewind it would
    // start reading at the end and see no input.
    lseek(fd.get(), 0, SEEK_SET);
    return true;
}

// Inherited entries come first, less those unset or replaced, then the ones from the options. A
// name that is both in unset and in env therefore ends up set.
std::vector<std::string> environment(const BinaryOptions& options)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool unset = std::find(options.unset.begin(), options.unset.end(), name) != options.unset.end();
        const bool replaced =
            std::any_of(options.env.begin(), options.env.end(), [&name](const auto& kv) { return kv.first == name; });
        if (!unset && !replaced) {
            env.push_back(entry);
        }
    }
    for (const auto& [name, value] : options.env) {
        env.push_back(name + "=" + value);
    }
    return env;
}

// Makes the null-terminated array that exec expects. The pointers borrow from `strings`, which
// must outlive the result and stay unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    p.reserve(strings.size() + 1);
    for (auto& s : strings) {
        p.push_back(s.data());
    }
    p.push_back(nullptr);
    return p;
}

// Reads both pipes until the program closes them or the deadline passes; false when it passed.
bool collect(Fd& out, Fd& err, std::string& outText, std::string& errText, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::array<char, 4096> buf{};
    // Both pipes are watched together, because a program blocked on a full error pipe would never
    // finish its output. A closed pipe has descriptor -1, which poll skips.
    while (out.get() >= 0 || err.get() >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Must come before poll, for which a negative timeout means waiting without limit.
        if (left.count() <= 0) {
            return false;
        }
        std::array<pollfd, 2> fds{pollfd{out.get(), POLLIN, 0}, pollfd{err.get(), POLLIN, 0}};
        // After an interrupted poll the revents are still the zeros set above, so both pipes are
        // passed over and the time left is worked out anew.
        if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return false;
        }
        for (auto [fd, text] : {std::pair{&out, &outText}, std::pair{&err, &errText}}) {
            const pollfd& p = fds[fd == &out ? 0 : 1];
            // POLLHUP counts too, since a pipe whose writers have gone may report it without
            // POLLIN, and the read of 0 bytes is what closes our end.
            if (p.fd < 0 || (p.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            const ssize_t n = read(p.fd, buf.data(), buf.size());
            if (n > 0) {
                text->append(buf.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fd->reset();
            }
        }
    }
    return true;
}

// Starts the program with the standard streams `streams` sets up and the descriptors it is handed; returns 0 or
// the error number.
int spawn(const BinaryOptions& options, const std::function<void(posix_spawn_file_actions_t&)>& streams, pid_t& pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    streams(actions);
    // File actions run in the order they were added, so a descriptor handed over as 0, 1 or 2
    // replaces the stream set up before it.
    for (const auto& [ours, theirs] : options.handOver) {
        posix_spawn_file_actions_adddup2(&actions, ours, theirs);
    }
    std::vector<std::string> args = options.argv;
    std::vector<std::string> env = environment(options);
    const std::vector<char*> argv = pointers(args);
    const std::vector<char*> envp = pointers(env);
    // A bare name such as "sh" is searched for on the PATH; "./prog" has a slash and is used as a
    // path. The callers have already made sure that argv is not empty.
    const bool onPath = options.argv[0].find('/') == std::string::npos;
    const int spawned =
        (onPath ? posix_spawnp : posix_spawn)(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

} // namespace

BinaryRun runBinary(const BinaryOptions& options)
{
    BinaryRun run;
    if (options.argv.empty()) {
        run.err = "no program to run";
        return run;
    }
    Fd in;
    if (!inputFile(options.input, in, run.err)) {
        return run;
    }
    std::array<int, 2> outPipe{-1, -1};
    std::array<int, 2> errPipe{-1, -1};
    // O_CLOEXEC keeps the original pipe ends out of the started program; the copies that dup2
    // makes as its standard streams do not carry the flag. If the second call fails, the first
    // pipe is open and is closed below.
    if (pipe2(outPipe.data(), O_CLOEXEC) != 0 || pipe2(errPipe.data(), O_CLOEXEC) != 0) {
        run.err = failure("cannot make a pipe");
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        return run;
    }
    Fd outRead(outPipe[0]);
    Fd outWrite(outPipe[1]);
    Fd errRead(errPipe[0]);
    Fd errWrite(errPipe[1]);

    pid_t pid = 0;
    const int spawned = spawn(
        options,
        [&](posix_spawn_file_actions_t& actions) {
            posix_spawn_file_actions_adddup2(&actions, in.get(), STDIN_FILENO);
            if (options.outTo.empty()) {
                posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
            } else {
                posix_spawn_file_actions_addopen(
                    &actions, STDOUT_FILENO, options.outTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            }
            posix_spawn_file_actions_adddup2(&actions, errWrite.get(), STDERR_FILENO);
        },
        pid);
    // The write ends must be closed here before collecting, or the pipes would never report their
    // end. With outTo set the child has no end of the output pipe, so `out` stays empty.
    in.reset();
    outWrite.reset();
    errWrite.reset();
    if (spawned != 0) {
        // posix_spawn returns the error number itself, so errno is not consulted.
        run.err = "cannot start " + options.argv[0] + ": " + std::strerror(spawned);
        return run;
    }
    if (!collect(outRead, errRead, run.out, run.err, options.timeout)) {
        // What was read before the deadline stays in the result. The kill lets the wait below
        // return.
        kill(pid, SIGKILL);
        run.timedOut = true;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    // A program that timed out or was ended by a signal has no exit code of its own and gives -1.
    run.code = !run.timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Takes only the arguments, environment and handed-over descriptors from the options; input, outTo
// and timeout play no part. The streams go to /dev/null, so there is no pipe to fill up unread.
BackgroundBinary::BackgroundBinary(const BinaryOptions& options)
{
    if (options.argv.empty()) {
        error_ = "no program to run";
        return;
    }
    const int spawned = spawn(
        options,
        [](posix_spawn_file_actions_t& actions) {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        },
        pid_);
    if (spawned != 0) {
        // The pid is not meaningful after a failed spawn, and 0 tells the destructor there is
        // nothing to stop.
        pid_ = 0;
        error_ = "cannot start " + options.argv[0] + ": " + std::strerror(spawned);
    }
}

BackgroundBinary::~BackgroundBinary()
{
    // The check matters because kill with pid 0 would signal the test's own process group.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting reaps the child, so no zombie is left and the program has ended once the object
        // is gone.
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) { }
    }
}

} // namespace fg::test
