// Every window and dialog the menus open (each analysis of the list with
// the row-count dialog before it, the shell's dialogs, the notepad and its
// dialogs, the accessories), drawn on the in-memory screen in English,
// French and Spanish: no label, check box, button, text or title is cut or
// runs over its window's frame, no field hides part of its value, and a
// French or Spanish window shows no text that is English only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "analyses/analysis_list.h"
#include "language_program.h"
#include "platform/commands.h"
#include "platform/editor/editor_window.h"
#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/desktop.h"
#include "platform/views/draw_context.h"
#include "platform/views/frame.h"
#include "platform/views/label.h"
#include "platform/views/menu_bar.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/static_text.h"
#include "platform/views/window.h"
#include "shell/menu_definition.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/mask_field.h"

namespace {

// Commands that leave the program, run a shell, change the screen or the
// language, or act on a window already open: nothing of theirs to draw.
const std::set<std::uint16_t> kNotDrawn = {
    cmResize, cmDosShell, cmCloseAll, cmSaveAndExit, cmMonochromePalette, cmBlackWhitePalette,
    cmColourPalette, cmToggleLines, cmFrench, cmEnglish, cmSpanish};

// Texts (hot-key marks aside) the same in every language that no language
// file holds alone.
const std::set<std::string> kSameInEveryLanguage = {"OK", "Ok", "Sqrt"};

struct Language {
  const char* file;
  const char* name;
};
const Language kLanguages[] = {{"KESTENG.RES", "English"}, {"KESTFRA.RES", "French"}, {"KESTSPA.RES", "Spanish"}};

StringList LoadTable(const std::string& dir, const char* file) {
  StringList list;
  std::string error;
  EXPECT_TRUE(list.Load(dir + "/" + file, &error)) << error;
  return list;
}

// The words (runs of two letters or more, "~" dropped) of a text: ASCII
// and accented Latin letters, not box lines or signs.
std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  std::u32string word;
  auto flush = [&] {
    if (word.size() >= 2) words.insert(Utf8Encode(word));
    word.clear();
  };
  for (char32_t c : Utf8Decode(text)) {
    if (c == U'~') continue;
    const bool letter = (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
    if (letter)
      word += c;
    else
      flush();
  }
  flush();
  return words;
}

int Width(const std::string& text) { return static_cast<int>(Utf8Decode(text).size()); }

// One language's program, and what it drew.
class Program : public LanguageProgram {
 public:
  explicit Program(const char* file) : LanguageProgram(file) {}

  // Runs the commands one after the other, each followed by every modal
  // dialog it shows (a row-count dialog is answered with its first choice,
  // any other is checked and left with Esc), and checks every window they
  // open (`typed` is typed after the first command). Windows opened are
  // closed at the end.
  void Visit(const std::string& what, const std::vector<std::uint16_t>& commands, bool count_dialog,
             const std::vector<std::uint16_t>& typed) {
    std::vector<View*> before = app().GetDesktop()->Children();
    std::set<View*> checked(before.begin(), before.end());
    for (std::size_t i = 0; i < commands.size(); ++i) {
      if (i == 1)
        for (std::uint16_t key : typed)
          key < 0x80 ? term().PushText(std::string(1, static_cast<char>(key))) : term().PushKey(key);
      term().PushEvent(Event::Command(commands[i]));
      FollowDialogs(what, count_dialog, 0, checked);
      app().Run();
    }
    for (View* v : std::vector<View*>(app().GetDesktop()->Children()))
      if (std::find(before.begin(), before.end(), v) == before.end()) app().GetDesktop()->Destroy(v);
  }

  // Where each text was shown ("cohort > window 3 > view 12"), and the
  // problems found.
  std::map<std::string, std::string> shown;
  std::vector<std::string> problems;

 private:
  void FollowDialogs(const std::string& what, bool count_dialog, int depth, std::set<View*>& checked) {
    term().PushCall([this, what, count_dialog, depth, &checked] {
      Group* top = Group::TopModal();
      if (top == nullptr || top == &app()) {
        for (View* v : app().GetDesktop()->Children()) {
          auto* w = dynamic_cast<Window*>(v);
          if (!w || checked.count(w) || !w->GetState(sfVisible)) continue;
          checked.insert(w);
          Check(*w, what + " > window " + std::to_string(checked.size()));
        }
        return;
      }
      const std::string where = what + " > dialog " + std::to_string(depth + 1);
      if (auto* w = dynamic_cast<Window*>(top)) Check(*w, where);
      if (depth >= 3) {
        top->EndModal(cmCancel);
        Nudge();
        return;
      }
      if (count_dialog && depth == 0) {
        top->EndModal(cmOK);
        Nudge();
      } else {
        term().PushKey(kbEsc);
      }
      FollowDialogs(what, count_dialog, depth + 1, checked);
    });
  }

