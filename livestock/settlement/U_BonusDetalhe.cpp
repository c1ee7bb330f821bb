/*
 * Edits one bonus header together with its bonuses per slaughter lot. The header is the row of the
 * MainTable handed over by TF_Bonus, while the lots live in Q_BonusLote, which has its own update
 * statements and writes each post or delete at once in its own transaction. For that reason
 * GravaCabecalho saves the header before the user enters the lot grid or adds a lot. Closing the
 * form posts a lot still being edited.
 */
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_BonusDetalhe.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// The BONUS_..._OLD columns are ordinary columns of the table; they are unrelated to the :OLD_
// parameters of the statements below, which carry a field's value from before the edit. The
// justification is cut to 100 characters, matching the field size set in the constructor.
const char* const kSqlBonusLote = R"sql(
SELECT /*PRG# 8411*/ BL.ID_BONUS_PECUARISTA_LOTE, BL.ID_BONUS_PECUARISTA, BL.ID_LOTE_ABATE, BL.BONUS_PESO,
       BL.BONUS_ACABAMENTO, BL.BONUS_IDADE, BL.BONUS_UE, BL.BONUS_PESO_OLD, BL.BONUS_ACABAMENTO_OLD,
       BL.BONUS_IDADE_OLD, BL.BONUS_UE_OLD, BL.USUARIO_ALTERACAO, BL.DATA_ALTERACAO,
       SUBSTR(BL.JUSTIFICATIVA, 1, 100) JUSTIFICATIVA, L.NUMERO_LOTE
  FROM VORTA_PEC.BONUS_PECUARISTA_LOTE BL
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = BL.ID_LOTE_ABATE
 WHERE BL.ID_BONUS_PECUARISTA = :ID_BONUS_PECUARISTA
 ORDER BY BL.ID_BONUS_PECUARISTA_LOTE
)sql";

const char* const kSqlInsereBonusDetalhe = R"sql(
INSERT /*PRG# 8411*/ INTO VORTA_PEC.BONUS_PECUARISTA_LOTE
  (ID_BONUS_PECUARISTA_LOTE, ID_BONUS_PECUARISTA, ID_LOTE_ABATE, BONUS_PESO, BONUS_ACABAMENTO, BONUS_IDADE,
   BONUS_UE, JUSTIFICATIVA)
VALUES (:ID_BONUS_PECUARISTA_LOTE, :ID_BONUS_PECUARISTA, :ID_LOTE_ABATE, :BONUS_PESO, :BONUS_ACABAMENTO,
        :BONUS_IDADE, :BONUS_UE, :JUSTIFICATIVA)
)sql";

const char* const kSqlAlteraBonusDetalhe = R"sql(
UPDATE /*PRG# 8411*/ VORTA_PEC.BONUS_PECUARISTA_LOTE
   SET ID_LOTE_ABATE = :ID_LOTE_ABATE, BONUS_PESO = :BONUS_PESO, BONUS_ACABAMENTO = :BONUS_ACABAMENTO,
       BONUS_IDADE = :BONUS_IDADE, BONUS_UE = :BONUS_UE, JUSTIFICATIVA = :JUSTIFICATIVA
 WHERE ID_BONUS_PECUARISTA_LOTE = :OLD_ID_BONUS_PECUARISTA_LOTE
)sql";

const char* const kSqlExcluiBonusDetalhe = R"sql(
DELETE /*PRG# 8411*/ FROM VORTA_PEC.BONUS_PECUARISTA_LOTE WHERE ID_BONUS_PECUARISTA_LOTE = :OLD_ID_BONUS_PECUARISTA_LOTE
)sql";

// The first column, the lot's id, is what the grid stores; the visible lot number is there to
// recognise it. Only lots of the given order are offered.
const char* const kSqlPesquisaLote = R"sql(
 SELECT /*PRG# 8411*/ l.id_lote_abate "Número", l.id_ordem_compra_gado "Ordem Compra", l.numero_lote "Lote", l.sequencia "Sequencia"   FROM vorta_pec.lote_abate l   WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
)sql";

}  // namespace

