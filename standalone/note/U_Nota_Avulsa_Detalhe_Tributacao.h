#pragma once
// "Tributação Nota Avulsa": one row of a stand-alone note's output tax
// summary (VORTA_FIS.TRIBUTACAO_SAIDA), edited on the header's Q_Tributacao.
// The header creates it with itself; its "Tributação" page opens it for a
// new, changed or deleted row, and the query's before-post repeats the
// nature-of-operation checks and refuses the taxes the database generates.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Tributacao : public TF_DetailGrid2 {
 public:
  explicit TF_Nota_Avulsa_Detalhe_Tributacao(TComponent* owner);
  ~TF_Nota_Avulsa_Detalhe_Tributacao() override;

  TPanel* Panel1{};
  TDBEdit* DBEdit1{};  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_nop{};
  TDBEdit* DBTextNatureza{};  // NOME_NATUREZA_OPERACAO
  TDBEdit* DBEdit3{};         // CODIGO_TIPO_IMPOSTO
  TSpeedButton* b_imposto{};
  TDBEdit* DBTextImposto{};  // DESCRICAO_TIPO_IMPOSTO
  TDBRadioGroup* RuzaviDBRadioGroup2{};
  TLabel* lbBase{};
  TDBEdit* DBEdit4{};  // BASE_CALCULO
  TDBEdit* DBEdit5{};  // ALIQUOTA
  TDBEdit* DBEdit2{};  // IMPOSTO_DEBITADO
  TDBEdit* DBEdit6{};  // ALIQUOTA_ICMS_CORRESP
  TDBEdit* DBEdit7{};  // OBSERVACOES

  // Rate, tax value and corresponding rate by the kind of taxation chosen.
  void HabilitaDesabilita();

  void FormShow(TObject* Sender) override;
  virtual void b_nopClick(TObject* Sender);
  virtual void b_impostoClick(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void DBEdit5Exit(TObject* Sender);
  virtual void RuzaviDBRadioGroup2Exit(TObject* Sender);

 private:
  TF_Nota_Avulsa_Detalhe* detalhe_ = nullptr;
  TQuery* Linha() const;
  // The fourth option ("Substituição Tributária") only for ICMS (type 1).
  void HabilitaSubstituicao(bool Habilita);
};

extern TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao;

}  // namespace vorta
