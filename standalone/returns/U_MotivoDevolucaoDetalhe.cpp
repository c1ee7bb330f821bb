/*
 * Edits one return reason through the list's own data source, so what is typed goes straight into
 * the current record of the list's query. The only query of its own feeds the sector combo.
 * Lista() ties the form to its list: the constructor binds the controls through it, FormShow reads
 * the record's state, and FormClose reloads the list.
 */
#include "standalone/returns/U_MotivoDevolucaoDetalhe.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "standalone/returns/U_MotivoDevolucao.h"

namespace vorta {

TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

namespace {

const char* const kSqlSetores = R"sql(
select t.id_setor_ocorrencia_devolucao ,t.descricao from vorta_ven.setor_ocorrencia_devolucao t order by t.descricao
)sql";

}  // namespace

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Motivo Devolução Detalhe";
  TF_MotivoDevolucao* l = Lista();
  // Without a list there is no data source, and the check boxes and the combo are then left
  // unbound.
  TDataSource* ds = l ? l->DS_MainTable : nullptr;
  qrySetorOcorrenciaDevolucao = QueryDaTela(this, "qrySetorOcorrenciaDevolucao", kSqlSetores);
  DS_SetorOcorrencia = FonteDe(this, "DS_SetorOcorrencia", qrySetorOcorrenciaDevolucao);
  TPanel* p = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lbCodigo", p, "Código");
  DBText1 = TextoDB(this, "DBText1", p, ds, "CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  DBText1->Font.Bold = true;
  Rotulo(this, "lbDescricao", p, "Descrição");
  DBEdit1 = CampoDB(this, "DBEdit1", p, ds, "DESCRICAO");
  auto caixa = [this, p, ds](const char* nome, const char* titulo, const char* campo) {
    auto* c = make<TDBCheckBox>(this, nome, p);
    c->Caption = titulo;
    // These texts match the 0 and 1 that the flag columns hold.
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    if (ds) c->bind(ds, campo);
    return c;
  };
  ckbQuebraPeso = caixa("ckbQuebraPeso", "Quebra de Peso", "QUEBRA_PESO");
  ckbConfirmar = caixa("ckbConfirmar", "Confirmar Motivo na Recepção Física", "CONFIRMAR_MOTIVO");
  ckbAtivo = caixa("ckbAtivo", "Ativo", "ATIVO");
  Rotulo(this, "lbSetor", p, "Setor Ocorrência");
  cmbSetorOcorrenciaDevolucao = make<TDBLookupComboBox>(this, "cmbSetorOcorrenciaDevolucao", p);
  cmbSetorOcorrenciaDevolucao->ListSource = DS_SetorOcorrencia;
  cmbSetorOcorrenciaDevolucao->KeyField = "ID_SETOR_OCORRENCIA_DEVOLUCAO";
  cmbSetorOcorrenciaDevolucao->ListField = "DESCRICAO";
  if (ds) cmbSetorOcorrenciaDevolucao->bind(ds, "ID_SETOR_OCORRENCIA_DEVOLUCAO");
}

TF_MotivoDevolucaoDetalhe::~TF_MotivoDevolucaoDetalhe() {
  if (F_MotivoDevolucaoDetalhe == this) F_MotivoDevolucaoDetalhe = nullptr;
}

// The owner comes first, so the form works with the list that made it even if the global points
// elsewhere. The result is null when neither exists.
TF_MotivoDevolucao* TF_MotivoDevolucaoDetalhe::Lista() const {
  auto* l = dynamic_cast<TF_MotivoDevolucao*>(Owner());
  return l ? l : F_MotivoDevolucao;
}

void TF_MotivoDevolucaoDetalhe::FormCreate(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormCreate(Sender);
}

void TF_MotivoDevolucaoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TQuery* q = Lista()->Q_MotivoDevolucao;
  // Weight loss can be ticked but not undone once saved: a stored 1 locks the box, while a stored
  // 0 or a new record leaves it free. It is decided on showing, so a box ticked by mistake can
  // still be cleared before the form closes.
  ckbQuebraPeso->ReadOnly =
      q->State() != dsInsert && ValorOuZero(q->FieldByName("QUEBRA_PESO")->Value()) == 1;
  qrySetorOcorrenciaDevolucao->Close();
  qrySetorOcorrenciaDevolucao->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // caNone means the base kept the form open, so the record must stay as it is; reopening the list
  // now would pull it from under the edit.
  if (Action == caNone) return;
  qrySetorOcorrenciaDevolucao->Close();
  // Runs the SELECT again so the filter applies to what was saved: a reason just made inactive
  // leaves the "Ativo" list.
  Lista()->Reabre();
  if (Lista()->DBGrid1->CanFocus()) Lista()->DBGrid1->SetFocus();
}

}  // namespace vorta
