/*
 * Reads one sheet of an Excel workbook, a zip of XML parts, and hands it row by row to a RowSink.
 * ReadXlsx takes the parts in the order they depend on each other: the workbook for the sheet's
 * relation id and date system, the relations for its path, shared strings and styles, which cells
 * refer to by index, and last the sheet. Each part is streamed through expat with its own
 * handlers, which keep their state in ReadXlsx's local variables. Rows reach the sink before a
 * later error is known, so only the returned status tells whether the read succeeded.
 */
#include "linelist/xlsx_reader.h"

#include <expat.h>
#include <zip.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "linelist/cell_text.h"
#include "linelist/data_set_date.h"

namespace {

struct ZipClose {
  // zip_discard frees the archive without writing anything back and cannot fail, unlike zip_close.
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct ParserFree {
  void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};

// An element's name without its namespace prefix ("x:row" is "row").
std::string_view Local(const XML_Char* name) {
  std::string_view n(name);
  const auto colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// `attrs` alternates names and values and ends with a null. Prefixes are dropped, so "id" finds
// r:id, but case counts. The result points into expat's memory and holds only while the handler
// runs.
const XML_Char* Attribute(const XML_Char** attrs, std::string_view wanted) {
  for (int i = 0; attrs[i]; i += 2)
    if (Local(attrs[i]) == wanted) return attrs[i + 1];
  return nullptr;
}

// Handlers of one XML part; text is gathered between start and end.
struct XmlPart {
  std::function<void(std::string_view, const XML_Char**)> start;
  std::function<void(std::string_view)> end;
  std::string text;
  bool keep_text = false;
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attrs) {
  auto& part = *static_cast<XmlPart*>(data);
  if (part.start) part.start(Local(name), attrs);
}
void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto& part = *static_cast<XmlPart*>(data);
  if (part.end) part.end(Local(name));
}
// Expat may deliver one text in several pieces, so they are appended; emptying `text` is left to
// the start handlers.
void XMLCALL OnText(void* data, const XML_Char* s, int len) {
  auto& part = *static_cast<XmlPart*>(data);
  if (part.keep_text) part.text.append(s, static_cast<std::size_t>(len));
}

class Workbook {
 public:
  explicit Workbook(const std::string& path) : path_(path) {}

  ReadStatus Open() {
    int error = 0;
    zip_.reset(zip_open(path_.c_str(), ZIP_RDONLY, &error));
    if (zip_) return {};
    // These errors say nothing about the content, so they are a Fail; the others, such as a file
    // that is no zip, are a Refuse.
    if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_MEMORY)
      return ReadStatus::Fail(path_ + ": cannot be read");
    return ReadStatus::Refuse(path_ + ": not an Excel workbook (.xlsx)");
  }

  bool Has(const std::string& entry) { return zip_name_locate(zip_.get(), entry.c_str(), 0) >= 0; }

  // Streams `entry` through `part`; the message says why it failed.
  ReadStatus Parse(const std::string& entry, XmlPart& part) {
    std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen(zip_.get(), entry.c_str(), 0));
    if (!file) return ReadStatus::Refuse(path_ + ": the workbook has no " + entry);
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate("UTF-8"));
    XML_SetUserData(parser.get(), &part);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    std::vector<char> buffer(1 << 16);
    for (;;) {
      const zip_int64_t got = zip_fread(file.get(), buffer.data(), buffer.size());
      if (got < 0) return ReadStatus::Refuse(path_ + ": " + entry + " cannot be unpacked");
      // A read of 0 bytes is still passed on, with the final flag set, because only then does
      // expat report a part that ends with elements still open. The successful return therefore
      // has to come after this call.
      if (XML_Parse(parser.get(), buffer.data(), static_cast<int>(got), got == 0) == XML_STATUS_ERROR)
        return ReadStatus::Refuse(path_ + ": " + entry + ", line " +
                                  std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                                  XML_ErrorString(XML_GetErrorCode(parser.get())));
      if (got == 0) return {};
    }
  }

 private:
  std::string path_;
  std::unique_ptr<zip_t, ZipClose> zip_;
};

// Excel's widest sheet: columns A to XFD.
constexpr int kMaxColumns = 16384;

// "C12" -> column 2 (from 0); -1 when the reference has no letters or lies
// past the last column.
int ColumnOf(const char* ref) {
  // Letters are digits from 1 to 26 in base 26: "AA" gives 1 * 26 + 1 = 27, so column 26, and
  // "XFD" gives 16384, so column 16383. Testing the limit inside the loop keeps a long run of
  // letters from overflowing the int.
  int col = 0;
  bool any = false;
  for (; *ref >= 'A' && *ref <= 'Z'; ++ref) {
    col = col * 26 + (*ref - 'A' + 1);
    any = true;
    if (col > kMaxColumns) return -1;
  }
  return any ? col - 1 : -1;
}

}  // namespace

