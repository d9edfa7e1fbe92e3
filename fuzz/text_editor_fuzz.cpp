// The editing engine driven by a byte string read as edit operations. After
// every operation the line index must agree with the text, cursor and
// anchor must be inside it on character starts, line/column mapping must
// round-trip at the cursor, and an unmodified editor must hold the text last
// loaded or saved. At the end, undoing everything restores the first text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_bytes.h"
#include "platform/editor/text_editor.h"

namespace {

// Valid UTF-8 pieces only: text reaches the editor from files checked on
// loading and from typed characters.
const char* const kPieces[] = {"a", "B", "_", ".", " ", "\t", "\n", "é", "É", "─", "𝄞", "ab"};

std::string Piece(FuzzBytes& in, std::size_t most) {
  std::string s;
  for (std::size_t n = in.Byte() % (most + 1); n > 0; --n) s += kPieces[in.Byte() % std::size(kPieces)];
  return s;
}

void CheckEditor(const TextEditor& ed) {
  std::string text = ed.GetText();
  const TextBuffer& buf = ed.Buffer();
  Check(buf.Size() == text.size());
  std::size_t line = 0;
  Check(buf.LineStart(0) == 0);
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    Check(buf.At(pos) == text[pos]);
    Check(buf.LineOf(pos) == line);
    if (text[pos] == '\n') {
      Check(buf.LineEnd(line) == pos);
      ++line;
      Check(line < buf.LineCount() && buf.LineStart(line) == pos + 1);
    }
  }
  Check(buf.LineCount() == line + 1 && buf.LineEnd(line) == text.size());
  for (std::size_t pos : {ed.Cursor(), ed.SelStart(), ed.SelEnd()}) {
    Check(pos <= text.size());
    Check(pos == text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80);
  }
  std::size_t cursor = ed.Cursor();
  Check(ed.PosAt(ed.Line(cursor), ed.Column(cursor)) == cursor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  TextEditor ed;
  const std::string first = Piece(in, 40);
  ed.SetText(first);
  std::string saved = first;
  bool undoComplete = true;  // every edit since the first text can be undone

  while (!in.Empty()) {
    bool extend = in.Bool();
    switch (in.Byte() % 17) {
      case 0: ed.TypeText(Piece(in, 4)); break;
      case 1: ed.InsertText(Piece(in, 6), extend); break;
      case 2: ed.DeleteBackward(); break;
      case 3: ed.DeleteForward(); break;
      case 4: ed.DeleteSelection(); break;
      case 5: ed.DeleteLine(); break;
      case 6: ed.Undo(); break;
      case 7:
        ed.MoveCursor(static_cast<CursorMove>(in.Byte() % 12), extend, in.Byte() % 5);
        break;
      case 8: ed.MoveTo(in.Byte(), extend); break;
      case 9: ed.Select(in.Byte(), in.Byte()); break;
      case 10: ed.SelectAll(); break;
      case 11: ed.SetOverwrite(!ed.Overwrite()); break;
      case 12:
        ed.MarkSaved();
        saved = ed.GetText();
        break;
      case 13: {
        SearchOptions options{in.Bool(), in.Bool()};
        ed.Find(Piece(in, 3), options);
        break;
      }
      case 14: {
        ReplaceOptions options{{in.Bool(), in.Bool()}, in.Bool(), in.Bool()};
        std::string needle = Piece(in, 3);
        std::string replacement = Piece(in, 3);
        // Past the end of the input every prompt answers Cancel.
        ed.Replace(needle, replacement, options, [&in] {
          return static_cast<ReplaceAnswer>((in.Byte() + 2) % 3);
        });
        break;
      }
      case 15:
        ed.SetUndoEnabled(!ed.UndoEnabled());
        undoComplete = false;
        break;
      case 16: ed.NewLine(); break;
    }
    CheckEditor(ed);
    if (!ed.Modified()) Check(ed.GetText() == saved);
  }

  if (undoComplete) {
    while (ed.CanUndo()) ed.Undo();
    CheckEditor(ed);
    Check(ed.GetText() == first);
  }
  return 0;
}
