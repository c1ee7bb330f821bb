/*
 * Binds the freight values and the justification to the invoicing list's DS_Romaneio row, while
 * the owning romaneio screen decides which values may change. FormShow takes the freight label and
 * the four permissions from that screen on each opening, and leaving the freight value hands
 * control back to it through validarFreteContainer. Without F_Faturamento the fields stay unbound;
 * with an owner of another type the permissions and the check are skipped.
 */
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Frete.h"

#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

namespace vorta {

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner)
    : TF_DetailGrid2(owner), romaneio_(dynamic_cast<TF_Faturamento_Detalhe_Romaneio*>(owner)) {
  Caption = "Valor Frete";
  B_Novo->Hide();
  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  // Returns the label with the edit because FormShow rewrites the freight label; the other calls
  // keep just the edit.
  auto edit = [this, ds](const char* rotulo, const char* nome, const char* campo) {
    auto* l = make<TLabel>(this, std::string("lbl") + (nome + 7), this);
    l->Caption = rotulo;
    auto* e = make<TDBEdit>(this, nome, this);
    if (ds) e->bind(ds, campo);
    return std::pair{l, e};
  };
  std::tie(lblValorFrete, DBEdit_ValorFrete) =
      edit("Valor Frete (KG)", "DBEdit_ValorFrete", "VALOR_FRETE_TABELA");
  DBEdit_ValorFrete->OnExit = [this](TObject* s) { DBEdit_ValorFreteExit(s); };
  DBEdit_ValorDescarga = edit("Valor Descarga", "DBEdit_ValorDescarga", "VALOR_DESCARGA").second;
  DBEdit_ValorPedagio = edit("Valor Pedágio", "DBEdit_ValorPedagio", "VALOR_PEDAGIO").second;
  DBEdit_ValorSeguro = edit("Valor Seguro", "DBEdit_ValorSeguro", "VALOR_SEGURO").second;
  DBEdit_DespesaAdicional =
      edit("Despesa Adicional", "DBEdit_DespesaAdicional", "DESPESA_ADICIONAL_FRETE").second;
  make<TLabel>(this, "lblJustificativa", this)->Caption = "Justificativa";
  DBMemo_Justificativa = make<TDBMemo>(this, "DBMemo_Justificativa", this);
  if (ds) DBMemo_Justificativa->bind(ds, "JUSTIFICATIVA_ALTERACAO_FRETE");
  FirstTabField = DBEdit_ValorFrete;
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(TObject* Sender) {
  if (romaneio_) {
    TQuery* valores = romaneio_->Q_ValoresTelaAutomatico;
    // A closed or empty query has no LABEL_FRETE to read, so the fixed text comes back instead of
    // a caption left from an earlier show.
    lblValorFrete->Caption = valores->Active() && !valores->IsEmpty()
                                 ? valores->FieldByName("LABEL_FRETE")->AsString()
                                 : "Valor Frete (KG)";
    // Colour and ReadOnly are set in both directions, so a field locked on one show is usable
    // again on a later one that permits it.
    auto libera = [](TDBEdit* e, bool permite) {
      e->ReadOnly = !permite;
      e->Color = permite ? clWindow : clBtnFace;
    };
    libera(DBEdit_ValorDescarga, romaneio_->PermiteAlterarDescarga());
    libera(DBEdit_ValorPedagio, romaneio_->PermiteAlterarPedagio());
    libera(DBEdit_ValorSeguro, romaneio_->PermiteAlterarSeguro());
    libera(DBEdit_DespesaAdicional, romaneio_->PermiteAlterarDespAdic());
  }
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Faturamento_Detalhe_Romaneio_Frete::DBEdit_ValorFreteExit(TObject*) {
  if (romaneio_) romaneio_->validarFreteContainer(false);
}

}  // namespace vorta
