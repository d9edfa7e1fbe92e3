/*
 * Drives a TextEditor through cursor moves, edits, undo and redo, search and replace, and compares
 * the outcome with marked strings. EditorAt turns such a string into an editor state and Marked
 * turns the state back into a string, so one comparison covers text, cursor and selection
 * together. The tables run a fresh editor per row, while the undo tests start from the text of a
 * fixture and depend on the order of their steps. Positions are byte offsets into UTF-8 text,
 * whereas moves, deletions and columns go by whole characters.
 */
#include "platform/editor/text_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts in these tests mark the cursor with '|' and, when there is a
// selection, its anchor with '^'.
TextEditor EditorAt(const std::string& marked) {
  // A mark's offset is the size of the text collected before it, so the marks themselves do not
  // count: "a^bc|d" gives "abcd" with anchor 1 and cursor 3. Both marks are ASCII and cannot match
  // a byte inside a multi-byte UTF-8 character, but a text under test cannot contain them either.
  std::string text;
  std::size_t cursor = 0, anchor = std::string::npos;
  for (char c : marked) {
    if (c == '|') cursor = text.size();
    else if (c == '^') anchor = text.size();
    else text += c;
  }
  TextEditor editor;
  editor.SetText(text);
  // The anchor goes first and the cursor second; swapped, the selection would run the other way.
  // Without a '^' both are the same offset, which selects nothing.
  editor.Select(anchor == std::string::npos ? cursor : anchor, cursor);
  return editor;
}

// The inverse of EditorAt. SelStart and SelEnd are in text order and do not tell the direction of
// the selection, so the anchor is whichever end the cursor is not at.
std::string Marked(const TextEditor& editor) {
  std::string text = editor.GetText();
  std::size_t cursor = editor.Cursor();
  std::size_t anchor = editor.HasSelection()
                           ? (editor.SelStart() == cursor ? editor.SelEnd() : editor.SelStart())
                           : std::string::npos;
  std::string out;
  // Goes one step past the last byte because a mark may stand at the end of the text, as in "ab|"
  // with its cursor at 2. An anchor of npos equals no index reached here, so no '^' appears
  // without a selection.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == anchor) out += '^';
    if (i == cursor) out += '|';
    if (i < text.size()) out += text[i];
  }
  return out;
}

}  // namespace

TEST(TextEditor, CursorMoves) {
  struct Case {
    const char* before;
    CursorMove move;
    const char* after;
  };
  using M = CursorMove;
  // Word moves stop at line breaks: WordLeft from "y" in "x\ny" ends after "x", not before it.
  // Vertical moves go by column, with a tab stop every 8. From column 8 the line "\tx" is entered
  // just after its tab, from column 10 at its end; column 3 falls inside the tab, so the cursor
  // lands before it. A move with nowhere to go changes nothing.
  static const Case cases[] = {
      {"ab|c", M::CharLeft, "a|bc"},
      {"a─|b", M::CharLeft, "a|─b"},
      {"a|éb", M::CharRight, "aé|b"},
      {"|", M::CharLeft, "|"},
      {"ab|", M::CharRight, "ab|"},
      {"one two|", M::WordLeft, "one |two"},
      {"one |two", M::WordLeft, "|one two"},
      {"one  |", M::WordLeft, "|one  "},
      {"a.b, c|", M::WordLeft, "a.b, |c"},
      {"x\n|y", M::WordLeft, "x|\ny"},
      {"x\n  |y", M::WordLeft, "x\n|  y"},
      {"|one two", M::WordRight, "one |two"},
      {"one| two", M::WordRight, "one |two"},
      {"ab|\ncd", M::WordRight, "ab\n|cd"},
      {"año| año", M::WordRight, "año |año"},
      {"ab|cd\nef", M::LineStart, "|abcd\nef"},
      {"ab|cd\nef", M::LineEnd, "abcd|\nef"},
      {"abcd\nef|gh", M::LineUp, "ab|cd\nefgh"},
      {"ab|cd\nef", M::LineDown, "abcd\nef|"},
      {"a|b", M::LineUp, "a|b"},
      {"\tx\nabcdefgh|ijk", M::LineUp, "\t|x\nabcdefghijk"},
      {"\tx\nabcdefghij|k", M::LineUp, "\tx|\nabcdefghijk"},
      {"abc|\n\tx", M::LineDown, "abc\n|\tx"},
      {"a\nb\nc|\nd", M::PageUp, "a|\nb\nc\nd"},
      {"a\nb|\nc\nd", M::TextEnd, "a\nb\nc\nd|"},
      {"a\nb|\nc\nd", M::TextStart, "|a\nb\nc\nd"},
  };
  for (const Case& c : cases) {
    TextEditor editor = EditorAt(c.before);
    editor.MoveCursor(c.move, false, 2);
    EXPECT_EQ(Marked(editor), c.after) << c.before << " move " << static_cast<int>(c.move);
  }
}

