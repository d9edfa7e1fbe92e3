/*
 * Runs ReadStat's callback parser over one data set and turns the callbacks into RowSink calls.
 * OnVariable collects names, label sets and date formats in a Context and says which columns to
 * skip; OnValue gathers the cells of one observation and sends them when the next one begins;
 * OnValueLabel only stores. After the parse, ReadDataSet sends the last row and then the labels.
 * The Io functions put a buffered stream under the parser.
 */
#include "linelist/readstat_reader.h"

#include <readstat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "linelist/cell_text.h"
#include "linelist/data_set_date.h"

namespace {

// Shared by the callbacks, which get it back as their void pointer. The per-column vectors are
// indexed by the variable's place in the file, skipped columns included.
struct Context {
  RowSink* sink = nullptr;
  std::vector<std::string> names;
  std::vector<std::string> label_sets;  // per column, the name of its value labels
  std::vector<DataSetDate> dates;       // per column, what its format makes of its numbers
  DataSetFamily family = DataSetFamily::Stata;
  std::vector<std::string> cells;
  std::vector<std::string_view> views;
  // Value labels by the label set's name; handed on once the columns that
  // use them are known (SPSS writes them before the data, Stata after).
  std::multimap<std::string, std::pair<std::string, std::string>> labels;
  // Counted from 0; -1 means no value has come yet, and Flush then sends nothing.
  int current_row = -1;
  bool started = false;

  // The names go out with the first value, when all variables have been announced. ReadDataSet
  // calls this again for a data set without rows, and the flag keeps the names from being sent
  // twice.
  void Start() {
    if (started) return;
    started = true;
    sink->Columns(names);
    cells.assign(names.size(), std::string());
    views.assign(names.size(), std::string_view());
  }
  void Flush() {
    if (current_row < 0) return;
    // The views are renewed for each row because assigning to a cell may move its characters. They
    // must not be used once the cells are cleared below.
    for (std::size_t k = 0; k < cells.size(); ++k) views[k] = cells[k];
    sink->Row(views, current_row + 1);
    for (std::string& c : cells) c.clear();
  }
};

std::string ValueText(readstat_value_t value) {
  switch (readstat_value_type(value)) {
    case READSTAT_TYPE_STRING:
    case READSTAT_TYPE_STRING_REF: {
      const char* s = readstat_string_value(value);
      return s ? s : "";
    }
    case READSTAT_TYPE_INT8: return NumberText(readstat_int8_value(value));
    case READSTAT_TYPE_INT16: return NumberText(readstat_int16_value(value));
    case READSTAT_TYPE_INT32: return NumberText(readstat_int32_value(value));
    case READSTAT_TYPE_FLOAT: return NumberText(static_cast<double>(readstat_float_value(value)));
    case READSTAT_TYPE_DOUBLE: return NumberText(readstat_double_value(value));
  }
  return "";
}

int OnVariable(int index, readstat_variable_t* variable, const char* val_labels, void* ctx) {
  auto& c = *static_cast<Context*>(ctx);
  const std::size_t i = static_cast<std::size_t>(index);
  // The three vectors grow together and are filled by index, not appended to, so a column keeps
  // its number whatever is skipped.
  if (c.names.size() <= i) {
    c.names.resize(i + 1);
    c.label_sets.resize(i + 1);
    c.dates.resize(i + 1, DataSetDate::None);
  }
  c.names[i] = readstat_variable_get_name(variable);
  c.label_sets[i] = val_labels ? val_labels : "";
  const char* format = readstat_variable_get_format(variable);
  // String columns stay None, so OnValue never asks a string value for a double.
  if (format && readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_NUMERIC)
    c.dates[i] = DataSetDateOf(c.family, format);
  return c.sink->Wants(c.names[i]) ? READSTAT_HANDLER_OK : READSTAT_HANDLER_SKIP_VARIABLE;
}

int OnValue(int obs_index, readstat_variable_t* variable, readstat_value_t value, void* ctx) {
  auto& c = *static_cast<Context*>(ctx);
  c.Start();
  // A new observation number is the only sign that the previous row is complete, which is why the
  // last row needs a Flush after the parse.
  if (obs_index != c.current_row) {
    c.Flush();
    c.current_row = obs_index;
  }
  const std::size_t i = static_cast<std::size_t>(readstat_variable_get_index(variable));
  if (i >= c.cells.size()) return READSTAT_HANDLER_OK;
  // Missing values are sorted out before the date conversion, which would otherwise be given a
  // number that is none. Passing the variable lets ReadStat apply the missing values defined for
  // that column.
  if (readstat_value_is_missing(value, variable)) {
    c.cells[i].clear();
  } else if (i < c.dates.size() && c.dates[i] != DataSetDate::None) {
    // A date the calendar cannot hold keeps its number, which no date reads.
    // ReadStat gives every numeric type's value as a double.
    c.cells[i] = DataSetDateText(c.dates[i], readstat_double_value(value)).value_or(ValueText(value));
  } else {
    c.cells[i] = ValueText(value);
  }
  return READSTAT_HANDLER_OK;
}

int OnValueLabel(const char* val_labels, readstat_value_t value, const char* label, void* ctx) {
  auto& c = *static_cast<Context*>(ctx);
  // OnValue makes tagged missing values empty cells, so their labels could match no cell.
  if (readstat_value_is_tagged_missing(value)) return READSTAT_HANDLER_OK;
  c.labels.emplace(val_labels, std::make_pair(ValueText(value), std::string(label ? label : "")));
  return READSTAT_HANDLER_OK;
}

// ReadStat's own file layer reads a row at a time straight from the file;
// a buffered stream spares a system call per row.
struct BufferedFile {
  std::FILE* file = nullptr;
  std::vector<char> buffer = std::vector<char>(1 << 20);
};

int IoOpen(const char* path, void* io) {
  auto& b = *static_cast<BufferedFile*>(io);
  b.file = std::fopen(path, "rb");
  if (!b.file) return -1;
  // The buffer must be set before the first read, and it has to outlive the stream, so both sit in
  // BufferedFile.
  std::setvbuf(b.file, b.buffer.data(), _IOFBF, b.buffer.size());
  return 0;
}
// Copes with a stream that was never opened; clearing the pointer keeps a second call from closing
// it twice.
int IoClose(void* io) {
  auto& b = *static_cast<BufferedFile*>(io);
  const int r = b.file ? std::fclose(b.file) : 0;
  b.file = nullptr;
  return r;
}
readstat_off_t IoSeek(readstat_off_t offset, readstat_io_flags_t whence, void* io) {
  auto& b = *static_cast<BufferedFile*>(io);
  const int from = whence == READSTAT_SEEK_SET ? SEEK_SET : whence == READSTAT_SEEK_CUR ? SEEK_CUR : SEEK_END;
  if (fseeko(b.file, offset, from) != 0) return -1;
  // ReadStat expects the new position, as from lseek, not fseeko's zero for success.
  return ftello(b.file);
}
ssize_t IoRead(void* buf, size_t nbyte, void* io) {
  auto& b = *static_cast<BufferedFile*>(io);
  const size_t got = std::fread(buf, 1, nbyte, b.file);
  // fread returns 0 both at the end and on an error; only the error becomes -1. A short count is
  // passed on as it is.
  return got == 0 && std::ferror(b.file) ? -1 : static_cast<ssize_t>(got);
}
readstat_error_t IoUpdate(long, readstat_progress_handler, void*, void*) { return READSTAT_OK; }

struct ParserFree {
  void operator()(readstat_parser_t* p) const { readstat_parser_free(p); }
};

}  // namespace

