#include "cli/engine_call.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/dgo.h"

namespace drovi::host {
namespace fs = std::filesystem;

namespace {

// Standard output and error sent to a file for the length of a scope.
class CapturedOutput {
public:
    CapturedOutput() {
        path_ = (fs::temp_directory_path() / "drovi-engine-XXXXXX").string();
        fd_ = mkstemp(path_.data());
        if (fd_ < 0) return;
        // Unlinked at once: a run stopped by a signal (--timeout) leaves nothing behind.
        unlink(path_.c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut_ = dup(STDOUT_FILENO);
        savedErr_ = dup(STDERR_FILENO);
        dup2(fd_, STDOUT_FILENO);
        dup2(fd_, STDERR_FILENO);
    }
    // Restores the streams and returns what was written.
    std::string finish() {
        if (fd_ < 0) return {};
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut_, STDOUT_FILENO);
        dup2(savedErr_, STDERR_FILENO);
        close(savedOut_);
        close(savedErr_);
        std::string text;
        char buffer[4096];
        lseek(fd_, 0, SEEK_SET);
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        close(fd_);
        fd_ = -1;
        return text;
    }
    ~CapturedOutput() { finish(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

private:
    std::string path_;
    int fd_ = -1;
    int savedOut_ = -1;
    int savedErr_ = -1;
};

}  // namespace

EngineCall CallEngineIn(const fs::path& folder) {
    EngineCall call;
    std::error_code ec;
    const fs::path previous = fs::current_path(ec);
    fs::current_path(folder, ec);
    if (ec) return call;
    CapturedOutput captured;
    call.status = DGO();
    call.messages = captured.finish();
    call.called = true;
    if (!previous.empty()) fs::current_path(previous, ec);
    return call;
}

}  // namespace drovi::host
