#include "base/channel.h"

namespace drovi {

bool OutputChannel::open(const std::string& path) {
    close();
    writeFailed_ = false;
    file_ = std::fopen(path.c_str(), "wb");
    return file_ != nullptr;
}

bool OutputChannel::close() {
    if (!file_) return true;
    if (std::fclose(file_) != 0) writeFailed_ = true;
    file_ = nullptr;
    return !writeFailed_;
}

bool OutputChannel::flush() {
    std::FILE* f = target();
    if (!f) return true;
    const bool ok = std::fflush(f) == 0;
    if (!ok && f == file_) writeFailed_ = true;
    return ok;
}

void OutputChannel::write(std::string_view text) {
    std::FILE* f = target();
    if (!f || text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size() && f == file_) writeFailed_ = true;
}

void OutputChannel::endLine() {
    std::FILE* f = target();
    if (f && std::fputc('\n', f) == EOF && f == file_) writeFailed_ = true;
}

}  // namespace drovi