TEST(TextEditor, VerticalMovesKeepTheGoalColumnAcrossShortLines) {
  // The goal column is 6. The line "x" can hold the cursor at column 1 at most, but the second
  // move must aim for 6 again, not for the 1 it was cut to.
  TextEditor editor = EditorAt("abcdef|\nx\nabcdefgh");
  editor.MoveCursor(CursorMove::LineDown, false);
  EXPECT_EQ(Marked(editor), "abcdef\nx|\nabcdefgh");
  editor.MoveCursor(CursorMove::LineDown, false);
  EXPECT_EQ(Marked(editor), "abcdef\nx\nabcdef|gh");
}

TEST(TextEditor, ShiftMovesSelectAndPlainMovesCollapse) {
  // The anchor stays at 4 while the cursor goes to 8 and then 9. The plain CharLeft then lands on
  // the selection's start, 4, instead of one character left of the cursor, 8.
  TextEditor editor = EditorAt("one |two three");
  editor.MoveCursor(CursorMove::WordRight, true);
  editor.MoveCursor(CursorMove::CharRight, true);
  EXPECT_EQ(Marked(editor), "one ^two t|hree");
  EXPECT_EQ(editor.SelectedText(), "two t");
  editor.MoveCursor(CursorMove::CharLeft, false);
  EXPECT_EQ(Marked(editor), "one |two three");
  editor.MoveCursor(CursorMove::LineEnd, true);
  editor.MoveCursor(CursorMove::CharRight, false);
  EXPECT_EQ(Marked(editor), "one two three|");
}

TEST(TextEditor, Editing) {
  struct Case {
    const char* before;
    void (*edit)(TextEditor&);
    const char* after;
  };
  // Overwriting replaces characters, not bytes: "xy" takes the place of "─é", five bytes. It does
  // not eat a line break, so "xyz" typed over "b" replaces that letter and inserts the rest, and a
  // selection is replaced whole without overwriting what follows it. DeleteLine takes the line's
  // break along, if it has one. The true passed to InsertText leaves the new text selected.
  static const Case cases[] = {
      {"ab|", [](TextEditor& e) { e.TypeText("é"); }, "abé|"},
      {"a^bc|d", [](TextEditor& e) { e.TypeText("X"); }, "aX|d"},
      {"a─|b", [](TextEditor& e) { e.DeleteBackward(); }, "a|b"},
      {"a|─b", [](TextEditor& e) { e.DeleteForward(); }, "a|b"},
      {"|", [](TextEditor& e) { e.DeleteBackward(); }, "|"},
      {"ab|", [](TextEditor& e) { e.DeleteForward(); }, "ab|"},
      {"a|b\ncd", [](TextEditor& e) { e.NewLine(); }, "a\n|b\ncd"},
      {"ab|\ncd", [](TextEditor& e) { e.DeleteForward(); }, "ab|cd"},
      {"^ab|c", [](TextEditor& e) { e.DeleteBackward(); }, "|c"},
      {"x\nab|c\ny", [](TextEditor& e) { e.DeleteLine(); }, "x\n|y"},
      {"x\nab|c", [](TextEditor& e) { e.DeleteLine(); }, "x\n|"},
      {"a|bc", [](TextEditor& e) { e.InsertText("XY", true); }, "a^XY|bc"},
      {"a|─éz", [](TextEditor& e) { e.SetOverwrite(true); e.TypeText("xy"); }, "axy|z"},
      {"a|b\ncd", [](TextEditor& e) { e.SetOverwrite(true); e.TypeText("xyz"); }, "axyz|\ncd"},
      {"^ab|cd", [](TextEditor& e) { e.SetOverwrite(true); e.TypeText("x"); }, "x|cd"},
  };
  for (const Case& c : cases) {
    // A new editor per row keeps the overwrite mode set by one row from reaching the next.
    TextEditor editor = EditorAt(c.before);
    c.edit(editor);
    EXPECT_EQ(Marked(editor), c.after) << c.before;
  }
}

