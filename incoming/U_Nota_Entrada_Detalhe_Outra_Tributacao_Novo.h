#pragma once
// "Detalhes Imposto": one line of the note's other taxes (mostly withheld
// taxes), edited on the detail screen's Q_Outra_Tributacao. The detail screen
// creates it with itself and reuses it; the line's checks run when it is
// posted (the detail screen's Q_Outra_TributacaoBeforePost).
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TTelaTributosNotaEntrada;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
 public:
  // `tela` is the detail screen whose lines it edits (by default its owner).
  explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner,
                                                         TTelaTributosNotaEntrada* tela = nullptr);
  ~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() override;

  TDBEdit* edtCodigoImposto{};  // "Imposto": CODIGO_TIPO_IMPOSTO
  TSpeedButton* b_imposto{};
  TDBEdit* txtNomeImposto{};      // NOME_IMPOSTO
  TPanel* PanelCodigoRetencao{};  // "Código Retenção"
  TDBEdit* edtCodigoRetencao{};   // CODIGO_RETENCAO
  TSpeedButton* b_CodigoRetencao{};
  TDBEdit* txtDescricaoRetencao{};    // DESCRICAO_CODIGO_RETENCAO
  TDBEdit* edtBaseCalculo{};          // "Base Cálculo": BASE_CALCULO
  TDBEdit* edtAliquota{};             // "Alíquota": ALIQUOTA
  TDBEdit* edtValor{};                // "Valor": IMPOSTO_CREDITADO
  TDBCheckBox* chkLiberadoImposto{};  // LIBERADO_IMPOSTO_CREDITADO

  // The last base and rate typed: a change of either recomputes the amount
  // and takes back the clerk's release of it.
  double baseCalculo_Old = 0, baseCalculo_New = 0;
  double aliquota_Old = 0, aliquota_New = 0;

  void FormShow(TObject* Sender) override;
  virtual void b_impostoClick(TObject* Sender);
  virtual void b_CodigoRetencaoClick(TObject* Sender);
  // Leaving the tax code: the type's name, rate kind and withholding panel.
  virtual void edtCodigoImpostoExit(TObject* Sender);
  virtual void edtCodigoRetencaoExit(TObject* Sender);
  virtual void edtBaseCalculoExit(TObject* Sender);
  virtual void edtAliquotaExit(TObject* Sender);
  virtual void chkLiberadoImpostoClick(TObject* Sender);

 private:
  TTelaTributosNotaEntrada* tela_ = nullptr;
  TQuery* Linha() const;
  bool NotaEncerrada() const;
  // The amount from base and rate unless the clerk released it.
  void RecalculaValor(TDBEdit* deixado, double& antigo, double& novo);
  void AplicaLiberado();
};

extern TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

}  // namespace vorta
