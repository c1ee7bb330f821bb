#pragma once
// Amounts written in words for cheques, receipts and notes: set Value, read
// Text ("Hum mil, duzentos e trinta e quatro reais e setenta e cinco
// centavos"). The layouts upper-case the text and cut it to their lines.
#include <string>

#include "platform/core/Classes.h"

namespace vorta {

inline constexpr TClassInfo kTExtenso{"TExtenso", &kTComponent};

class TExtenso : public TComponent {
  VORTA_CLASS(kTExtenso)
 public:
  using TComponent::TComponent;

  // The amount in reais; rounded to centavos and taken without its sign.
  // Whole reais up to 999 999 999 999.
  double Value = 0;
  // Currency words, singular and plural.
  std::string Real = "real", Reais = "reais", Centavo = "centavo", Centavos = "centavos";

  std::string Text() const { return GetExtenso(Value); }
  std::string GetExtenso(double value) const;
};

}  // namespace vorta
