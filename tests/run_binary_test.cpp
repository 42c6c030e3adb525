// The one way tests start a program: what it is given arrives unchanged, and what it writes comes back apart.
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fg::test {
namespace {

TEST(RunBinary, ArgumentsInputAndEnvironmentArriveAsGiven)
{
    BinaryOptions o;
    const std::vector<std::string> args = {"a b", "'quoted' \"twice\"", "$(id) `id` ; | > out", ""};
    // The shell takes the word after the script as $0, so the list appended below becomes "$@".
    // Its printf repeats the format for each argument, which makes even the empty one visible as
    // [].
    o.argv = {"/bin/sh", "-c",
        "printf '[%s]\\n' \"$@\"; cat; printf '%s|%s\\n' \"$FG_SET\" \"${HOME-unset}\" >&2; exit 3", "sh"};
    o.argv.insert(o.argv.end(), args.begin(), args.end());
    // With no newline at the end, the expected output shows that nothing is added to the input.
    o.input = "line one\nno newline";
    o.env = {{"FG_SET", "x=y z"}};
    o.unset = {"HOME"};
    const BinaryRun r = runBinary(o);
    EXPECT_EQ(r.out, "[a b]\n['quoted' \"twice\"]\n[$(id) `id` ; | > out]\n[]\nline one\nno newline");
    EXPECT_EQ(r.err, "x=y z|unset\n");
    EXPECT_EQ(r.code, 3);
    EXPECT_FALSE(r.timedOut);
}

TEST(RunBinary, OutputLargerThanAPipeAndStandardOutputToAFile)
{
    BinaryOptions o;
    // Both amounts exceed what a Linux pipe holds by default, 65536 bytes. A runner that waited
    // for the exit before reading, or read one stream to its end before the other, would hang
    // here.
    o.argv = {"/bin/sh", "-c", "head -c 300000 /dev/zero; head -c 200000 /dev/zero >&2"};
    const BinaryRun big = runBinary(o);
    EXPECT_EQ(big.out.size(), 300000U);
    EXPECT_EQ(big.err.size(), 200000U);
    EXPECT_EQ(big.code, 0);

    o.argv = {"/bin/sh", "-c", "echo kept elsewhere"};
    o.outTo = "/dev/null";
    const BinaryRun elsewhere = runBinary(o);
    EXPECT_EQ(elsewhere.out, "");
    EXPECT_EQ(elsewhere.code, 0);
}

TEST(RunBinary, AProgramThatHangsIsKilledAndOneThatIsMissingIsNamed)
{
    BinaryOptions hang;
    // With exec the sleep takes over the shell's process, so the kill reaches it. As a child it
    // would outlive the shell and hold the output open.
    hang.argv = {"/bin/sh", "-c", "echo started; exec sleep 30"};
    hang.timeout = std::chrono::milliseconds(200);
    const BinaryRun killed = runBinary(hang);
    EXPECT_TRUE(killed.timedOut);
    EXPECT_EQ(killed.code, -1);
    EXPECT_EQ(killed.out, "started\n");

    BinaryOptions missing;
    missing.argv = {"/nonexistent/fg-no-such-program", "--help"};
    const BinaryRun none = runBinary(missing);
    EXPECT_EQ(none.code, -1);
    EXPECT_NE(none.err.find("/nonexistent/fg-no-such-program"), std::string::npos) << none.err;
}

// A server beside the test answers on the descriptor it is handed, found on PATH by its name, and is ended with
// its handle.
TEST(RunBinary, AProgramBesideTheTestGetsItsDescriptorAndEndsWithIt)
{
    std::array<int, 2> fds{-1, -1};
    ASSERT_EQ(pipe2(fds.data(), O_CLOEXEC), 0);
    {
        BinaryOptions o;
        o.argv = {"sh", "-c", "echo listening >&5; exec sleep 30"};
        o.handOver = {{fds[1], 5}};
        const BackgroundBinary server(o);
        // The program now has the only writing end, so the read below meets the end of the pipe if
        // the program dies early.
        close(fds[1]);
        ASSERT_EQ(server.error(), "");
        std::string said;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            said += c;
        }
        EXPECT_EQ(said, "listening");
    }
    // A timeout of zero means poll does not wait: the program must be gone by the time the
    // destructor has returned.
    pollfd ended{fds[0], POLLIN, 0};
    EXPECT_EQ(poll(&ended, 1, 0), 1) << "the server is gone, and with it the pipe's last writer";
    EXPECT_NE(ended.revents & POLLHUP, 0);
    close(fds[0]);
}

} // namespace
} // namespace fg::test
