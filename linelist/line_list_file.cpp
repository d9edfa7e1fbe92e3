/*
 * Picks the reader for a line list from the ending of its path and runs it into the caller's sink.
 * ReadLineList puts a CheckedSink between the two, which passes the header, rows and labels on
 * only while the header is sound. Text files go straight to ReadCsv; the other formats first need
 * the data-set module, and if that does not load, no reader is called.
 */
#include "linelist/line_list_file.h"

#include <algorithm>
#include <set>

#include "linelist/csv_reader.h"
#include "linelist/data_set_module.h"

namespace {

std::string LowerEnding(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot before the last slash belongs to a directory: data.v2/list has no ending.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string e = path.substr(dot + 1);
  // The unsigned char keeps bytes above 127 from reaching tolower as negative numbers, for which
  // its behaviour is undefined.
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return e;
}

// Checks the header before any row goes on: a column without a name or
// named twice is refused, and the rows after it are not read further.
class CheckedSink : public RowSink {
 public:
  CheckedSink(const std::string& path, RowSink& inner) : path_(path), inner_(inner) {}

  void Columns(const std::vector<std::string>& names) override {
    std::set<std::string> seen;
    // Stops at the first fault, so the message names the leftmost bad column, counted from 1.
    for (std::size_t k = 0; k < names.size() && status_.ok(); ++k) {
      if (names[k].empty())
        status_ = ReadStatus::Refuse(path_ + ": column " + std::to_string(k + 1) + " has no name in the header");
      else if (!seen.insert(names[k]).second)
        status_ = ReadStatus::Refuse(path_ + ": the column name \"" + names[k] + "\" is given twice in the header");
    }
    if (names.empty() && status_.ok()) status_ = ReadStatus::Refuse(path_ + ": the header names no column");
    // The inner sink can rely on names that are present and unique, so looking a column up by name
    // finds the only match.
    if (status_.ok()) inner_.Columns(names);
  }
  void Row(std::span<const std::string_view> cells, std::int64_t line) override {
    if (status_.ok()) inner_.Row(cells, line);
  }
  bool Wants(std::string_view name) const override { return inner_.Wants(name); }
  void ValueLabel(int column, std::string_view value, std::string_view label) override {
    if (status_.ok()) inner_.ValueLabel(column, value, label);
  }
  const ReadStatus& status() const { return status_; }

 private:
  const std::string& path_;
  RowSink& inner_;
  ReadStatus status_;
};

}  // namespace

// Only the last ending counts, and the content is not looked at: list.csv.gz ends in gz and gives
// nothing.
std::optional<LineListFormat> FormatOfPath(const std::string& path) {
  const std::string e = LowerEnding(path);
  if (e == "csv" || e == "txt") return LineListFormat::Csv;
  if (e == "tsv" || e == "tab") return LineListFormat::Tsv;
  if (e == "dta") return LineListFormat::Stata;
  if (e == "sav" || e == "zsav") return LineListFormat::Spss;
  if (e == "sas7bdat") return LineListFormat::SasData;
  if (e == "xpt") return LineListFormat::SasTransport;
  if (e == "xlsx") return LineListFormat::Xlsx;
  return std::nullopt;
}

// Keep these in step with the endings FormatOfPath accepts; the refusal in ReadLineList shows them
// to the user.
const char* LineListPatterns() { return "*.csv;*.tsv;*.tab;*.txt;*.dta;*.sav;*.zsav;*.sas7bdat;*.xpt;*.xlsx"; }

ReadStatus ReadLineList(const LineListFile& file, RowSink& sink) {
  const auto format = FormatOfPath(file.path);
  if (!format) return ReadStatus::Refuse(file.path + ": not a line list that can be read (" + LineListPatterns() + ")");
  CheckedSink checked(file.path, sink);
  // Stays null for the two text formats, whose cases below do not use it.
  const DataSetModuleFunctions* module = nullptr;
  if (*format != LineListFormat::Csv && *format != LineListFormat::Tsv) {
    std::string why;
    module = DataSetModule(&why);
    if (!module) return ReadStatus::Fail(file.path + ": " + why);
  }
  ReadStatus status;
  switch (*format) {
    case LineListFormat::Csv: status = ReadCsv(file.path, 0, checked); break;
    case LineListFormat::Tsv: status = ReadCsv(file.path, '\t', checked); break;
    case LineListFormat::Stata: status = module->read_data_set(file.path, DataSetKind::Stata, checked); break;
    case LineListFormat::Spss: status = module->read_data_set(file.path, DataSetKind::Spss, checked); break;
    case LineListFormat::SasData: status = module->read_data_set(file.path, DataSetKind::SasData, checked); break;
    case LineListFormat::SasTransport:
      status = module->read_data_set(file.path, DataSetKind::SasTransport, checked);
      break;
    case LineListFormat::Xlsx: status = module->read_xlsx(file.path, file.sheet, checked); break;
  }
  // The header's refusal comes first: the reader is not told of it and may have ended with a good
  // status.
  if (!checked.status().ok()) return checked.status();
  return status;
}
