/*
 * Edits a text held in a gap buffer, with a cursor, a selection, undo and search. Positions are
 * byte offsets, which the movement code keeps on the first byte of a UTF-8 character; the
 * selection lies between anchor_ and cursor_. Typing, deleting and replacing all go through
 * Change, which records the edit before touching the buffer. Undo and Redo move records between
 * two stacks and work on the buffer directly, and the depth of the undo stack, compared with
 * savedDepth_, tells whether the text is back at its saved state.
 */
#include "platform/editor/text_editor.h"

#include <cstdint>

namespace {

enum class CharClass { Space, Word, Other, LineEnd };

CharClass ClassOf(char32_t c) {
  if (c == '\n') return CharClass::LineEnd;
  if (c == ' ' || c == '\t') return CharClass::Space;
  return IsWordChar(c) ? CharClass::Word : CharClass::Other;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TextEditor::SetText(std::string text) {
  // The old records hold offsets into the old text, so both stacks are emptied with it; the new
  // text counts as saved at depth 0.
  buffer_.Assign(std::move(text));
  cursor_ = anchor_ = goalColumn_ = 0;
  history_.clear();
  redo_.clear();
  savedDepth_ = 0;
  modified_ = false;
  Touch();
}

// The bytes are copied out one by one because a character may lie on both sides of the buffer's
// gap. At the end of the text the result is 0.
char32_t TextEditor::CharAt(std::size_t pos) const {
  char bytes[4];
  std::size_t n = 0;
  for (; n < 4 && pos + n < buffer_.Size(); ++n) bytes[n] = buffer_.At(pos + n);
  if (n == 0) return 0;
  char32_t c;
  DecodeAt(std::string_view(bytes, n), 0, &c);
  return c;
}

// Clips to the text and steps back to the start of a character. A UTF-8 character has at most
// three continuation bytes, so three steps suffice, and a long run of stray ones in malformed text
// cannot drag the position far away.
std::size_t TextEditor::Snap(std::size_t pos) const {
  pos = std::min(pos, buffer_.Size());
  for (int back = 0; back < 3 && pos > 0 && pos < buffer_.Size() && IsContinuation(buffer_.At(pos));
       ++back)
    --pos;
  return pos;
}

std::size_t TextEditor::CharLeft(std::size_t pos) const {
  if (pos == 0) return 0;
  return Snap(pos - 1);
}

std::size_t TextEditor::CharRight(std::size_t pos) const {
  if (pos >= buffer_.Size()) return buffer_.Size();
  ++pos;
  while (pos < buffer_.Size() && IsContinuation(buffer_.At(pos))) ++pos;
  return pos;
}

std::size_t TextEditor::WordRight(std::size_t pos) const {
  std::size_t size = buffer_.Size();
  if (pos >= size) return size;
  CharClass start = ClassOf(CharAt(pos));
  // A line end is a stop of its own: one step crosses a single '\n', then any indentation of the
  // next line, so an empty line is not jumped over with its neighbours.
  if (start == CharClass::LineEnd) {
    pos = CharRight(pos);
  } else {
    while (pos < size && ClassOf(CharAt(pos)) == start) pos = CharRight(pos);
  }
  while (pos < size && ClassOf(CharAt(pos)) == CharClass::Space) pos = CharRight(pos);
  return pos;
}

// Looks at the character before the position. With "ab", a line end, two spaces and "cd", going
// left from 'c' (5) stops at the line's start (3), then at the end of the line above (2), then at
// 0.
std::size_t TextEditor::WordLeft(std::size_t pos) const {
  auto before = [&](std::size_t p) { return ClassOf(CharAt(CharLeft(p))); };
  std::size_t p = pos;
  while (p > 0 && before(p) == CharClass::Space) p = CharLeft(p);
  if (p == 0) return 0;
  CharClass cls = before(p);
  // At the start of a line the previous word is the end of the line above.
  if (cls == CharClass::LineEnd) return p == pos ? CharLeft(p) : p;
  while (p > 0 && before(p) == cls) p = CharLeft(p);
  return p;
}

// Counts characters from the line's start, a tab running to the next multiple of kTabWidth: if
// that were 8, a tab at column 3 would lead to 8 and one at column 8 to 16.
std::size_t TextEditor::Column(std::size_t pos) const {
  std::size_t col = 0;
  for (std::size_t p = buffer_.LineStart(buffer_.LineOf(pos)); p < pos; p = CharRight(p))
    col = buffer_.At(p) == '\t' ? (col / kTabWidth + 1) * kTabWidth : col + 1;
  return col;
}

std::size_t TextEditor::PosAt(std::size_t line, std::size_t column) const {
  std::size_t pos = buffer_.LineStart(line);
  std::size_t end = buffer_.LineEnd(line);
  std::size_t col = 0;
  while (pos < end) {
    std::size_t next = buffer_.At(pos) == '\t' ? (col / kTabWidth + 1) * kTabWidth : col + 1;
    // A column inside a tab gives the position of the tab itself, and one beyond a short line
    // gives the line's end.
    if (next > column) break;
    col = next;
    pos = CharRight(pos);
  }
  return pos;
}

void TextEditor::MoveTo(std::size_t pos, bool extend) {
  cursor_ = Snap(pos);
  if (!extend) anchor_ = cursor_;
  goalColumn_ = Column(cursor_);
  Touch();
}

void TextEditor::Select(std::size_t from, std::size_t to) {
  anchor_ = Snap(from);
  MoveTo(to, true);
}

void TextEditor::SelectWord(std::size_t pos) {
  pos = Snap(pos);
  std::size_t size = buffer_.Size();
  // At a line end, take the word that ends there.
  if ((pos == size || CharAt(pos) == '\n') && pos > 0 && CharAt(CharLeft(pos)) != '\n')
    pos = CharLeft(pos);
  if (pos == size || CharAt(pos) == '\n') return MoveTo(pos, false);
  CharClass cls = ClassOf(CharAt(pos));
  std::size_t from = pos, to = pos;
  while (from > 0 && ClassOf(CharAt(CharLeft(from))) == cls) from = CharLeft(from);
  while (to < size && ClassOf(CharAt(to)) == cls) to = CharRight(to);
  Select(from, to);
}

void TextEditor::MoveCursor(CursorMove move, bool extend, std::size_t pageLines) {
  std::size_t line = Line(cursor_);
  auto vertical = [&](std::size_t target) {
    // MoveTo sets goalColumn_ to the column really reached, so the wanted one is put back
    // afterwards. Going down from column 20 through a line of 5 characters thus returns to column
    // 20 on the next long line.
    std::size_t goal = goalColumn_;
    MoveTo(PosAt(target, goal), extend);
    goalColumn_ = goal;
  };
  switch (move) {
    case CursorMove::CharLeft:
      // Without Shift, Left from a selection first collapses it to its start.
      MoveTo(HasSelection() && !extend ? SelStart() : CharLeft(cursor_), extend);
      break;
    case CursorMove::CharRight:
      MoveTo(HasSelection() && !extend ? SelEnd() : CharRight(cursor_), extend);
      break;
    case CursorMove::WordLeft: MoveTo(WordLeft(cursor_), extend); break;
    case CursorMove::WordRight: MoveTo(WordRight(cursor_), extend); break;
    case CursorMove::LineStart: MoveTo(buffer_.LineStart(line), extend); break;
    case CursorMove::LineEnd: MoveTo(buffer_.LineEnd(line), extend); break;
    case CursorMove::LineUp: vertical(line == 0 ? 0 : line - 1); break;
    case CursorMove::LineDown: vertical(std::min(line + 1, LineCount() - 1)); break;
    // Compared before subtracting, since line numbers are unsigned and would wrap round below 0.
    case CursorMove::PageUp: vertical(line > pageLines ? line - pageLines : 0); break;
    case CursorMove::PageDown: vertical(std::min(line + pageLines, LineCount() - 1)); break;
    case CursorMove::TextStart: MoveTo(0, extend); break;
    case CursorMove::TextEnd: MoveTo(Size(), extend); break;
  }
}

// Replaces [from, to) with text and leaves the cursor behind it without a selection. The text must
// not be a view into the buffer, because the erase comes before the insert. Replacing nothing with
// nothing, as Backspace does at offset 0, leaves no undo step.
void TextEditor::Change(std::size_t from, std::size_t to, std::string_view text, EditKind kind) {
  std::string removed = buffer_.Text(from, to);
  if (removed.empty() && text.empty()) return;
  if (undoEnabled_) {
    // Must come before the buffer and cursor change: the record stores the cursor and anchor that
    // Undo will restore. A new edit also makes the undone ones impossible to redo.
    Record(from, removed, text, kind);
    redo_.clear();
  }
  buffer_.Erase(from, to);
  buffer_.Insert(from, text);
  cursor_ = anchor_ = from + text.size();
  goalColumn_ = Column(cursor_);
  modified_ = true;
  Touch();
}

void TextEditor::Record(std::size_t from, std::string removed, std::string_view inserted,
                        EditKind kind) {
  // At the saved depth a new record is started even for continuous typing. Merging into the top
  // one would change the text without changing the depth, and the saved state could no longer be
  // recognized or reached by Undo.
  bool mayMerge = !history_.empty() && !inGroup_ &&
                  (savedDepth_ == SIZE_MAX || history_.size() > savedDepth_);
  if (mayMerge) {
    Edit& top = history_.back();
    // Typing merges when it goes on where the last insertion ended: after "ab" at 10, a "c" at 12
    // makes one record "abc". Characters overwritten on the way collect in removed.
    if (kind == EditKind::Typing && top.kind == kind && from == top.pos + top.inserted.size()) {
      top.removed += removed;
      top.inserted += inserted;
      return;
    }
    // Backspace runs leftwards, so the new piece goes in front: removing 'c' at 2 and then 'b' at
    // 1 leaves one record "bc" at 1.
    if (kind == EditKind::DeleteBack && top.kind == kind && from + removed.size() == top.pos) {
      top.removed = removed + top.removed;
      top.pos = from;
      return;
    }
    if (kind == EditKind::DeleteForward && top.kind == kind && from == top.pos) {
      top.removed += removed;
      return;
    }
  }
  if (!inGroup_) ++group_;
  // An edit made after undoing past the saved text: that text cannot come
  // back by redo any more.
  if (savedDepth_ != SIZE_MAX && history_.size() < savedDepth_) savedDepth_ = SIZE_MAX;
  history_.push_back({from, std::move(removed), std::string(inserted), cursor_, anchor_, kind,
                      group_});
}

void TextEditor::TypeText(std::string_view text) {
  std::size_t to = SelEnd();
  if (overwrite_ && !HasSelection()) {
    std::size_t chars = 0;
    // Counts characters, not bytes, so a two-byte letter overwrites one character. Line ends do
    // not count, and replacing stops at the end of the line, which is why overwriting never joins
    // lines.
    for (char c : text) chars += !IsContinuation(c) && c != '\n';
    std::size_t end = buffer_.LineEnd(Line(cursor_));
    for (; chars > 0 && to < end; --chars) to = CharRight(to);
  }
  Change(SelStart(), to, text, EditKind::Typing);
}

void TextEditor::InsertText(std::string_view text, bool select) {
  std::size_t from = SelStart();
  Change(from, SelEnd(), text, EditKind::Other);
  if (select) Select(from, from + text.size());
}

void TextEditor::DeleteBackward() {
  if (HasSelection()) return DeleteSelection();
  Change(CharLeft(cursor_), cursor_, {}, EditKind::DeleteBack);
}

void TextEditor::DeleteForward() {
  if (HasSelection()) return DeleteSelection();
  Change(cursor_, CharRight(cursor_), {}, EditKind::DeleteForward);
}

void TextEditor::DeleteSelection() { Change(SelStart(), SelEnd(), {}, EditKind::Other); }

void TextEditor::DeleteLine() {
  std::size_t line = Line(cursor_);
  std::size_t to = buffer_.LineEnd(line);
  // Takes the '\n' along, so that the next line moves up. The last line has none, and only its
  // text goes.
  if (to < Size()) ++to;
  Change(buffer_.LineStart(line), to, {}, EditKind::Other);
}

void TextEditor::SetUndoEnabled(bool on) {
  undoEnabled_ = on;
  if (!on) {
    history_.clear();
    redo_.clear();
    savedDepth_ = SIZE_MAX;
  }
}

void TextEditor::Undo() {
  if (history_.empty()) return;
  std::uint64_t group = history_.back().group;
  // Takes back all records of one group, newest first, since each record's offset is valid only
  // once the later ones are undone. They reach redo_ in reverse, so Redo pops them in the order
  // they were made.
  while (!history_.empty() && history_.back().group == group) {
    Edit edit = std::move(history_.back());
    history_.pop_back();
    buffer_.Erase(edit.pos, edit.pos + edit.inserted.size());
    buffer_.Insert(edit.pos, edit.removed);
    cursor_ = edit.cursorBefore;
    anchor_ = edit.anchorBefore;
    redo_.push_back(std::move(edit));
  }
  AfterHistoryMove();
}

void TextEditor::Redo() {
  if (redo_.empty()) return;
  std::uint64_t group = redo_.back().group;
  while (!redo_.empty() && redo_.back().group == group) {
    Edit edit = std::move(redo_.back());
    redo_.pop_back();
    buffer_.Erase(edit.pos, edit.pos + edit.removed.size());
    buffer_.Insert(edit.pos, edit.inserted);
    cursor_ = anchor_ = edit.pos + edit.inserted.size();
    // Pushed directly instead of through Change, which would clear the redo_ entries still to be
    // replayed.
    history_.push_back(std::move(edit));
  }
  AfterHistoryMove();
}

void TextEditor::AfterHistoryMove() {
  // Saved at depth 2 and followed by one more edit, the text is modified at depth 3 and unmodified
  // again after one Undo. A savedDepth_ of SIZE_MAX matches no depth, so the text then stays
  // modified.
  modified_ = history_.size() != savedDepth_;
  goalColumn_ = Column(cursor_);
  Touch();
}

void TextEditor::MarkSaved() {
  modified_ = false;
  // Without undo there is no depth to come back to.
  savedDepth_ = undoEnabled_ ? history_.size() : SIZE_MAX;
  Touch();
}

bool TextEditor::FindFrom(std::string_view needle, std::size_t from,
                          const SearchOptions& options, Match* match) {
  return FindText(buffer_.View(), needle, from, options, match);
}

bool TextEditor::Find(std::string_view needle, const SearchOptions& options) {
  Match m;
  // Searches from the cursor, then once more from the start. Select leaves the cursor at the
  // match's end, so calling this again goes on to the next match.
  if (!FindFrom(needle, cursor_, options, &m) && !FindFrom(needle, 0, options, &m)) return false;
  Select(m.start, m.end);
  return true;
}

// Builds the stretch from the first match to the last and swaps it in with one Change, which makes
// a single undo step and keeps the view valid during the search. Replacing "a" by "xy" in "a-b-a"
// gives first 0, done 5 and joined "xy-b-xy", with 2 replaced.
ReplaceResult TextEditor::ReplaceEverywhere(std::string_view needle, std::string_view replacement,
                                            const SearchOptions& options) {
  ReplaceResult result;
  std::string_view text = buffer_.View();
  std::string joined;
  std::size_t first = 0, done = 0;
  Match m;
  for (std::size_t pos = 0; FindText(text, needle, pos, options, &m); pos = m.end) {
    if (!result.found) first = done = m.start;
    result.found = true;
    joined.append(text.substr(done, m.start - done));
    joined.append(replacement);
    done = m.end;
    ++result.replaced;
  }
  if (result.found) Change(first, done, joined, EditKind::Other);
  return result;
}

ReplaceResult TextEditor::Replace(std::string_view needle, std::string_view replacement,
                                  const ReplaceOptions& options,
                                  const std::function<ReplaceAnswer()>& prompt) {
  bool ask = options.promptOnReplace && prompt;
  if (options.replaceAll && !ask) return ReplaceEverywhere(needle, replacement, options.search);

  ReplaceResult result;
  Match m;
  if (!options.replaceAll) {
    if (!Find(needle, options.search)) return result;
    result.found = true;
    ReplaceAnswer answer = ask ? prompt() : ReplaceAnswer::Yes;
    if (answer == ReplaceAnswer::Yes) {
      // Find has selected the match, so the selection is what gets replaced; after any other
      // answer the match stays selected.
      Change(SelStart(), SelEnd(), replacement, EditKind::Other);
      result.replaced = 1;
    }
    result.cancelled = answer == ReplaceAnswer::Cancel;
    return result;
  }

  // Every match from the start, asking each time; the replacements undo
  // together.
  inGroup_ = true;
  // One number for the whole run: while inGroup_ is set, Record neither takes a new one nor
  // merges.
  ++group_;
  for (std::size_t pos = 0; FindFrom(needle, pos, options.search, &m);) {
    result.found = true;
    Select(m.start, m.end);
    ReplaceAnswer answer = prompt();
    if (answer == ReplaceAnswer::Cancel) {
      result.cancelled = true;
      break;
    }
    if (answer == ReplaceAnswer::Yes) {
      Change(m.start, m.end, replacement, EditKind::Other);
      ++result.replaced;
      // Goes on behind the inserted text, so replacing "a" by "aa" does not find its own result
      // again: a match at 4 continues at 6.
      pos = m.start + replacement.size();
    } else {
      pos = m.end;
    }
  }
  // Reached after a cancel too, so later edits get groups of their own; the replacements already
  // made stay.
  inGroup_ = false;
  return result;
}
