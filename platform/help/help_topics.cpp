/*
 * Parses the help source into topics with their shown lines and cross-references, and looks topics
 * up by name or context number. Parse works in two phases, because a reference may point to a
 * topic further down: the line loop collects topics and pending references, then the targets are
 * resolved and references without one are removed. Topics are known by their index in topics_,
 * which both maps and the references store. Faults in the source are added to `problems`, which
 * must not be null, and parsing goes on after them.
 */
#include "platform/help/help_topics.h"

#include <cctype>
#include <charconv>
#include "platform/os/bounded_read.h"
#include "platform/utf8.h"

namespace {

// A cross-reference as written, before its target is known.
struct PendingRef {
  // Indexes, not pointers: topics_ and the refs vectors still grow while references are being
  // collected, which may move their elements.
  std::size_t topic;
  std::size_t ref;
  std::string target;
  std::size_t fileLine;
};

// The words are views into `s`, so its text must outlive them. Runs of separators give no empty
// words: " intro 1, 2" yields "intro", "1" and "2".
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < s.size()) {
    pos = s.find_first_not_of(" \t,", pos);
    if (pos == std::string_view::npos) break;
    std::size_t end = s.find_first_of(" \t,", pos);
    if (end == std::string_view::npos) end = s.size();
    words.push_back(s.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

bool IsName(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
  return true;
}

// The whole word must be the number: "12x" stops early, "-3" fails the sign test and an overflow
// sets `ec`. *value may be written even when the result is false.
bool ToNumber(std::string_view word, int* value) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *value);
  return ec == std::errc() && end == word.data() + word.size() && *value >= 0;
}

std::string Where(std::size_t line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

namespace {

// The shown text of one line and its cross-references, in one pass: for
// every '{' the matching '}' and the last ':' before it come from tables
// made once per line, so a line of many unmatched braces takes linear time.
void ParseLine(std::string_view line, std::size_t lineIndex, std::size_t fileLine, std::size_t topicIndex,
               HelpTopic& topic, std::vector<PendingRef>& pending, std::vector<std::string>* problems) {
  const std::size_t n = line.size();
  // The extra last entry is the "none" mark that the backward pass starts from. In "a{b:c}"
  // nextClose[1] is 5 and lastColon[5] is 3, giving label "b" and target "c".
  std::vector<std::size_t> nextClose(n + 1, std::string_view::npos);
  for (std::size_t i = n; i-- > 0;) nextClose[i] = line[i] == '}' ? i : nextClose[i + 1];
  std::vector<std::size_t> lastColon(n + 1, std::string_view::npos);  // last ':' at or before i
  for (std::size_t i = 0; i < n; ++i) lastColon[i] = line[i] == ':' ? i : (i ? lastColon[i - 1] : std::string_view::npos);

  std::string shown;
  std::size_t shownChars = 0;
  auto append = [&](std::string_view piece) {
    shown += piece;
    // Counts the bytes that are not UTF-8 continuation bytes, so columns are in characters rather
    // than bytes.
    for (char c : piece) shownChars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  };
  bool reported = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = line[i];
    // A doubled brace shows as one and starts no reference. This test must come before the
    // reference test, or "{{" would be taken as an opening.
    if ((c == '{' || c == '}') && i + 1 < n && line[i + 1] == c) {
      append(line.substr(i, 1));
      ++i;
      continue;
    }
    if (c != '{') {
      append(line.substr(i, 1));
      continue;
    }
    const std::size_t close = nextClose[i];
    // The last colon divides the two parts, so "{10:30:time}" shows "10:30" and leads to "time".
    // It may also lie before the brace, as in "a:{b}", which the `colon <= i + 1` test catches.
    const std::size_t colon = close == std::string_view::npos ? close : lastColon[close];
    // An empty shown text is no cross-reference: nothing could be chosen.
    if (close == std::string_view::npos || colon == std::string_view::npos || colon <= i + 1) {
      if (!reported) problems->push_back(Where(fileLine) + "a cross-reference needs {text:target}");
      reported = true;  // once a line: a line of a million braces is one problem
      append(line.substr(i, 1));
      continue;
    }
    std::string_view label = line.substr(i + 1, colon - i - 1);
    HelpCrossRef ref;
    ref.line = lineIndex;
    ref.column = shownChars;
    ref.length = Utf8Length(label);
    append(label);
    // Must come before the push_back into topic.refs: the size at this point is the index the new
    // reference will get. Its topic is filled in when Parse resolves the targets.
    pending.push_back({topicIndex, topic.refs.size(), std::string(line.substr(colon + 1, close - colon - 1)), fileLine});
    topic.refs.push_back(ref);
    i = close;
  }
  topic.lines.push_back(std::move(shown));
}

}  // namespace