ReadStatus ReadXlsx(const std::string& path, const std::string& sheet, RowSink& sink) {
  Workbook book(path);
  if (ReadStatus s = book.Open(); !s.ok()) return s;

  // The sheet's relation id, then its part.
  std::vector<std::pair<std::string, std::string>> sheets;  // name, relation id
  XmlPart workbook;
  bool date1904 = false;
  workbook.start = [&](std::string_view name, const XML_Char** attrs) {
    if (name == "workbookPr") {
      const XML_Char* d = Attribute(attrs, "date1904");
      date1904 = d && (std::string_view(d) == "1" || std::string_view(d) == "true");
    }
    if (name != "sheet") return;
    const XML_Char* n = Attribute(attrs, "name");
    const XML_Char* id = Attribute(attrs, "id");
    if (n && id) sheets.emplace_back(n, id);
  };
  if (ReadStatus s = book.Parse("xl/workbook.xml", workbook); !s.ok()) return s;
  if (sheets.empty()) return ReadStatus::Refuse(path + ": the workbook has no sheet");
  std::string relation;
  if (sheet.empty()) {
    relation = sheets.front().second;
  } else {
    std::string names;
    // The loop runs to the end even after a match, as `names` collects every sheet for the
    // message.
    for (const auto& [n, id] : sheets) {
      if (n == sheet) relation = id;
      names += (names.empty() ? "" : ", ") + n;
    }
    if (relation.empty())
      return ReadStatus::Refuse(path + ": no sheet is called \"" + sheet + "\" (it has " + names + ")");
  }
  std::string target;
  XmlPart rels;
  rels.start = [&](std::string_view name, const XML_Char** attrs) {
    if (name != "Relationship") return;
    const XML_Char* id = Attribute(attrs, "Id");
    const XML_Char* t = Attribute(attrs, "Target");
    if (id && t && relation == id) target = t;
  };
  if (ReadStatus s = book.Parse("xl/_rels/workbook.xml.rels", rels); !s.ok()) return s;
  if (target.empty()) return ReadStatus::Refuse(path + ": the workbook does not say where its sheet is");
  // Zip entries have no leading slash, and other targets are relative to xl/:
  // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both become
  // "xl/worksheets/sheet1.xml".
  target = target.starts_with("/") ? target.substr(1) : "xl/" + target;

  std::vector<std::string> shared;
  if (book.Has("xl/sharedStrings.xml")) {
    XmlPart strings;
    // Phonetic guides (rPh) hold t elements of their own, which are not part of the cell's text.
    int depth_in_phonetic = 0;
    strings.start = [&](std::string_view name, const XML_Char**) {
      if (name == "si")
        strings.text.clear();
      else if (name == "rPh")
        ++depth_in_phonetic;
      else if (name == "t")
        strings.keep_text = depth_in_phonetic == 0;
    };
    // Text is cleared per si and not per t, so the runs of a formatted string join into one. An
    // empty si is pushed as well, since cells refer to strings by position.
    strings.end = [&](std::string_view name) {
      if (name == "t")
        strings.keep_text = false;
      else if (name == "rPh")
        --depth_in_phonetic;
      else if (name == "si")
        shared.push_back(strings.text);
    };
    if (ReadStatus s = book.Parse("xl/sharedStrings.xml", strings); !s.ok()) return s;
  }

  // The cell styles, for the numbers shown as dates: each style's number
  // format, by the style's place among cellXfs.
  std::vector<DataSetDate> style_dates;
  if (book.Has("xl/styles.xml")) {
    std::map<int, std::string> codes;
    std::vector<int> style_formats;
    // xf elements also occur in cellStyleXfs, but a cell's s attribute counts only those in
    // cellXfs.
    bool in_cell_styles = false;
    XmlPart styles;
    styles.start = [&](std::string_view name, const XML_Char** attrs) {
      if (name == "numFmt") {
        const XML_Char* id = Attribute(attrs, "numFmtId");
        const XML_Char* code = Attribute(attrs, "formatCode");
        if (id && code) codes[std::atoi(id)] = code;
      } else if (name == "cellXfs") {
        in_cell_styles = true;
      } else if (name == "xf" && in_cell_styles) {
        const XML_Char* id = Attribute(attrs, "numFmtId");
        style_formats.push_back(id ? std::atoi(id) : 0);
      }
    };
    styles.end = [&](std::string_view name) {
      if (name == "cellXfs") in_cell_styles = false;
    };
    if (ReadStatus s = book.Parse("xl/styles.xml", styles); !s.ok()) return s;
    // Resolved once the whole part is read, so every numFmt is known. Excel's built-in formats
    // usually have no numFmt entry and are passed by id with an empty code.
    for (const int id : style_formats) {
      const auto code = codes.find(id);
      style_dates.push_back(ExcelDateOf(id, code == codes.end() ? std::string_view() : code->second, date1904));
    }
  }

  // The rows: the first one names the columns.
  std::vector<std::string> names;
  std::vector<std::string> row;
  std::vector<std::string_view> views;
  bool header_done = false;
  std::int64_t row_number = 0;
  int col = -1;
  std::string type;
  DataSetDate cell_date = DataSetDate::None;  // what the cell's style makes of its number
  bool in_value = false;
  ReadStatus bad;
  XmlPart data;
  auto finish_row = [&] {
    if (!header_done) {
      names = row;
      // Only trailing blank names are dropped; one in the middle stays, so that a name's index
      // remains its sheet column.
      for (std::string& n : names) n = std::string(Trimmed(n));
      while (!names.empty() && names.back().empty()) names.pop_back();
      sink.Columns(names);
      header_done = true;
      views.assign(names.size(), std::string_view());
      return;
    }
    // A row with nothing under the named columns is skipped. The views point into `row`, which the
    // next row clears, so they hold only during the call to the sink.
    bool any = false;
    for (std::size_t k = 0; k < names.size(); ++k) {
      views[k] = k < row.size() ? std::string_view(row[k]) : std::string_view();
      any |= !views[k].empty();
    }
    if (any) sink.Row(views, row_number);
  };
  data.start = [&](std::string_view name, const XML_Char** attrs) {
    if (name == "row") {
      row.clear();
      const XML_Char* r = Attribute(attrs, "r");
      // The r attribute is optional on rows and cells; without it each follows the one before. A
      // row without r after row 7 is 8, and a first cell without r gets column 0 from the -1
      // below.
      row_number = r ? std::atoll(r) : row_number + 1;
      col = -1;
    } else if (name == "c") {
      const XML_Char* r = Attribute(attrs, "r");
      col = r ? ColumnOf(r) : col + 1;
      const XML_Char* t = Attribute(attrs, "t");
      type = t ? t : "n";
      const XML_Char* style = Attribute(attrs, "s");
      // A cell without a style uses style 0. The range test also covers a workbook without styles,
      // where `style_dates` is empty.
      const long k = style ? std::atol(style) : 0;
      cell_date = k >= 0 && static_cast<std::size_t>(k) < style_dates.size() ? style_dates[static_cast<std::size_t>(k)]
                                                                              : DataSetDate::None;
    } else if (name == "v" || (name == "t" && type == "inlineStr")) {
      data.text.clear();
      data.keep_text = true;
      in_value = true;
    }
  };
  data.end = [&](std::string_view name) {
    if (name == "row") {
      finish_row();
    } else if (in_value && (name == "v" || name == "t")) {
      data.keep_text = false;
      in_value = false;
      // Cells beyond the named columns are dropped before their value is looked at. While the
      // header is being read there is no such limit, as it sets the width.
      if (col < 0 || (header_done && static_cast<std::size_t>(col) >= names.size())) return;
      std::string value = data.text;
      if (type == "s") {
        double index = -1;
        if (!ParseNumber(value, index) || index < 0 || index >= static_cast<double>(shared.size())) {
          // A handler cannot return an error through Parse, so the first one is kept in `bad` and
          // returned once the sheet has been read.
          if (bad.ok())
            bad = ReadStatus::Refuse(path + ": row " + std::to_string(row_number) +
                                     ": a shared string that is not there");
          return;
        }
        value = shared[static_cast<std::size_t>(index)];
      } else if (type == "b") {
        value = value == "1" ? "1" : "0";
      } else if (type == "n") {
        double x = 0;
        // A number whose style makes it a date becomes the date's text, any other goes through
        // NumberText, and text that does not parse stays as it stands.
        if (ParseNumber(value, x)) value = DataSetDateText(cell_date, x).value_or(NumberText(x));
      } else if (type == "e") {
        // An error value such as #N/A counts as an empty cell.
        value.clear();
      }
      // Sheets leave out empty cells, so the gap is filled here: with only A and D present, D
      // (column 3) grows the row from 1 to 4 and leaves B and C empty.
      if (row.size() <= static_cast<std::size_t>(col)) row.resize(static_cast<std::size_t>(col) + 1);
      row[static_cast<std::size_t>(col)] = std::move(value);
    }
  };
  if (ReadStatus s = book.Parse(target, data); !s.ok()) return s;
  if (!bad.ok()) return bad;
  if (!header_done) return ReadStatus::Refuse(path + ": the sheet is empty; its first row must name the columns");
  return {};
}