TF_BonusDetalhe::TF_BonusDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhes Bônus";
  Tag = 8411;
  Q_BonusLote = QueryDaTela(this, "Q_BonusLote", kSqlBonusLote);
  AtualizacaoDaQuery(this, "Upd_BonusLote", Q_BonusLote,
                     {.InsertSQL = kSqlInsereBonusDetalhe,
                      .ModifySQL = kSqlAlteraBonusDetalhe,
                      .DeleteSQL = kSqlExcluiBonusDetalhe});
  Q_BonusLote->SetFieldType("JUSTIFICATIVA", ftString, 100);
  Q_BonusLote->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"BONUS_PESO", "BONUS_IDADE", "BONUS_UE"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  };
  // The link to the header is filled in here, so a lot can only be added while MainTable stands on
  // its bonus.
  Q_BonusLote->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_BONUS_PECUARISTA_LOTE")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_BONUS_PECUARISTA_LOTE")));
    ds.FieldByName("ID_BONUS_PECUARISTA")
        ->SetValue(MainTable->FieldByName("ID_BONUS_PECUARISTA")->AsVariant());
  };
  // Only a changed lot must be justified; a new one is in dsInsert and passes without a text. The
  // header differs: its own check applies to both cases.
  Q_BonusLote->BeforePost = [](TDataSet& ds) {
    if (ds.State() == dsEdit && ds.FieldByName("JUSTIFICATIVA")->IsNull())
      throw Exception("É necessário informar a justificativa! ");
  };
  // CommitUpdates discards the cached changes, so it must come after ApplyUpdates: if applying
  // fails with an exception, it is not reached and the change is still pending.
  auto grava = [this](TDataSet&) {
    NaTransacao(*Q_BonusLote->Database(), [this] {
      Q_BonusLote->ApplyUpdates();
      Q_BonusLote->CommitUpdates();
    });
  };
  Q_BonusLote->AfterPost = grava;
  Q_BonusLote->AfterDelete = grava;
  DS_BonusLote = FonteDe(this, "DS_BonusLote", Q_BonusLote);
  // New lots come from SpeedButton1, and starting another header from here is not offered.
  B_Novo->SetVisible(false);
  Novo1->Visible = false;
  // Left without a dataset until FormShow, when MainTable is the one to be edited.
  DS_Bonus = make<TDataSource>(this, "DS_Bonus");
  TDataSource* fonte = DS_Bonus;
  Rotulo(this, "Label1", this, "Ordem de Compra");
  TextoDB(this, "DBText1", this, fonte, "ID_ORDEM_COMPRA_GADO");
  Rotulo(this, "Label2", this, "Bônus Fidelidade");
  DBEdit1 = CampoDB(this, "DBEdit1", this, fonte, "BONUS_FIDELIDADE");
  Rotulo(this, "Label3", this, "Justificativa");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  DBMemo1->bind(fonte, "JUSTIFICATIVA");
  auto* grupo = Grupo(this, "GroupBox1", this, "Bônus Lote");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", grupo);
  DBGrid1->SetDataSource(DS_BonusLote);
  for (auto [campo, titulo] :
       {std::pair{"ID_LOTE_ABATE", "Lote"}, std::pair{"BONUS_ACABAMENTO", "Bônus Acabamento"},
        std::pair{"BONUS_PESO", "Bônus Peso"}, std::pair{"BONUS_IDADE", "Bônus Idade"},
        std::pair{"BONUS_UE", "Bônus U.E."}, std::pair{"JUSTIFICATIVA", "Justificativa"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  // Entering the grid saves the header first, then puts the current lot in edit. A row already
  // being edited or an empty list is left alone.
  DBGrid1->OnEnter = [this](TObject*) {
    GravaCabecalho();
    if (!Q_BonusLote->IsEmpty() && !Q_BonusLote->Editing()) Q_BonusLote->Edit();
  };
  DBGrid1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) PesquisaLote();
  };
  SpeedButton1 = Botao(this, "SpeedButton1", grupo, "", "Inclui Item na Oferta");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2 = Botao(this, "SpeedButton2", grupo, "", "Exclui Item da Oferta");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  FirstTabField = DBEdit1;
}

void TF_BonusDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // The header controls are bound at each showing, and the lots are reloaded for the header's id.
  // A new bonus already has its id by then, so its lot list simply opens empty.
  DS_Bonus->SetDataSet(MainTable);
  Q_BonusLote->Close();
  Q_BonusLote->ParamByName("ID_BONUS_PECUARISTA")
      .SetValue(MainTable->FieldByName("ID_BONUS_PECUARISTA")->AsVariant());
  Q_BonusLote->Open();
}

// Saves a header with pending changes and reopens it for editing, so the user can go on typing.
// When the header is neither being edited nor inserted there is nothing to save, and its state is
// not touched. A header that was being inserted comes back in dsEdit.
void TF_BonusDetalhe::GravaCabecalho() {
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) return;
  Grava();
  MainTable->Edit();
}

void TF_BonusDetalhe::SpeedButton1Click(TObject*) {
  // The new lot refers to the header's id and is written as soon as it is posted, so the header
  // goes first.
  GravaCabecalho();
  Q_BonusLote->Insert();
}

void TF_BonusDetalhe::SpeedButton2Click(TObject*) {
  if (Q_BonusLote->IsEmpty()) return;
  // The deletion fires AfterDelete and is written to the database straight away; cancelling the
  // header afterwards does not bring the lot back.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    Q_BonusLote->Delete();
}

void TF_BonusDetalhe::PesquisaLote() {
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaLote, 1, "", pgWordSearch, 1, 1,
      {{"ID_ORDEM_COMPRA_GADO",
        F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant()}});
  if (escolhido.IsNull()) return;
  // A field can only be set on a row in edit, and calling Edit only when needed keeps a row
  // already being worked on as it is.
  if (!Q_BonusLote->Editing()) Q_BonusLote->Edit();
  Q_BonusLote->FieldByName("ID_LOTE_ABATE")->SetValue(escolhido);
}

void TF_BonusDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  // Posting runs the justification check and the write; if either raises an exception, the steps
  // below are not reached.
  if (Q_BonusLote->Editing()) Q_BonusLote->Post();
  if (DBEdit1 && DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid5::FormClose(Sender, Action);
}

}  // namespace vorta
