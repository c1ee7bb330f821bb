#pragma once
// "Detalhes Documentos Relacionados": one related document of an incoming
// note, edited on the detail screen's q_DocumentosRelacionados, with one tab
// per kind of document (the note's type shows one of them). The related-
// documents tab creates it for each add or change and frees it afterwards;
// the checks that complete the row run when it is posted.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner);
  ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() override;

  TPageControl* pc_Notas{};
  TTabSheet* ts_nota_entrada{};  // "Nota Entrada"
  TDBEdit* edtFornecedorNE{};    // the partner's CNPJ
  TDBEdit* txtFornecedorNE{};
  TDBEdit* edtNumeroNE{};
  TDBEdit* edtValorRateio{};
  TTabSheet* ts_nota_saida{};  // "Nota Saída"
  TDBEdit* edtRomaneio{};
  TDBEdit* edtNumeroNS{};
  TTabSheet* TabNFP{};  // "Recebimento de Gado"
  TDBEdit* edtNotaProdutor{};
  TTabSheet* TabNP{};  // "Nota Fiscal Produtor"
  TDBEdit* edtModeloNP{};
  TDBEdit* edtEspecieNP{};
  TDBEdit* edtChaveNP{};
  TDBEdit* edtNumeroNP{};
  TDBEdit* edtSerieNP{};
  TDBEdit* edtPecuarista{};
  TDBEdit* edtPropriedade{};
  TDBEdit* edtEmissaoNP{};
  TTabSheet* TabCTe{};  // "CT-e"
  TDBEdit* edtCTe{};

  // The incoming and outgoing note picked or found; empty when none.
  Variant nota_entrada_relacionada;
  Variant nota_saida_relacionada;

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void edtFornecedorNEExit(TObject* Sender);
  // The kind of document of the tab shown: "NE", "NS", "RG", "NP" or "CT".
  std::string AbaMostrada() const;

 private:
  TF_Nota_Entrada_Detalhe_Novo* detalhe_ = nullptr;
};

extern TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo*
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

}  // namespace vorta
