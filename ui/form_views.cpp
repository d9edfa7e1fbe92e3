/*
 * Builds the controls of an analysis window and keeps pointers to those that carry values.
 * Insertion hands each view to the window, so the stored pointers are good only as long as the
 * window keeps its views. A field becomes a value only through AddField or AddRowField, whereas
 * InsertExtras registers choices and checks itself. Values and Show go by the order of
 * registration, and Clear applies the defaults recorded then.
 */
#include "ui/form_views.h"

#include <algorithm>
#include <memory>

#include "platform/views/cluster.h"
#include "platform/views/draw_context.h"
#include "platform/views/group.h"
#include "platform/views/label.h"
#include "platform/views/static_text.h"
#include "ui/enter_radio_buttons.h"
#include "ui/language_strings.h"
#include "ui/numeric_field.h"
#include "ui/settings.h"

namespace {

// The key's text followed by the literal ("Variance" + " Nº~1~: "), or either alone.
std::string LabelOf(int key, const std::string& literal) { return key != 0 ? GetStr(key) + literal : literal; }

// At least 1, so an empty text still gets a rectangle one column wide.
int TextWidth(const std::string& text) { return std::max(1, HotTextWidth(text)); }

}  // namespace

TNumericField* FormViews::InsertField(Group& window, const FieldSpec& entry, int x, int y) {
  return InsertField(window, entry, Rect(x, y, x + static_cast<int>(entry.mask.size()) + 2, y + 1));
}

TNumericField* FormViews::InsertField(Group& window, const FieldSpec& entry, const Rect& bounds) {
  const int x = bounds.a.x, y = bounds.a.y;
  TNumericField* field = nullptr;
  // An integer field converts its limits to 32 bits, so min and max must lie within std::int32_t.
  if (entry.integer)
    field = window.Insert(std::make_unique<TIntField>(bounds, entry.mask, static_cast<std::int32_t>(entry.min),
                                                      static_cast<std::int32_t>(entry.max)));
  else
    field = window.Insert(std::make_unique<TRealField>(bounds, entry.mask, entry.min, entry.max));
  const std::string label = LabelOf(entry.label_key, entry.label);
  // The name is set even when no label is drawn because label_x is not left of the field.
  field->SetName(label);
  if (!label.empty() && entry.label_x < x)
    window.Insert(std::make_unique<Label>(Rect(entry.label_x, y, x, y + 1), label, field));
  return field;
}

void FormViews::AddField(TNumericField* field, long double initial, std::string cleared_text) {
  fields_.push_back({field, initial, std::move(cleared_text)});
}

void FormViews::AddRowField(std::size_t row, TNumericField* field, long double initial) {
  // Grows to hold `row`; a skipped index would leave empty rows in between, which Values returns
  // as empty vectors.
  if (rows_.size() <= row) rows_.resize(row + 1);
  rows_[row].push_back({field, initial, {}});
}

void FormViews::InsertExtras(Group& window, const FormSpec& form, int window_rows) {
  for (const TextSpec& t : form.texts) {
    if (t.min_rows > window_rows) continue;
    const std::string text = t.text ? t.text() : std::string();
    window.Insert(std::make_unique<StaticText>(Rect(t.x, t.y, t.x + TextWidth(text), t.y + 1), text));
  }
  for (const ChoiceSpec& c : form.choices) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < c.values.size(); ++i)
      items.push_back(i < c.item_keys.size() ? GetStr(c.item_keys[i]) : c.values[i]);
    int width = 0;
    for (const auto& item : items) width = std::max(width, HotTextWidth(item) + 6);
    const int count = static_cast<int>(items.size());
    const int tall = c.rows > 0 ? std::min(c.rows, count) : count;
    // The column count rounds up: 5 items with c.rows = 2 give (5 + 2 - 1) / 2 = 3 columns, each
    // as wide as the widest item plus 6.
    auto* buttons = window.Insert(std::make_unique<TEnterRadioButtons>(
        Rect(c.x, c.y, c.x + width * ((count + tall - 1) / tall), c.y + tall), items));
    if (c.label_key != 0) {
      const std::string label = GetStr(c.label_key);
      window.Insert(std::make_unique<Label>(Rect(c.x, c.y - 1, c.x + TextWidth(label) + 1, c.y), label, buttons));
    }
    // -1 marks a confidence level, whose default is looked up in the settings at each Clear and
    // not fixed here.
    choices_.emplace_back(buttons, c.confidence_level ? -1 : c.default_index);
  }
  for (const CheckSpec& c : form.checks) {
    // The description is the runner's; the window shows the key's text.
    const std::string text = c.label_key != 0 ? GetStr(c.label_key) : c.description;
    auto* box = window.Insert(
        std::make_unique<CheckBoxes>(Rect(c.x, c.y, c.x + TextWidth(text) + 6, c.y + 1), std::vector{text}));
    checks_.emplace_back(box, c.default_on);
  }
}

AnalysisValues FormViews::Values() const {
  AnalysisValues values;
  for (const Entry& e : fields_) values.fields.push_back(e.field->Value());
  for (const auto& row : rows_) {
    std::vector<long double> v;
    for (const Entry& e : row) v.push_back(e.field->Value());
    values.rows.push_back(std::move(v));
  }
  for (const auto& [buttons, _] : choices_) values.choices.push_back(static_cast<int>(buttons->value));
  for (const auto& [box, _] : checks_) values.checks.push_back(box->Checked(0));
  return values;
}

void FormViews::Show(const AnalysisValues& values) {
  // The shorter of the two sizes ends each loop: surplus values are ignored, and fields without a
  // value keep what they show.
  for (std::size_t i = 0; i < fields_.size() && i < values.fields.size(); ++i) fields_[i].field->SetValue(values.fields[i]);
  for (std::size_t r = 0; r < rows_.size() && r < values.rows.size(); ++r)
    for (std::size_t j = 0; j < rows_[r].size() && j < values.rows[r].size(); ++j)
      rows_[r][j].field->SetValue(values.rows[r][j]);
}

void FormViews::Clear() {
  for (const Entry& e : fields_) {
    // A hint takes the place of the initial value; row fields have none, since AddRowField stores
    // an empty text.
    if (e.cleared_text.empty()) e.field->SetValue(e.initial);
    else e.field->SetHint(e.cleared_text);
  }
  for (const auto& row : rows_)
    for (const Entry& e : row) e.field->SetValue(e.initial);
  for (const auto& [buttons, index] : choices_) {
    const auto v = static_cast<std::uint16_t>(index < 0 ? CurrentSettings().AlphaIndex : index);
    buttons->SetData(&v);
  }
  for (auto& [box, on] : checks_) {
    // Each box has a single item, the one Values reads with Checked(0); the value is written
    // directly, so the redraw must follow.
    box->value = on ? 1u : 0u;
    box->DrawView();
  }
}