TEST(TextEditor, DoubleClickSelectsAWord) {
  struct Case {
    std::size_t pos;
    const char* after;
  };
  // Byte offsets: "ratio" covers 5 to 9, the comma is 10, "año" covers 12 to 15 because ñ takes
  // two bytes, the line break is 16 and "x" is 17. Punctuation is selected by itself, and a word
  // selection does not cross the break.
  static const Case cases[] = {
      {5, "odds ^ratio|, año\nx"},
      {9, "odds ^ratio|, año\nx"},
      {10, "odds ratio^,| año\nx"},
      {13, "odds ratio, ^año|\nx"},
      {16, "odds ratio, ^año|\nx"},  // at the line end: the word before it
      {17, "odds ratio, año\n^x|"},
  };
  for (const Case& c : cases) {
    TextEditor editor = EditorAt("|odds ratio, año\nx");
    editor.SelectWord(c.pos);
    EXPECT_EQ(Marked(editor), c.after) << c.pos;
  }
}

TEST(TextEditor, ColumnsCountCharactersAndExpandTabs) {
  TextEditor editor;
  // The tab is byte 6 at column 3 and reaches to column 8, so "b" is byte 7 and the line break
  // byte 8. A column past the end of the line, such as 99, gives the line's end, 8, and not a
  // place in the next line.
  editor.SetText("a─é\tb\n\tx");
  EXPECT_EQ(editor.Column(1), 1u);   // after "a"
  EXPECT_EQ(editor.Column(4), 2u);   // after "a─"
  EXPECT_EQ(editor.Column(7), 8u);   // after the tab
  EXPECT_EQ(editor.PosAt(0, 8), 7u);
  EXPECT_EQ(editor.PosAt(0, 5), 6u);  // inside the tab: before it
  EXPECT_EQ(editor.PosAt(0, 99), 8u);
  EXPECT_EQ(editor.PosAt(1, 8), 10u);
}

class TextEditorUndo : public ::testing::Test {
 protected:
  // Setting the text is no undo step and leaves the editor unmodified, which the tests rely on
  // when they undo back to this text. It is 10 bytes long, with "alpha" ending at 5.
  void SetUp() override { editor.SetText("alpha beta"); }
  TextEditor editor;
};

TEST_F(TextEditorUndo, ARunOfTypingUndoesAsOne) {
  editor.MoveTo(5, false);
  for (const char* s : {" ", "g", "a", "m"}) editor.TypeText(s);
  // Backspaces after typing begin a step of their own, so the two undos below take back first the
  // deletions and then the four typed characters.
  editor.DeleteBackward();
  editor.DeleteBackward();
  EXPECT_EQ(editor.GetText(), "alpha g beta");
  editor.Undo();  // the two backspaces
  EXPECT_EQ(editor.GetText(), "alpha gam beta");
  editor.Undo();  // the typing
  EXPECT_EQ(Marked(editor), "alpha| beta");
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(editor.CanUndo());
}

TEST_F(TextEditorUndo, RestoresTheSelectionThatWasReplaced) {
  // The letter that replaces the selection and the one typed after it form one step. Undoing it
  // must bring back the anchor at 0 and the cursor at 5 as well as the text.
  editor.Select(0, 5);
  editor.TypeText("A");
  editor.TypeText("B");
  EXPECT_EQ(editor.GetText(), "AB beta");
  editor.Undo();
  EXPECT_EQ(Marked(editor), "^alpha| beta");
}

TEST_F(TextEditorUndo, ModifiedFollowsTheSavedState) {
  editor.MoveTo(10, false);
  editor.TypeText("!");
  editor.MarkSaved();
  // If "?" joined the step of "!", one undo would go from "alpha beta!?" straight to "alpha beta"
  // and skip the saved text.
  editor.TypeText("?");  // must not merge into the saved edit
  EXPECT_TRUE(editor.Modified());
  editor.Undo();
  EXPECT_EQ(editor.GetText(), "alpha beta!");
  EXPECT_FALSE(editor.Modified());
  editor.Undo();  // back past the saved text
  EXPECT_EQ(editor.GetText(), "alpha beta");
  EXPECT_TRUE(editor.Modified());
}

