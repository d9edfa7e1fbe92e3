#include "linelist/csv_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "linelist/cell_text.h"

namespace {

// One record's cells, as (start, length) in either the input buffer or, for
// a quoted cell with doubled quotes or a cell converted from Latin-1, the
// scratch text.
struct CellRef {
  std::size_t start = 0, length = 0;
  bool scratch = false;
};

class CsvStream {
 public:
  CsvStream(std::FILE* file, const std::string& path) : file_(file), path_(path) { buffer_.resize(1 << 20); }

  // Parses the next record into cells_; false at the end of the file or on
  // an error (status_ then says which).
  bool Next(char delimiter) {
    cells_.clear();
    scratch_.clear();
    if (!Fill()) return false;
    if (at_ == end_ && eof_) return false;
    record_line_ = line_;
    std::size_t i = at_;
    for (;;) {
      // One cell from i.
      if (i >= end_) {
        if (!More(i)) return false;
        if (i >= end_) {  // the file ends after a delimiter
          cells_.push_back({0, 0, false});
          at_ = i;
          ++line_;
          return true;
        }
      }
      if (buffer_[i] == '"') {
        const std::size_t mark = scratch_.size();
        ++i;
        for (;;) {
          if (i >= end_ && !More(i)) {
            if (status_.ok())
              status_ = ReadStatus::Refuse(path_ + ": line " + std::to_string(record_line_) +
                                           ": a quoted field is not closed");
            return false;
          }
          const char c = buffer_[i];
          if (c == '"') {
            if (i + 1 >= end_ && !More(i)) {
              ++i;
              break;
            }
            if (buffer_[i + 1] == '"') {
              scratch_ += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (c == '\n') ++line_;
          scratch_ += c;
          ++i;
        }
        cells_.push_back({mark, scratch_.size() - mark, true});
        // After the closing quote: the delimiter, the line's end or the
        // file's end; anything else is kept as the RFC's readers do not.
        if (i >= end_ && !More(i)) {
          Finish(i);
          return true;
        }
        const char c = buffer_[i];
        if (c == delimiter) {
          ++i;
          continue;
        }
        if (c == '\r' || c == '\n') {
          i = EndOfLine(i);
          Finish(i);
          return true;
        }
        status_ =
            ReadStatus::Refuse(path_ + ": line " + std::to_string(line_) + ": text after the closing quote of a field");
        return false;
      }
      std::size_t start = i;
      while (true) {
        if (i >= end_) {
          const std::size_t length = i - start;
          if (!More(start)) {
            if (!status_.ok()) return false;
            cells_.push_back({start, length, false});
            Finish(end_);
            return true;
          }
          i = start + length;  // the buffer moved under both
          continue;
        }
        const char c = buffer_[i];
        if (c == delimiter || c == '\n' || c == '\r') break;
        ++i;
      }
      cells_.push_back({start, i - start, false});
      if (buffer_[i] == delimiter) {
        ++i;
        continue;
      }
      i = EndOfLine(i);
      Finish(i);
      return true;
    }
  }

  std::size_t CellCount() const { return cells_.size(); }
  std::string_view Cell(std::size_t k) {
    const CellRef& r = cells_[k];
    return r.scratch ? std::string_view(scratch_).substr(r.start, r.length)
                     : std::string_view(buffer_.data() + r.start, r.length);
  }
  // The line the last record began on.
  std::int64_t RecordLine() const { return record_line_; }
  const ReadStatus& status() const { return status_; }
  // The start of the unread data (the header's first bytes).
  std::string_view Peek() {
    Fill();
    return {buffer_.data() + at_, end_ - at_};
  }
  void Skip(std::size_t n) { at_ += n; }

 private:
  // Reads when the buffer is empty; false on a read error.
  bool Fill() {
    if (at_ < end_ || eof_) return status_.ok();
    std::size_t keep = at_;
    return More(keep) || status_.ok();
  }

  // Keeps the bytes from `from` (moved to the buffer's front, `from` and
  // every cell updated) and reads more after them. False at the end of the
  // file or on an error.
  bool More(std::size_t& from) {
    if (eof_) return false;
    // The current record starts at at_ and its cells point into the
    // buffer, so everything before it goes.
    const std::size_t shift = at_;
    if (shift > 0) {
      std::memmove(buffer_.data(), buffer_.data() + shift, end_ - shift);
      end_ -= shift;
      at_ -= shift;
      from -= shift;
      for (CellRef& r : cells_)
        if (!r.scratch) r.start -= shift;
    }
    if (end_ == buffer_.size()) {
      if (buffer_.size() >= kMaxRecordBytes) {
        status_ = ReadStatus::Refuse(path_ + ": line " + std::to_string(line_) + ": a record longer than " +
                                     std::to_string(kMaxRecordBytes >> 20) + " MiB");
        eof_ = true;
        return false;
      }
      buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (got == 0) {
      if (std::ferror(file_)) status_ = ReadStatus::Fail(path_ + ": " + std::strerror(errno));
      eof_ = true;
      return false;
    }
    end_ += got;
    return true;
  }

  // Past the CR LF, LF or lone CR at i.
  std::size_t EndOfLine(std::size_t i) {
    if (buffer_[i] == '\r') {
      ++i;
      if (i >= end_ && !More(i)) return i;
      if (buffer_[i] == '\n') ++i;
    } else {
      ++i;
    }
    return i;
  }

  void Finish(std::size_t i) {
    ++line_;
    at_ = i;
  }

  std::FILE* file_;
  std::string path_;
  std::vector<char> buffer_;
  std::size_t at_ = 0, end_ = 0;
  bool eof_ = false;
  std::int64_t line_ = 1, record_line_ = 1;
  std::vector<CellRef> cells_;
  std::string scratch_;
  ReadStatus status_;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

char SniffDelimiter(std::string_view head) {
  head = head.substr(0, head.find('\n'));
  const bool comma = head.find(',') != std::string_view::npos;
  if (!comma && head.find('\t') != std::string_view::npos) return '\t';
  if (!comma && head.find(';') != std::string_view::npos) return ';';
  return ',';
}

}  // namespace

ReadStatus ReadCsv(const std::string& path, char delimiter, RowSink& sink) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return ReadStatus::Fail(path + ": " + std::strerror(errno));
  CsvStream in(file.get(), path);
  std::string_view head = in.Peek();
  if (!in.status().ok()) return in.status();
  if (head.starts_with("\xEF\xBB\xBF")) {
    in.Skip(3);
    head.remove_prefix(3);
  }
  if (delimiter == 0) delimiter = SniffDelimiter(head);
  if (!in.Next(delimiter)) {
    if (!in.status().ok()) return in.status();
    return ReadStatus::Refuse(path + ": the file is empty; its first line must name the columns");
  }
  std::vector<std::string> names;
  for (std::size_t k = 0; k < in.CellCount(); ++k) {
    const std::string_view cell = in.Cell(k);
    names.emplace_back(Trimmed(IsUtf8(cell) ? std::string(cell) : Latin1ToUtf8(cell)));
  }
  sink.Columns(names);
  std::vector<std::string_view> cells(names.size());
  std::vector<std::string> converted;
  while (in.Next(delimiter)) {
    // A blank line is no row.
    if (in.CellCount() == 1 && in.Cell(0).empty()) continue;
    if (in.CellCount() != names.size())
      return ReadStatus::Refuse(path + ": line " + std::to_string(in.RecordLine()) + " has " +
                                std::to_string(in.CellCount()) + " fields, the header " + std::to_string(names.size()));
    converted.clear();
    for (std::size_t k = 0; k < names.size(); ++k) {
      cells[k] = in.Cell(k);
      if (!IsUtf8(cells[k])) converted.push_back(Latin1ToUtf8(cells[k]));
    }
    // Views into `converted` only once it no longer grows.
    for (std::size_t k = 0, next = 0; k < names.size() && next < converted.size(); ++k)
      if (!IsUtf8(cells[k])) cells[k] = converted[next++];
    sink.Row(cells, in.RecordLine());
  }
  return in.status();
}