ReadStatus ReadDataSet(const std::string& path, DataSetKind kind, RowSink& sink) {
  // A file that opens and reads is the system's part done: whatever ReadStat
  // then fails on (a short read past the end included) is the file's.
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
  } else {
    return ReadStatus::Fail(path + ": " + std::strerror(errno));
  }
  Context c;
  c.sink = &sink;
  c.family = kind == DataSetKind::Stata  ? DataSetFamily::Stata
             : kind == DataSetKind::Spss ? DataSetFamily::Spss
                                         : DataSetFamily::Sas;
  std::unique_ptr<readstat_parser_t, ParserFree> parser(readstat_parser_init());
  readstat_set_variable_handler(parser.get(), OnVariable);
  readstat_set_value_handler(parser.get(), OnValue);
  readstat_set_value_label_handler(parser.get(), OnValueLabel);
  BufferedFile io;
  readstat_set_open_handler(parser.get(), IoOpen);
  readstat_set_close_handler(parser.get(), IoClose);
  readstat_set_seek_handler(parser.get(), IoSeek);
  readstat_set_read_handler(parser.get(), IoRead);
  readstat_set_update_handler(parser.get(), IoUpdate);
  readstat_set_io_ctx(parser.get(), &io);
  readstat_error_t error = READSTAT_OK;
  switch (kind) {
    case DataSetKind::Stata: error = readstat_parse_dta(parser.get(), path.c_str(), &c); break;
    case DataSetKind::Spss: error = readstat_parse_sav(parser.get(), path.c_str(), &c); break;
    case DataSetKind::SasData: error = readstat_parse_sas7bdat(parser.get(), path.c_str(), &c); break;
    case DataSetKind::SasTransport: error = readstat_parse_xport(parser.get(), path.c_str(), &c); break;
  }
  // Indexed by DataSetKind, so the order must follow that enum.
  static const char* const kKinds[] = {"Stata", "SPSS", "SAS", "SAS transport"};
  // Running out of memory is the system's fault, not the file's, hence Fail where other errors
  // refuse the data.
  if (error == READSTAT_ERROR_MALLOC) return ReadStatus::Fail(path + ": " + readstat_error_message(error));
  if (error != READSTAT_OK)
    return ReadStatus::Refuse(path + ": not a readable " + kKinds[static_cast<int>(kind)] + " file (" +
                              readstat_error_message(error) + ")");
  if (c.names.empty()) return ReadStatus::Refuse(path + ": the data set has no columns");
  // For a data set with columns but no rows this is what sends the names; otherwise only the Flush
  // has work to do, the last row.
  c.Start();
  c.Flush();
  for (std::size_t k = 0; k < c.names.size(); ++k) {
    if (c.label_sets[k].empty()) continue;
    // Columns may share a label set, and each gets the labels under its own number: two columns
    // using one set of two values make four calls.
    const auto [from, to] = c.labels.equal_range(c.label_sets[k]);
    for (auto it = from; it != to; ++it) sink.ValueLabel(static_cast<int>(k), it->second.first, it->second.second);
  }
  return {};
}