// A report pasted in and taken back by a stray undo comes back whole.
TEST_F(TextEditorUndo, RedoMakesAgainWhatUndoTookBack) {
  editor.MoveTo(10, false);
  editor.InsertText("\nRisk ratio 2.50\n");
  editor.TypeText("ok");
  // Inserted and typed text do not merge, so two undos are needed here and two redos below.
  editor.Undo();
  editor.Undo();
  EXPECT_EQ(editor.GetText(), "alpha beta");
  EXPECT_TRUE(editor.CanRedo());
  editor.Redo();
  EXPECT_EQ(Marked(editor), "alpha beta\nRisk ratio 2.50\n|");
  editor.Redo();
  EXPECT_EQ(Marked(editor), "alpha beta\nRisk ratio 2.50\nok|");
  EXPECT_FALSE(editor.CanRedo());
  editor.Redo();  // nothing more: no change
  EXPECT_EQ(editor.GetText(), "alpha beta\nRisk ratio 2.50\nok");
}

TEST_F(TextEditorUndo, ANewEditEndsRedo) {
  editor.MoveTo(0, false);
  editor.TypeText("x");
  editor.Undo();
  editor.TypeText("y");
  EXPECT_FALSE(editor.CanRedo());
  editor.Redo();
  EXPECT_EQ(editor.GetText(), "yalpha beta");
}

TEST_F(TextEditorUndo, RedoOfAReplaceAllIsOneStep) {
  editor.SetText("cat cat cat");
  ReplaceOptions options;
  options.replaceAll = true;
  editor.Replace("cat", "dog", options);
  editor.Undo();
  EXPECT_EQ(editor.GetText(), "cat cat cat");
  editor.Redo();
  EXPECT_EQ(editor.GetText(), "dog dog dog");
}

// Undo and redo across a save: back at the saved text it is unmodified;
// once an edit is made below the saved point, that text cannot come back.
TEST_F(TextEditorUndo, RedoBackToTheSavedTextIsUnmodified) {
  editor.MoveTo(10, false);
  editor.TypeText("!");
  editor.MarkSaved();
  editor.Undo();
  EXPECT_TRUE(editor.Modified());
  editor.Redo();
  EXPECT_EQ(editor.GetText(), "alpha beta!");
  EXPECT_FALSE(editor.Modified());
  editor.Undo();
  editor.TypeText("?");  // as many edits as the saved text, but not it
  EXPECT_EQ(editor.GetText(), "alpha beta?");
  EXPECT_TRUE(editor.Modified());
}

TEST_F(TextEditorUndo, SwitchedOffForTheClipboard) {
  editor.SetUndoEnabled(false);
  // With undo off the edit still marks the text as modified, but records no step, so the Undo
  // below has nothing to take back.
  editor.InsertText("x");
  EXPECT_FALSE(editor.CanUndo());
  editor.Undo();
  EXPECT_EQ(editor.GetText(), "xalpha beta");
  EXPECT_TRUE(editor.Modified());
}

TEST(TextEditorFind, SelectsTheNextMatchAndWraps) {
  TextEditor editor = EditorAt("one |Two one two");
  // The search starts at the cursor, so a match beginning right there counts, and ignores case by
  // default. A match leaves the cursor at its end, which is why the same search then finds the
  // next one. A failed search keeps the old selection.
  EXPECT_TRUE(editor.Find("two", {}));
  EXPECT_EQ(Marked(editor), "one ^Two| one two");
  EXPECT_TRUE(editor.Find("two", {}));  // search again moves on
  EXPECT_EQ(Marked(editor), "one Two one ^two|");
  EXPECT_TRUE(editor.Find("ONE", {}));  // wraps round to the start
  EXPECT_EQ(Marked(editor), "^one| Two one two");
  EXPECT_TRUE(editor.Find("Two", {true, false}));
  EXPECT_EQ(Marked(editor), "one ^Two| one two");
  EXPECT_FALSE(editor.Find("three", {}));
  EXPECT_EQ(Marked(editor), "one ^Two| one two");
}

