#pragma once
// The editing engine behind every editor window, with no screen: the text,
// the cursor and selection, insert and overwrite typing, cursor movement by
// character, word, line and page, line/column mapping, undo, find and
// replace, and the modified flag. Positions are byte offsets into the UTF-8
// text and always fall on the start of a character; columns count
// characters, with a tab advancing to the next multiple of kTabWidth.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editor/text_buffer.h"
#include "platform/editor/text_search.h"

enum class CursorMove {
  CharLeft, CharRight, WordLeft, WordRight, LineStart, LineEnd,
  LineUp, LineDown, PageUp, PageDown, TextStart, TextEnd,
};

enum class ReplaceAnswer { Yes, No, Cancel };

struct ReplaceOptions {
  SearchOptions search;
  bool promptOnReplace = false;
  bool replaceAll = false;
};

struct ReplaceResult {
  bool found = false;         // at least one match was met
  std::size_t replaced = 0;
  bool cancelled = false;     // the prompt answered Cancel
};

class TextEditor {
 public:
  static constexpr std::size_t kTabWidth = 8;

  explicit TextEditor(bool undoEnabled = true) : undoEnabled_(undoEnabled) {}

  // Replaces the whole text: cursor at the start, no selection, nothing to
  // undo, not modified.
  void SetText(std::string text);
  std::string GetText() const { return buffer_.Text(); }
  const TextBuffer& Buffer() const { return buffer_; }
  std::size_t Size() const { return buffer_.Size(); }
  // Counts every change of text, cursor or selection, so a view knows when
  // to redraw.
  std::uint64_t Revision() const { return revision_; }

  // Cursor and selection. The selection runs from the anchor to the cursor.
  std::size_t Cursor() const { return cursor_; }
  std::size_t SelStart() const { return std::min(anchor_, cursor_); }
  std::size_t SelEnd() const { return std::max(anchor_, cursor_); }
  bool HasSelection() const { return anchor_ != cursor_; }
  std::string SelectedText() const { return buffer_.Text(SelStart(), SelEnd()); }
  // Moves the cursor to `pos` (snapped to a character start); with `extend`
  // the anchor stays, so the selection grows or shrinks.
  void MoveTo(std::size_t pos, bool extend);
  // Selects [from, to) with the cursor at `to`.
  void Select(std::size_t from, std::size_t to);
  void SelectAll() { Select(0, Size()); }
  // Selects the word (or run of spaces or punctuation) at `pos`, as a
  // double click does.
  void SelectWord(std::size_t pos);
  // `pageLines` is the height of the view for PageUp and PageDown.
  void MoveCursor(CursorMove move, bool extend, std::size_t pageLines = 1);

  // Line and column (both from 0) of a position, and back; a column past
  // the end of a line gives the line's end.
  std::size_t Line(std::size_t pos) const { return buffer_.LineOf(pos); }
  std::size_t Column(std::size_t pos) const;
  std::size_t PosAt(std::size_t line, std::size_t column) const;
  std::size_t LineCount() const { return buffer_.LineCount(); }
  std::string LineText(std::size_t line) const {
    return buffer_.Text(buffer_.LineStart(line), buffer_.LineEnd(line));
  }

  // Editing. Each edit replaces the selection, if any.
  bool Overwrite() const { return overwrite_; }
  void SetOverwrite(bool on) { overwrite_ = on; }
  // Typed text: in overwrite mode it replaces as many characters of the
  // line as it has; successive keystrokes undo as one edit.
  void TypeText(std::string_view text);
  // Inserted text (paste, report lines); with `select` the inserted text is
  // left selected.
  void InsertText(std::string_view text, bool select = false);
  void NewLine() { TypeText("\n"); }
  // Backspace and Delete: the selection when there is one, else one
  // character before or after the cursor.
  void DeleteBackward();
  void DeleteForward();
  void DeleteSelection();
  // Removes the cursor's line with its line end.
  void DeleteLine();

  // Undo takes back the last edit (a run of typing or deleting counts as
  // one); repeated, it goes further back. Redo makes again what undo took
  // back, until a new edit. Both are off for the clipboard.
  bool UndoEnabled() const { return undoEnabled_; }
  void SetUndoEnabled(bool on);
  bool CanUndo() const { return !history_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

  bool Modified() const { return modified_; }
  // Called after a save: the text on disk is the text in the editor.
  void MarkSaved();

  // Selects the next match after the cursor, wrapping round to the start;
  // false (and nothing moves) when the text has none.
  bool Find(std::string_view needle, const SearchOptions& options);
  // Replaces the next match after the cursor, or with replaceAll every match
  // of the text. `prompt`, asked before each replacement when
  // promptOnReplace is set, sees the match selected. A replace-all undoes as
  // one edit.
  ReplaceResult Replace(std::string_view needle, std::string_view replacement,
                        const ReplaceOptions& options,
                        const std::function<ReplaceAnswer()>& prompt = {});

 private:
  enum class EditKind { Typing, DeleteBack, DeleteForward, Other };
  struct Edit {
    std::size_t pos;
    std::string removed;
    std::string inserted;
    std::size_t cursorBefore;
    std::size_t anchorBefore;
    EditKind kind;
    std::uint64_t group;
  };

  // The one place text changes: [from, to) becomes `text`.
  void Change(std::size_t from, std::size_t to, std::string_view text, EditKind kind);
  void Record(std::size_t from, std::string removed, std::string_view inserted, EditKind kind);
  // The modified flag, goal column and revision after an undo or a redo.
  void AfterHistoryMove();
  bool FindFrom(std::string_view needle, std::size_t from, const SearchOptions& options,
                Match* match);
  ReplaceResult ReplaceEverywhere(std::string_view needle, std::string_view replacement,
                                  const SearchOptions& options);
  std::size_t Snap(std::size_t pos) const;
  std::size_t CharLeft(std::size_t pos) const;
  std::size_t CharRight(std::size_t pos) const;
  std::size_t WordLeft(std::size_t pos) const;
  std::size_t WordRight(std::size_t pos) const;
  char32_t CharAt(std::size_t pos) const;
  void Touch() { ++revision_; }

  TextBuffer buffer_;
  std::size_t cursor_ = 0;
  std::size_t anchor_ = 0;
  // Column that vertical moves aim at, kept across lines shorter than it.
  std::size_t goalColumn_ = 0;
  bool overwrite_ = false;
  bool modified_ = false;
  bool undoEnabled_;
  std::vector<Edit> history_;
  // What undo took back, the latest last.
  std::vector<Edit> redo_;
  // history_.size() when the text was last loaded or saved; SIZE_MAX once
  // an edit was made after undo had gone further back than that.
  std::size_t savedDepth_ = 0;
  std::uint64_t group_ = 0;
  bool inGroup_ = false;
  std::uint64_t revision_ = 0;
};
