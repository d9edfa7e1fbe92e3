// Any bytes read as a help file: no crash, and every cross-reference kept
// lies inside a line of its topic, in reading order, and leads to a topic
// that exists; every context finds a topic.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/help/help_topics.h"
#include "platform/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HelpTopics help;
  std::vector<std::string> problems;
  bool ok = help.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &problems);
  Check(ok == (help.Count() > 0));
  for (std::size_t t = 0; t < help.Count(); ++t) {
    const HelpTopic& topic = help.Topic(t);
    Check(help.TopicNamed(topic.name) == t);
    for (int context : topic.contexts) Check(help.TopicForContext(context) == t);
    const HelpCrossRef* previous = nullptr;
    for (const HelpCrossRef& ref : topic.refs) {
      Check(ref.line < topic.lines.size());
      Check(ref.column + ref.length <= Utf8Length(topic.lines[ref.line]));
      Check(ref.topic < help.Count());
      if (previous) {
        Check(ref.line > previous->line ||
              (ref.line == previous->line && ref.column >= previous->column + previous->length));
      }
      previous = &ref;
    }
    (void)HelpPrintText(topic);
  }
  return 0;
}