TEST(TextEditorReplace, OneMatchAfterTheCursor) {
  TextEditor editor = EditorAt("cat |cat cat");
  ReplaceResult r = editor.Replace("cat", "dog", {});
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.replaced, 1u);
  EXPECT_EQ(Marked(editor), "cat dog| cat");
}

TEST(TextEditorReplace, AllMatchesAsOneUndo) {
  // The cursor stands after both matches, so replacing all must cover the text before it too. The
  // replacement contains "cat" itself and is not searched again, and whole words leave "category"
  // out: hence two.
  TextEditor editor = EditorAt("a cat, a Cat|, a category");
  ReplaceOptions options;
  options.replaceAll = true;
  options.search.wholeWords = true;
  ReplaceResult r = editor.Replace("cat", "cat and dog", options);
  EXPECT_EQ(r.replaced, 2u);
  EXPECT_EQ(editor.GetText(), "a cat and dog, a cat and dog, a category");
  editor.Undo();
  EXPECT_EQ(editor.GetText(), "a cat, a Cat, a category");
}

TEST(TextEditorReplace, NothingToReplaceReportsNotFound) {
  TextEditor editor = EditorAt("|abc");
  ReplaceOptions options;
  for (bool all : {false, true}) {
    options.replaceAll = all;
    ReplaceResult r = editor.Replace("x", "y", options);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(editor.Modified());
  }
}

TEST(TextEditorReplace, PromptAnswersYesNoCancel) {
  // The cursor is at 1, yet the first prompt shows the match at 0, as replacing all begins at the
  // start of the text. Yes gives "yxx x x x", No skips the next x, Yes gives "yxx yx x x", and
  // Cancel keeps what was replaced so far.
  TextEditor editor = EditorAt("x|x x x x");
  ReplaceOptions options;
  options.replaceAll = true;
  options.promptOnReplace = true;
  std::vector<ReplaceAnswer> answers = {ReplaceAnswer::Yes, ReplaceAnswer::No,
                                        ReplaceAnswer::Yes, ReplaceAnswer::Cancel};
  std::vector<std::string> seen;
  std::size_t next = 0;
  ReplaceResult r = editor.Replace("x", "yx", options, [&] {
    seen.push_back(Marked(editor));
    return answers[next++];
  });
  EXPECT_EQ(r.replaced, 2u);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(editor.GetText(), "yxx yx x x");
  // The prompt sees each match selected, and never a replacement's own text.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], "^x|x x x x");
  EXPECT_EQ(seen[1], "yx^x| x x x");
  EXPECT_EQ(seen[2], "yxx ^x| x x");
  // The replacements made before the cancel are one step.
  editor.Undo();
  EXPECT_EQ(editor.GetText(), "xx x x x");
}

TEST(TextEditorReplace, PromptNoLeavesTheTextAlone) {
  TextEditor editor = EditorAt("|ab ab");
  ReplaceOptions options;
  options.promptOnReplace = true;
  ReplaceResult r = editor.Replace("ab", "c", options, [] { return ReplaceAnswer::No; });
  // A refused match still counts as found and stays selected.
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.replaced, 0u);
  EXPECT_EQ(Marked(editor), "^ab| ab");
}

TEST(TextEditor, LargeTextEditsAndSearchesAtBothEnds) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "Line " + std::to_string(i) + " of a long report ─ é\n";
  TextEditor editor;
  editor.SetText(text);
  // The text ends with a line break, so an empty last line follows the 200,000 written ones. It
  // has index 200000 and receives "end".
  EXPECT_EQ(editor.LineCount(), 200001u);
  editor.MoveCursor(CursorMove::TextEnd, false);
  editor.TypeText("end");
  editor.MoveCursor(CursorMove::TextStart, false);
  editor.TypeText("start ");
  EXPECT_EQ(editor.LineText(0), "start Line 0 of a long report ─ é");
  EXPECT_EQ(editor.LineText(200000), "end");
  EXPECT_TRUE(editor.Find("LINE 199999 ", {}));
  EXPECT_EQ(editor.Line(editor.Cursor()), 199999u);
}