  // A modal loop looks at its end state after an event: one that no view
  // acts on.
  void Nudge() { term().PushEvent(Event::Broadcast(cmCommandSetChanged)); }

  void Problem(const std::string& where, const std::string& what, const std::string& text) {
    problems.push_back(where + ": " + what + " \"" + text + "\"");
  }

  void Check(Window& w, const std::string& where) {
    app().Redraw();
    const Point size = w.Size();
    const std::string title = w.GetTitle(size.x - 12);
    if (!title.empty()) {
      shown[where + " > title"] = title;
      const Point at = w.MakeGlobal({0, 0});
      const std::string top_row = term().TextAt(at.x, at.y, size.x);
      if (Width(title) > size.x - 12 || top_row.find(" " + title + " ") == std::string::npos)
        Problem(where, "title cut", title + "|" + top_row);
    }
    const Rect inside(1, 1, size.x - 1, size.y - 1);
    int n = 0;
    for (View* p : w.Children()) {
      const std::string at = where + " > view " + std::to_string(++n);
      // The frame, its scroll bars, a notepad's menu bar and its line and
      // column indicator sit on the frame.
      if (dynamic_cast<Frame*>(p) || dynamic_cast<ScrollBar*>(p) || dynamic_cast<MenuBar*>(p) ||
          dynamic_cast<EditorIndicator*>(p))
        continue;
      const Rect r = p->GetBounds();
      const std::string text = TextOf(*p);
      if (r.a.x < inside.a.x || r.a.y < inside.a.y || r.b.x > inside.b.x || r.b.y > inside.b.y)
        Problem(where, "over the frame", text.empty() ? at : text);
      if (!text.empty()) shown[at] = text;
      CheckFits(*p, where);
      // A button covers nothing.
      if (!Shows(*p)) continue;
      for (View* q : w.Children()) {
        Rect both = r;
        if (q != p && dynamic_cast<Button*>(q) && !both.Intersect(q->GetBounds()).Empty())
          Problem(where, "under a button", (text.empty() ? at : text) + " / " + TextOf(*q));
      }
    }
  }

  static bool Shows(View& p) {
    return dynamic_cast<Label*>(&p) || dynamic_cast<Button*>(&p) || dynamic_cast<StaticText*>(&p) ||
           dynamic_cast<Cluster*>(&p) || dynamic_cast<TMaskField*>(&p);
  }

  // The text a view shows, one line: items of a cluster joined by "|".
  static std::string TextOf(View& p) {
    if (auto* l = dynamic_cast<Label*>(&p)) return l->text;
    if (auto* b = dynamic_cast<Button*>(&p)) return b->title;
    if (auto* t = dynamic_cast<StaticText*>(&p)) return t->GetText();
    if (auto* c = dynamic_cast<Cluster*>(&p)) {
      std::string all;
      for (int i = 0; i < c->ItemCount(); ++i) all += (i ? "|" : "") + c->ItemText(i);
      return all;
    }
    return {};
  }

