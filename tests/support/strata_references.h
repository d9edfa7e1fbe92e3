#pragma once
// Reference values of stratified reports, one set of strata a line, written
// by an R script beside the data file:
//
//   14,21,3,23 26,26,7,37 ; 4.3779904306220088 2.44 ... NA ...
//
// the strata as typed on the command line, then the values in the file's
// column order ("NA" where the reference computes nothing). Lines starting
// with # are comments.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct StrataReference {
  std::string strata;  // as typed: "14,21,3,23 26,26,7,37"
  std::vector<std::vector<long double>> rows;
  std::vector<std::string> values;
};

// `path` from the source tree's root (KESTRAVO_SOURCE_DIR).
inline std::vector<StrataReference> ReadStrataReferences(const std::string& path) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + path);
  std::vector<StrataReference> all;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto bar = line.find(';');
    StrataReference r{line.substr(0, bar), {}, {}};
    std::istringstream strata(r.strata), values(line.substr(bar + 1));
    for (std::string word; strata >> word;) {
      std::vector<long double> row;
      std::istringstream cells(word);
      for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stold(cell));
      r.rows.push_back(row);
    }
    for (std::string w; values >> w;) r.values.push_back(w);
    all.push_back(r);
  }
  return all;
}
