/*
 * Handles the buffered side of OutputChannel. Text gathers in the buffer, and writeThrough takes
 * over when it is full. drain, flush and close hand the buffer to the file, and a failed write
 * sets writeFailed_ until open() resets it.
 */
#include "base/channel.h"

namespace drovi {

bool OutputChannel::open(const std::string& path) {
    close();
    writeFailed_ = false;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    // The channel gathers whole pieces itself: the stream need not copy them
    // again, and each piece goes to the file in one write.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    // The buffer is made once and kept when the channel is reopened.
    if (!buffer_) buffer_.reset(new char[kBufferSize]);
    return true;
}

bool OutputChannel::close() {
    if (!file_) return true;
    drain();
    if (std::fclose(file_) != 0) writeFailed_ = true;
    file_ = nullptr;
    return !writeFailed_;
}

bool OutputChannel::flush() {
    drain();
    std::FILE* f = target();
    if (!f) return true;
    const bool ok = std::fflush(f) == 0;
    if (!ok && f == file_) writeFailed_ = true;
    return ok && !(f == file_ && writeFailed_);
}

void OutputChannel::drain() {
    if (file_ && used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_) writeFailed_ = true;
    used_ = 0;
}

void OutputChannel::writeThrough(std::string_view text) {
    drain();
    // After drain the buffer is empty, so text that fits is gathered there. Longer text, or text
    // with no file open, goes straight to the fallback or is dropped when there is none.
    if (file_ && text.size() <= kBufferSize) {
        text.copy(buffer_.get(), text.size());
        used_ = text.size();
    } else if (std::FILE* f = target(); f && !text.empty()) {
        if (std::fwrite(text.data(), 1, text.size(), f) != text.size() && f == file_) writeFailed_ = true;
    }
}

}  // namespace drovi