  void CheckFits(View& p, const std::string& where) {
    const Point size = p.Size();
    if (auto* l = dynamic_cast<Label*>(&p)) {
      if (HotTextWidth(l->text) > size.x - 1) Problem(where, "label cut", l->text);
    } else if (auto* b = dynamic_cast<Button*>(&p)) {
      if (HotTextWidth(b->title) > size.x - 1) Problem(where, "button cut", b->title);
    } else if (auto* t = dynamic_cast<StaticText*>(&p)) {
      const auto lines = StaticText::Wrap(t->GetText(), size.x, nullptr);
      bool wide = false;
      for (const auto& line : lines) wide = wide || static_cast<int>(line.size()) > size.x;
      if (wide || static_cast<int>(lines.size()) > size.y) Problem(where, "text cut", t->GetText());
    } else if (auto* c = dynamic_cast<Cluster*>(&p)) {
      int column_width = 0;
      for (int i = 0; i < c->ItemCount(); ++i) column_width = std::max(column_width, HotTextWidth(c->ItemText(i)) + 6);
      const int rows = std::max(1, size.y);
      for (int i = 0; i < c->ItemCount(); ++i)
        if ((i / rows) * column_width + 5 + HotTextWidth(c->ItemText(i)) > size.x)
          Problem(where, "check box or radio button cut", c->ItemText(i));
    } else if (auto* f = dynamic_cast<TMaskField*>(&p)) {
      // The whole value stands on the screen, after the field's margin,
      // with the decimal mark of the language.
      std::string value = Utf8Encode(f->Mask().DisplayText(f->Edit().Data));
      if (f->Mask().Kind() == MaskKind::Real) std::replace(value.begin(), value.end(), '.', DecimalMark());
      const Point at = f->MakeGlobal({1, 0});

      if (term().TextAt(at.x, at.y, Width(value)) != value)
        Problem(where, "field shows part of its value", value + "|" + term().TextAt(at.x - 1, at.y, size.x));
    }
  }
};

// What the menus open, each with the commands that open it.
struct Target {
  std::string what;
  std::vector<std::uint16_t> commands;
  bool count_dialog = false;  // an analysis asking its rows first
  std::vector<std::uint16_t> typed = {};  // characters and keys typed after the first command
};

std::vector<Target> Targets() {
  std::vector<Target> targets;
  std::set<std::uint16_t> analyses;
  for (const AnalysisDescriptor& d : AllAnalyses()) {
    targets.push_back({d.name, {d.command}, d.form.count_title_key != 0});
    analyses.insert(d.command);
  }
  Settings settings;
  for (std::uint16_t command : MenuCommands(MenuTree(LanguagePresence{true, true, true}, settings)))
    if (!analyses.count(command) && !kNotDrawn.count(command))
      targets.push_back({"command " + std::to_string(command), {command}});
  // The message boxes of an analysis window: a range message, a data error,
  // the question before a report is thrown away.
  targets.push_back({"range message", {cmBinomial, cmCompute}, false, {kbTab, kbTab, '1', '0', '0'}});
  targets.push_back({"data error", {cmSurveyProportion, cmCompute}, false, {'1', '3', '0', kbTab, '1', '2', '0'}});
  targets.push_back({"discard question", {cmSurveyProportion, cmCompute, cmClose}, false, {'5', kbTab, '5', '0'}});
  targets.push_back({"notepad", {cmNotepad}});
  targets.push_back({"notepad find", {cmNotepad, cmFind}});
  targets.push_back({"notepad replace", {cmNotepad, cmReplace}});
  targets.push_back({"notepad save as", {cmNotepad, cmSaveAs}});
  return targets;
}

}  // namespace

TEST(ScreenFit, EveryWindowAndDialogFitsItsTextsInEachLanguage) {
  const std::string lang_dir = LanguageDir();
  const StringList english = LoadTable(lang_dir, "KESTENG.RES");
  const std::vector<Target> targets = Targets();
  std::map<std::string, std::string> english_shown;
  for (const Language& language : kLanguages) {
    const StringList own = LoadTable(lang_dir, language.file);
    std::set<std::string> own_texts, own_words;
    for (int key : own.Keys()) {
      own_texts.insert(own.Get(key));
      for (const std::string& w : WordsOf(own.Get(key))) own_words.insert(w);
    }
    // Texts the English file has under a key whose text differs here.
    std::set<std::string> english_only;
    for (int key : english.Keys())
      if (own.Has(key) && own.Get(key) != english.Get(key) && !own_texts.count(english.Get(key)))
        english_only.insert(english.Get(key));

    Program program(language.file);
    for (const Target& t : targets) program.Visit(t.what, t.commands, t.count_dialog, t.typed);

    for (const std::string& p : program.problems) ADD_FAILURE() << language.name << ": " << p;
    if (language.file == kLanguages[0].file) {
      english_shown = program.shown;
      continue;
    }
    for (const auto& [where, text] : program.shown) {
      // Names, paths, file patterns (*.csv) and texts without words (box
      // lines, numbers) are the same in every language.
      const std::set<std::string> words = WordsOf(text);
      if (kSameInEveryLanguage.count(StripTilde(text)) || own_texts.count(text) || words.empty() ||
          text.find('/') != std::string::npos || text.find("*.") != std::string::npos)
        continue;
      bool foreign = english_only.count(text) != 0;
      // The English program showed the same text here: it is this
      // language's only when each of its words is.
      const auto same = english_shown.find(where);
      if (!foreign && same != english_shown.end() && same->second == text)
        for (const std::string& w : words) foreign = foreign || !own_words.count(w);
      if (foreign) ADD_FAILURE() << language.name << ": " << where << ": English text \"" << text << "\"";
    }
  }
}
