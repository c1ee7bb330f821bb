#pragma once
// The later, lighter form bases: the white tool-bar strip, Enter moving
// through the fields, and the update flags of a dataset's fields for
// writing by key.
#include <string>
#include <vector>

#include "frame/FaixaToolBar.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTCF_Global_Form7{"TCF_Global_Form7", &kTForm};

class TCF_Global_Form7 : public TForm, public TFaixaToolBar {
  VORTA_CLASS(kTCF_Global_Form7)
 public:
  explicit TCF_Global_Form7(TComponent* owner);

  TPanel* Panel_Separator_1{};

  // The named fields take exactly these provider flags and stop being required.
  void SetFlagField(TDataSet* DataSet, const std::vector<std::string>& Campos,
                    TProviderFlags Flags);
  // The key fields are written and located by; the others are no longer part
  // of the where clause. Names compare exactly.
  void SetFlagKey(TDataSet* DataSet, const std::vector<std::string>& Chaves);

  // Enter moves to the next control, memos included; a TDBGrid goes to its
  // next column.
  void FormKeyPress(TObject* Sender, TChar& Key) override;
};

}  // namespace vorta