bool HelpTopics::Parse(std::string_view text, std::vector<std::string>* problems) {
  // Earlier topics are gone from here on, even if this parse finds none.
  topics_.clear();
  by_name_.clear();
  by_context_.clear();
  std::vector<PendingRef> pending;
  std::unordered_map<int, std::size_t> contextLine;
  std::size_t fileLine = 0;
  bool skipping = false;  // inside a topic whose header is unusable

  // `<=` lets a text ending in a line end reach one more, empty line, which the `last` test below
  // discards instead of adding it to the topic.
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    bool last = end == text.size();
    pos = end + 1;
    ++fileLine;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (last && line.empty()) break;
    if (!line.empty() && line[0] == '#') continue;

    if (line.substr(0, 7) == ".topic " || line == ".topic") {
      std::vector<std::string_view> words = Words(line.substr(6));
      // Until the next header, the lines of an unusable topic are dropped without further
      // messages, so they don't end up in the topic before it.
      skipping = words.empty() || !IsName(words[0]) || by_name_.count(std::string(words[0])) != 0;
      if (skipping) {
        problems->push_back(Where(fileLine) + (words.empty() ? "a topic needs a name"
                                               : IsName(words[0]) ? "topic name used twice"
                                                                  : "bad topic name"));
        continue;
      }
      HelpTopic topic;
      topic.name = std::string(words[0]);
      for (std::size_t i = 1; i < words.size(); ++i) {
        int context;
        // A bad or repeated number costs only that number; the topic keeps its name and its other
        // contexts.
        if (!ToNumber(words[i], &context)) {
          problems->push_back(Where(fileLine) + "bad help context \"" + std::string(words[i]) + "\"");
        } else if (contextLine.count(context)) {
          problems->push_back(Where(fileLine) + "help context " + std::to_string(context) +
                              " already belongs to the topic of line " +
                              std::to_string(contextLine[context]));
        } else {
          contextLine[context] = fileLine;
          by_context_[context] = topics_.size();
          topic.contexts.push_back(context);
        }
      }
      // The index is the size before the push_back, and the name must be read before the topic is
      // moved away.
      by_name_[topic.name] = topics_.size();
      topics_.push_back(std::move(topic));
      continue;
    }
    if (topics_.empty() || skipping) {
      if (!line.empty() && !skipping)
        problems->push_back(Where(fileLine) + "text before the first .topic line");
      continue;
    }
    HelpTopic& topic = topics_.back();
    ParseLine(line, topic.lines.size(), fileLine, topics_.size() - 1, topic, pending, problems);
  }

  // Blank lines at the end of a topic are mostly spacing before the next header. No reference is
  // lost, as its label is never empty and neither is its line.
  for (HelpTopic& topic : topics_)
    while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();

  // Resolve targets now that every topic is known; unknown ones become text.
  std::vector<std::vector<bool>> dropped(topics_.size());
  for (const PendingRef& p : pending) {
    int context;
    std::size_t target = TopicNamed(p.target);
    // Names win over numbers: a topic named "12" is chosen before the one that owns context 12.
    if (target == Count() && ToNumber(p.target, &context)) {
      auto it = by_context_.find(context);
      if (it != by_context_.end()) target = it->second;
    }
    if (target == Count()) {
      problems->push_back(Where(p.fileLine) + "no topic \"" + p.target + "\"");
      auto& marks = dropped[p.topic];
      // Sized only for topics that lose a reference; an empty entry later means there is nothing
      // to remove.
      marks.resize(topics_[p.topic].refs.size());
      marks[p.ref] = true;
    } else {
      topics_[p.topic].refs[p.ref].topic = target;
    }
  }
  for (std::size_t t = 0; t < topics_.size(); ++t) {
    if (dropped[t].empty()) continue;
    auto& refs = topics_[t].refs;
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the order. This has to wait until all pending references
    // are handled, because their `ref` indexes would shift.
    for (std::size_t r = 0; r < refs.size(); ++r)
      if (!dropped[t][r]) refs[kept++] = refs[r];
    refs.resize(kept);
  }
  if (topics_.empty()) problems->push_back("no topic in the help text");
  // Problems alone do not make the parse fail; one usable topic is enough.
  return !topics_.empty();
}

bool HelpTopics::Load(const std::string& path, std::vector<std::string>* problems) {
  std::string text;
  const ReadStatus status = ReadRegularFile(path, kMaxHelpBytes, text);
  if (status != ReadStatus::Ok) {
    problems->push_back("cannot read " + path + ": " + ReadStatusText(status));
    // Parse has not run, so topics loaded earlier remain.
    return false;
  }
  return Parse(text, problems);
}

std::size_t HelpTopics::TopicForContext(int context) const {
  auto it = by_context_.find(context);
  // An unknown context gives the first topic, unlike TopicNamed, which returns the number of
  // topics for an unknown name.
  return it == by_context_.end() ? 0 : it->second;
}

std::size_t HelpTopics::TopicNamed(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? topics_.size() : it->second;
}

std::string HelpPrintText(const HelpTopic& topic) {
  std::string out;
  for (const std::string& line : topic.lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      // "ÿ" is the end mark of reports (character 255).
      if (line.compare(i, 2, "\xC3\xBF") == 0) {
        out += ' ';
        // Skips the second byte of the mark, so one shown character becomes one space and the
        // columns stay aligned.
        ++i;
      } else {
        out += line[i] == '~' ? ' ' : line[i];
      }
    }
    out += "\r\n";
  }
  return out;
}
