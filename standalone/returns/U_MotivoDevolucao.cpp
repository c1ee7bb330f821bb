/*
 * Runs the list of return reasons: one parameterised SELECT fills the grid with either the active
 * or the inactive ones, and three update statements write edits back. FormCreate makes the single
 * detail form and FormDestroy frees it. The New, Alter and Delete handlers hand that form
 * MainTable, so both forms work on the same dataset and current record. MainTable is assigned in
 * FormCreate, which has to run before those handlers. Defaults and the Sim/Não texts come from
 * dataset events, so they apply however an insert or post is started.
 */
#include "standalone/returns/U_MotivoDevolucao.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "standalone/returns/U_MotivoDevolucaoDetalhe.h"

namespace vorta {

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;

namespace {

// The two DESCRICAO_ labels are computed here and are not table columns, so the statements below
// leave them out. ATIVO is compared with a single value, so one run lists one state, never both.
const char* const kSqlMotivos = R"sql(
SELECT /*PRG#5134*/ CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, GERA_ENTRADA_ESTOQUE,
       EFETUA_ABATIMENTO_TITULO, CODIGO_BAIXA_DEVOLUCAO, DEDUZIR_COTA_VENDA,
       GERA_DEBITO_COMISSAO_AGENTE, INSTRUCAO_COBRANCA_COM_ENVIO, INSTRUCAO_COBRANCA_SEM_ENVIO,
       QUEBRA_PESO, DECODE(QUEBRA_PESO, 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO, CONFIRMAR_MOTIVO,
       DECODE(CONFIRMAR_MOTIVO, 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR,
       ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO
  FROM VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA
 WHERE ATIVO = :ATIVO
 ORDER BY CODIGO_MOTIVO_DEVOLUCAO_VENDA
)sql";

// Columns that the SELECT reads but this omits, such as GERA_ENTRADA_ESTOQUE, get the table's own
// default on a new row.
const char* const kSqlInsere = R"sql(
INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA
  (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO,
   ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)
VALUES
  (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,
   :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)
)sql";

// The OLD_ parameter carries the code as it was read. The code is not in the SET list, so an edit
// cannot renumber a reason.
const char* const kSqlAltera = R"sql(
UPDATE VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA
   SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO, CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,
       ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA
)sql";

const char* const kSqlExclui = R"sql(
DELETE FROM VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA
)sql";

}  // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Motivo Devolução";
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Q_MotivoDevolucao = QueryDaTela(this, "Q_MotivoDevolucao", kSqlMotivos);
  Q_MotivoDevolucao->Tag = 5134;
  UpdateSQL1 = AtualizacaoDaQuery(
      this, "UpdateSQL1", Q_MotivoDevolucao,
      {.InsertSQL = kSqlInsere, .ModifySQL = kSqlAltera, .DeleteSQL = kSqlExclui});
  Q_MotivoDevolucao->AfterInsert = [this](TDataSet& d) { Q_MotivoDevolucaoAfterInsert(d); };
  Q_MotivoDevolucao->BeforePost = [this](TDataSet& d) { Q_MotivoDevolucaoBeforePost(d); };
  DS_MainTable = FonteDe(this, "DS_MainTable", Q_MotivoDevolucao);
  rdgAtivos = make<TRadioGroup>(this, "rdgAtivos", this);
  rdgAtivos->Columns = 2;
  rdgAtivos->Items.SetItems({"Ativo", "Inativo"});
  rdgAtivos->SetItemIndex(0);
  // Attached after SetItemIndex(0), so the initial choice cannot reach Reabre or the grid, which
  // does not exist yet. The first load is left to FormShow.
  rdgAtivos->OnClick = [this](TObject*) {
    Reabre();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
  };
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(DS_MainTable);
  for (auto [campo, titulo] : std::vector<std::pair<const char*, const char*>>{
           {"CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código"},
           {"DESCRICAO", "Descrição"},
           {"DESCRICAO_QUEBRA_PESO", "Quebra de Peso"},
           {"DESCRICAO_CONFIRMAR", "Confirmar Motivo"}}) {
    TColumn* c = DBGrid1->AddColumn(campo);
    c->Title.Caption = titulo;
  }
  DBGrid1->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
  Grid = DBGrid1;
}

