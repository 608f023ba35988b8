#include "base/channel.h"

namespace drovi {

bool OutputChannel::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    // The channel gathers whole pieces itself: the stream need not copy them
    // again, and each piece goes to the file in one write.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    if (!buffer_) buffer_.reset(new char[kBufferSize]);
    return file_ != nullptr;
}

void OutputChannel::close() {
    if (!file_) return;
    drain();
    std::fclose(file_);
    file_ = nullptr;
}

void OutputChannel::flush() {
    drain();
    if (std::FILE* f = target()) std::fflush(f);
}

void OutputChannel::drain() {
    if (file_ && used_ > 0) std::fwrite(buffer_.get(), 1, used_, file_);
    used_ = 0;
}

void OutputChannel::writeThrough(std::string_view text) {
    drain();
    if (file_ && text.size() <= kBufferSize) {
        text.copy(buffer_.get(), text.size());
        used_ = text.size();
    } else if (std::FILE* f = target(); f && !text.empty()) {
        std::fwrite(text.data(), 1, text.size(), f);
    }
}

}  // namespace drovi
