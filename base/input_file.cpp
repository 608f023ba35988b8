/*
 * Loads a whole regular file into memory, dropping a leading UTF-8 byte-order mark, and hands it
 * out record by record. pos_ and record_ hold where the next record starts and how many were read,
 * and both load and assign reset them. ReadFormatTag reads through the same cursor until it finds
 * a token.
 */
#include "base/input_file.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace drovi {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

void dropByteOrderMark(std::string& bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.erase(0, kUtf8ByteOrderMark.size());
}

}  // namespace

InputFile::LoadResult InputFile::load(const std::string& path) {
    // Cleared first, so a load that fails leaves an empty file at its start.
    bytes_.clear();
    rewind();
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return LoadResult::CannotOpen;
    if (!std::filesystem::is_regular_file(status)) return LoadResult::NotRegularFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadResult::CannotOpen;
    char buffer[65536];
    // The last read stops short of a full buffer and reports failure but still has gcount bytes,
    // so the tail of the file is kept.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // Checked before appending, so the held bytes never pass the limit; what was read is
        // dropped.
        if (bytes_.size() + static_cast<std::size_t>(in.gcount()) > kMaxInputFileBytes) {
            bytes_.clear();
            return LoadResult::TooLarge;
        }
        bytes_.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return LoadResult::CannotOpen;
    dropByteOrderMark(bytes_);
    return LoadResult::Ok;
}

void InputFile::assign(std::string bytes) {
    bytes_ = std::move(bytes);
    dropByteOrderMark(bytes_);
    rewind();
}

bool InputFile::readRecord(std::string& record) {
    record.clear();
    if (atEnd()) return false;
    std::size_t end = bytes_.find_first_of("\r\n", pos_);
    std::size_t next = bytes_.size();
    if (end == std::string::npos) {
        end = bytes_.size();
    } else {
        next = end + 1;
        // \r\n is one line end: for "a\r\nb" the record is "a" and the next one starts at b.
        if (bytes_[end] == '\r' && next < bytes_.size() && bytes_[next] == '\n') ++next;
    }
    record.assign(bytes_, pos_, end - pos_);
    pos_ = next;
    ++record_;
    return true;
}

void InputFile::rewind() {
    pos_ = 0;
    record_ = 0;
}

std::string ReadFormatTag(InputFile& input) {
    constexpr std::size_t kTagLength = 7;
    std::string record;
    while (input.readRecord(record)) {
        const std::size_t start = record.find_first_not_of(" \t");
        if (start == std::string::npos) continue;  // free-form reads pass over blank records
        std::string token;
        const char first = record[start];
        if (first == '\'' || first == '"') {
            const std::size_t close = record.find(first, start + 1);
            // A quoted token runs to the matching quote, or to the record's end when there is
            // none.
            token = record.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
        } else {
            const std::size_t stop = record.find_first_of(" \t,/", start);
            token = record.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        }
        // Cut or blank-padded to seven, so the record 'ab' gives "ab" and five blanks.
        token.resize(kTagLength, ' ');
        return token;
    }
    return "3      ";
}

}  // namespace drovi