TF_MotivoDevolucao::~TF_MotivoDevolucao() {
  if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

void TF_MotivoDevolucao::Reabre() {
  Q_MotivoDevolucao->Close();
  // Index 1 (Inativo) binds ATIVO = 0; index 0, or -1 with nothing chosen, binds 1. The value is
  // set between Close and Open because rows already fetched would not follow a new parameter.
  Q_MotivoDevolucao->ParamByName("ATIVO").SetValue(Variant(rdgAtivos->ItemIndex() == 1 ? 0 : 1));
  Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_MotivoDevolucao;
  try {
    // The list is the owner, which is how the detail's Lista() finds it and binds to DS_MainTable.
    // If the construction throws, the pointer stays null and the list still opens, but New, Alter
    // and Delete then skip the detail.
    F_MotivoDevolucaoDetalhe = make<TF_MotivoDevolucaoDetalhe>(this, "F_MotivoDevolucaoDetalhe");
  } catch (const std::exception&) {
    F_MotivoDevolucaoDetalhe = nullptr;
  }
}

void TF_MotivoDevolucao::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  Reabre();
}

void TF_MotivoDevolucao::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->Free();
  // The button handlers test this pointer, so it must not outlive the freed form.
  F_MotivoDevolucaoDetalhe = nullptr;
}

void TF_MotivoDevolucao::B_NovoClick(TObject*) {
  if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->NovoRegistro(MainTable);
}

void TF_MotivoDevolucao::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // An empty list has no current record to edit, so the detail is not opened.
  if (F_MotivoDevolucaoDetalhe && !MainTable->IsEmpty())
    F_MotivoDevolucaoDetalhe->AlteraRegistro(MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (F_MotivoDevolucaoDetalhe && !MainTable->IsEmpty())
    F_MotivoDevolucaoDetalhe->ExcluiRegistro(MainTable);
}

void TF_MotivoDevolucao::B_PrintClick(TObject* Sender) {
  // Points the base at this grid again just before it prints, whatever Grid has been set to since
  // the constructor.
  Grid = DBGrid1;
  TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(TDataSet& d) {
  // The code is taken when the insert starts, not when it is saved, so the detail can show it
  // while the reason is being typed.
  d.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")
      ->SetValue(Variant(ProximoSequencial("Vorta_Ven.Sq_Motivo_Devolucao_Venda")));
  d.FieldByName("QUEBRA_PESO")->SetValue(Variant(0));
  d.FieldByName("CONFIRMAR_MOTIVO")->SetValue(Variant(1));
  // A new row has not been through the SELECT that computes these labels, so they are filled by
  // hand to match the 0 and 1 set above.
  d.FieldByName("DESCRICAO_CONFIRMAR")->SetValue(Variant("Sim"));
  d.FieldByName("DESCRICAO_QUEBRA_PESO")->SetValue(Variant("Não"));
  d.FieldByName("ATIVO")->SetValue(Variant(1));
}

// Recomputes both labels from the flags being saved, so the row in memory agrees with them without
// a new SELECT. For example, QUEBRA_PESO = 1 and CONFIRMAR_MOTIVO = 0 give "Sim" and "Não".
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(TDataSet& d) {
  auto sim = [&](const char* c) { return ValorOuZero(d.FieldByName(c)->Value()) != 0; };
  d.FieldByName("DESCRICAO_QUEBRA_PESO")->SetValue(Variant(sim("QUEBRA_PESO") ? "Sim" : "Não"));
  d.FieldByName("DESCRICAO_CONFIRMAR")->SetValue(Variant(sim("CONFIRMAR_MOTIVO") ? "Sim" : "Não"));
}

}  // namespace vorta
