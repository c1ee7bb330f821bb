#include "platform/ui/ComCtrls.h"

namespace vorta {

TRichEdit::TRichEdit(TComponent* owner) : TCustomMemo(owner) {
  ReadOnly = true;
  // Lines cleared or replaced as a whole lose their attributes with them.
  auto previous = Lines.OnChange;
  Lines.OnChange = [this, previous] {
    if (static_cast<int>(attributes_.size()) > Lines.Count()) attributes_.resize(Lines.Count());
    if (previous) previous();
  };
}

void TRichEdit::AddLine(const std::string& text) {
  attributes_.resize(Lines.Count());
  attributes_.push_back(SelAttributes);
  Lines.Add(text);
}

TTextAttributes TRichEdit::LineAttributes(int index) const {
  if (index >= 0 && index < static_cast<int>(attributes_.size())) return attributes_[index];
  return {};
}

}  // namespace vorta
