// A line-oriented text output file: the report, the plot file and the
// run-message file are each one OutputChannel held open for the whole run.
// A channel remembers whether anything written to its file was lost (a full
// disk, a file size limit), so that a run never reports results as written
// when they were not.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace drovi {

class OutputChannel {
public:
    // `fallback` receives what is written while no file is open (the report
    // goes to standard output until it is opened); nullptr discards it.
    explicit OutputChannel(std::FILE* fallback = nullptr) : fallback_(fallback) {}
    ~OutputChannel() { close(); }
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    // Creates the file, or truncates it when present. False when it cannot.
    bool open(const std::string& path);
    // Closes the file; false when it was open and something written to it
    // was lost, now or before.
    bool close();
    bool isOpen() const { return file_ != nullptr; }
    // True once a write to the file (or its flush) has failed.
    bool writeFailed() const { return writeFailed_; }

    // Writes into the current record without ending it.
    void write(std::string_view text) {
        if (file_ && text.size() <= kBufferSize - used_) {
            text.copy(buffer_.get() + used_, text.size());
            used_ += text.size();
        } else {
            writeThrough(text);
        }
    }
    // Ends the current record.
    void endLine() {
        if (file_ && used_ < kBufferSize)
            buffer_[used_++] = '\n';
        else
            writeThrough("\n");
    }
    // Writes a whole record.
    void line(std::string_view text) {
        write(text);
        endLine();
    }
    // Room for `n` (at most kRoom) characters of the current record, to be
    // filled in place and handed over by commit(n); nullptr when no file is
    // open, and then the characters go through write().
    static constexpr std::size_t kRoom = 256;
    char* reserve(std::size_t n) {
        if (!file_ || n > kRoom) return nullptr;
        if (n > kBufferSize - used_) drain();
        return buffer_.get() + used_;
    }
    void commit(std::size_t n) { used_ += n; }
    // Hands what was written so far to the file; false when that failed.
    bool flush();
    void blank(int count = 1) {
        for (int i = 0; i < count; ++i) endLine();
    }

private:
    // What is written to a file is gathered here and handed over in large
    // pieces; the buffer is made when the file is opened, before any
    // iteration.
    static constexpr std::size_t kBufferSize = 65536;

    void writeThrough(std::string_view text);
    void drain();
    std::FILE* target() const { return file_ ? file_ : fallback_; }

    std::FILE* file_ = nullptr;
    std::FILE* fallback_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool writeFailed_ = false;
};

using ReportWriter = OutputChannel;
using PlotWriter = OutputChannel;
using RunLog = OutputChannel;

// The three output files of a run.
struct Channels {
    // The report goes to standard output until its file is open.
    ReportWriter report{stdout};
    PlotWriter plot;
    RunLog log;
};

}  // namespace drovi
