#pragma once
// The help of one language: topics keyed by help context numbers, read from
// a help file (KESTENG.HLP and its French and Spanish siblings).
//
// Help file format (UTF-8 text, LF or CR LF line ends):
//   # a comment line (anywhere)
//   .topic NAME CONTEXT...
//   The lines of the topic, shown as they are written, up to the next
//   ".topic" line. Trailing empty lines are dropped.
// NAME is a word of letters, digits, '-' and '_' that names the topic in
// cross-references; the CONTEXT numbers are the help contexts of the views
// whose F1 shows it. A cross-reference is written {shown text:target},
// where target is a topic's NAME or one of its CONTEXT numbers; "{{" and
// "}}" stand for literal braces. The first topic is the index, shown for a
// context that has no topic of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct HelpCrossRef {
  std::size_t line = 0;    // line of the topic, from 0
  std::size_t column = 0;  // first character, counted in characters from 0
  std::size_t length = 0;  // characters
  std::size_t topic = 0;   // index of the target topic
};

struct HelpTopic {
  std::string name;
  std::vector<int> contexts;
  std::vector<std::string> lines;   // as shown: cross-reference marks removed
  std::vector<HelpCrossRef> refs;   // in reading order
};

class HelpTopics {
 public:
  // Parses help text. Problems that spoil one place only (an unknown
  // cross-reference target, a repeated context, an unclosed brace) are
  // listed in *problems with their line numbers and the rest is kept: a
  // cross-reference to an unknown target shows as plain text. False when no
  // topic could be read at all.
  bool Parse(std::string_view text, std::vector<std::string>* problems);
  // Reads and parses a help file (a regular file of at most kMaxHelpBytes);
  // false, with the reason in *problems, when it cannot be read or holds no
  // topic. Parsing takes time in proportion to the file's length.
  bool Load(const std::string& path, std::vector<std::string>* problems);
  static constexpr std::size_t kMaxHelpBytes = 32u << 20;

  std::size_t Count() const { return topics_.size(); }
  const HelpTopic& Topic(std::size_t index) const { return topics_[index]; }
  // Index of the topic of `context`, or 0 (the index topic) when none has it.
  std::size_t TopicForContext(int context) const;
  // Index of the topic called `name`, or Count() when none is.
  std::size_t TopicNamed(std::string_view name) const;

 private:
  std::vector<HelpTopic> topics_;
  std::unordered_map<std::string, std::size_t> by_name_;
  std::unordered_map<int, std::size_t> by_context_;
};

// The topic as printed: each line followed by CR LF, with every "~" and
// end-mark character replaced by a space.
std::string HelpPrintText(const HelpTopic& topic);
