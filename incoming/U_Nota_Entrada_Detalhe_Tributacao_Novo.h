#pragma once
// "Nota Entrada Tributação Detalhe ": one ICMS/IPI line of the note's fiscal
// book, edited on the detail screen's Q_Grid_Tributacao. The clerk only adds
// exempt or other amounts by hand; the taxed lines come from the items. The
// detail screen creates it with itself and reuses it.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TTelaTributosNotaEntrada;

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
 public:
  // `tela` is the detail screen whose lines it edits (by default its owner).
  explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner,
                                                   TTelaTributosNotaEntrada* tela = nullptr);
  ~TF_Nota_Entrada_Detalhe_Tributacao_Novo() override;

  TPanel* PnlTributacao{};         // leaving it saves and closes
  TDBEdit* edtBaseCalculo{};       // "Base Cálculo": BASE_CALCULO
  TDBEdit* edtAliquota{};          // "Alíquota": ALIQUOTA
  TDBEdit* edtImpostoCreditado{};  // "Valor Imposto": IMPOSTO_CREDITADO
  TDBEdit* edtAliquotaCorresp{};   // "Alíquota Correspondente": ALIQUOTA_ICMS_CORRESP
  TDBEdit* edtObservacoes{};       // "Observações": OBSERVACOES
  TDBRadioGroup* rtipoimposto{};   // "Tipo Imposto": CODIGO_TIPO_IMPOSTO
  TDBRadioGroup* cx{};             // "Tipo": CODIGO_TIPO_TRIBUTACAO

  void FormShow(TObject* Sender) override;
  void Novo() override;
  // Which fields the clerk may type, by the line's origin and the note.
  void HabilitaDesabilita();
  virtual void edtAliquotaExit(TObject* Sender);
  virtual void cxExit(TObject* Sender);
  virtual void cxClick(TObject* Sender);

 private:
  TTelaTributosNotaEntrada* tela_ = nullptr;
  TQuery* Linha() const;
  bool soIsentasOutras_ = false;
};

extern TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo;

}  // namespace vorta
