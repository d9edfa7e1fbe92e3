#include "platform/help/help_topics.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/utf8.h"

namespace {

// A cross-reference as written, before its target is known.
struct PendingRef {
  std::size_t topic;
  std::size_t ref;
  std::string target;
  std::size_t fileLine;
};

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

bool ToNumber(std::string_view word, int* value) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *value);
  return ec == std::errc() && end == word.data() + word.size() && *value >= 0;
}

std::string Where(std::size_t line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

bool HelpTopics::Parse(std::string_view text, std::vector<std::string>* problems) {
  topics_.clear();
  std::vector<PendingRef> pending;
  std::map<int, std::size_t> contextLine;
  std::size_t fileLine = 0;
  bool skipping = false;  // inside a topic whose header is unusable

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
      skipping = words.empty() || !IsName(words[0]) || TopicNamed(words[0]) != Count();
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
        if (!ToNumber(words[i], &context)) {
          problems->push_back(Where(fileLine) + "bad help context \"" + std::string(words[i]) + "\"");
        } else if (contextLine.count(context)) {
          problems->push_back(Where(fileLine) + "help context " + std::to_string(context) +
                              " already belongs to the topic of line " +
                              std::to_string(contextLine[context]));
        } else {
          contextLine[context] = fileLine;
          topic.contexts.push_back(context);
        }
      }
      topics_.push_back(std::move(topic));
      continue;
    }
    if (topics_.empty() || skipping) {
      if (!line.empty() && !skipping)
        problems->push_back(Where(fileLine) + "text before the first .topic line");
      continue;
    }

    HelpTopic& topic = topics_.back();
    std::string shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if ((c == '{' || c == '}') && i + 1 < line.size() && line[i + 1] == c) {
        shown += c;
        ++i;
        continue;
      }
      if (c != '{') {
        shown += c;
        continue;
      }
      std::size_t close = line.find('}', i);
      std::size_t colon = line.rfind(':', close);
      // An empty shown text is no cross-reference: nothing could be chosen.
      if (close == std::string_view::npos || colon == std::string_view::npos || colon <= i + 1) {
        problems->push_back(Where(fileLine) + "a cross-reference needs {text:target}");
        shown += c;
        continue;
      }
      std::string_view label = line.substr(i + 1, colon - i - 1);
      HelpCrossRef ref;
      ref.line = topic.lines.size();
      ref.column = Utf8Length(shown);
      ref.length = Utf8Length(label);
      shown += label;
      pending.push_back({topics_.size() - 1, topic.refs.size(),
                         std::string(line.substr(colon + 1, close - colon - 1)), fileLine});
      topic.refs.push_back(ref);
      i = close;
    }
    topic.lines.push_back(std::move(shown));
  }

  for (HelpTopic& topic : topics_)
    while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();

  // Resolve targets now that every topic is known; unknown ones become text.
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
    HelpTopic& topic = topics_[it->topic];
    int context;
    std::size_t target = TopicNamed(it->target);
    if (target == Count() && ToNumber(it->target, &context)) {
      for (std::size_t t = 0; t < Count(); ++t)
        for (int c : topics_[t].contexts)
          if (c == context) target = t;
    }
    if (target == Count()) {
      problems->push_back(Where(it->fileLine) + "no topic \"" + it->target + "\"");
      topic.refs.erase(topic.refs.begin() + static_cast<std::ptrdiff_t>(it->ref));
    } else {
      topic.refs[it->ref].topic = target;
    }
  }
  if (topics_.empty()) problems->push_back("no topic in the help text");
  return !topics_.empty();
}

bool HelpTopics::Load(const std::string& path, std::vector<std::string>* problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems->push_back("cannot read " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), problems);
}

std::size_t HelpTopics::TopicForContext(int context) const {
  for (std::size_t t = 0; t < topics_.size(); ++t)
    for (int c : topics_[t].contexts)
      if (c == context) return t;
  return 0;
}

std::size_t HelpTopics::TopicNamed(std::string_view name) const {
  for (std::size_t t = 0; t < topics_.size(); ++t)
    if (topics_[t].name == name) return t;
  return topics_.size();
}

std::string HelpPrintText(const HelpTopic& topic) {
  std::string out;
  for (const std::string& line : topic.lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      // "ÿ" is the end mark of reports (character 255).
      if (line.compare(i, 2, "\xC3\xBF") == 0) {
        out += ' ';
        ++i;
      } else {
        out += line[i] == '~' ? ' ' : line[i];
      }
    }
    out += "\r\n";
  }
  return out;
}
