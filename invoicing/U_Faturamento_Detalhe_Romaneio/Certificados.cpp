// The national sanitary certificates ("CSN") of the romaneio: a one-column
// grid whose rows are written as each is posted or deleted.
#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// Keeps a cached dataset in step with the certificate table, one row at a time. CriaCertificados
// wires the grid, the query and its three write statements; the buttons, the popup items, Enter
// and leaving a cell then lead to Append, Post or Delete on Q_Certificado. Each Post passes
// Q_CertificadoBeforePost, which refuses a blank number and fills the keys of a new row, and then
// Q_CertificadoAfterPost, which sends the row to the database. Deleting a stored row sends its
// change from btn_excluirClick itself.
constexpr const char* kSqlCertificado = R"sql(
SELECT /*PRG#4407*/ C.*
  FROM VORTA_VEN.ROMANEIO_CERTIFICADO C
 WHERE C.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY C.ID_ROMANEIO_CERTIFICADO
)sql";

constexpr const char* kSqlInsereCertificado = R"sql(
insert into VORTA_VEN.ROMANEIO_CERTIFICADO
  (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL)
values
  (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, :CERTIFICADO_SANITARIO_NACIONAL)
)sql";

// The row is found by the key it had when it was read (OLD_), since the key is itself among the
// columns being set.
constexpr const char* kSqlAlteraCertificado = R"sql(
update VORTA_VEN.ROMANEIO_CERTIFICADO
   set ID_ROMANEIO_CERTIFICADO = :ID_ROMANEIO_CERTIFICADO,
       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL
 where ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO
)sql";

constexpr const char* kSqlExcluiCertificado = R"sql(
delete from VORTA_VEN.ROMANEIO_CERTIFICADO
 where ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO
   and SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO
)sql";

}  // namespace

// Needs tbsCertificado, so it has to run after CriaPaginas. The popup items share the handlers of
// the two buttons, so a change to either handler reaches both ways in.
void TF_Faturamento_Detalhe_Romaneio::CriaCertificados() {
  pnlCertificadoBotoes = Painel(this, "pnlCertificadoBotoes", tbsCertificado);
  btn_Adiciona = make<TButton>(this, "btn_Adiciona", pnlCertificadoBotoes);
  btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  btn_excluir = make<TButton>(this, "btn_excluir", pnlCertificadoBotoes);
  btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", tbsCertificado);
  DBGrid2->PopupMenu = PopupMenu2;
  DBGrid2->OnColExit = [this](TObject* s) { DBGrid2ColExit(s); };
  DBGrid2->OnExit = [this](TObject* s) { DBGrid2Exit(s); };
  Adiciona1->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { btn_excluirClick(s); };

  Q_Certificado = QueryDaTela(this, "Q_Certificado", kSqlCertificado);
  Upd_Certificado = AtualizacaoDaQuery(this, "Upd_Certificado", Q_Certificado,
                                       {.InsertSQL = kSqlInsereCertificado,
                                        .ModifySQL = kSqlAlteraCertificado,
                                        .DeleteSQL = kSqlExcluiCertificado});
  // These two hooks carry the storing of a row: without the first a new row would have no key, and
  // without the second a post would stay in the query's cache.
  Q_Certificado->BeforePost = [this](TDataSet& ds) { Q_CertificadoBeforePost(ds); };
  Q_Certificado->AfterPost = [this](TDataSet& ds) { Q_CertificadoAfterPost(ds); };
  DS_Certificado = FonteDe(this, "DS_Certificado", Q_Certificado);
  DBGrid2->SetDataSource(DS_Certificado);
  TColumn* csn = DBGrid2->AddColumn("CERTIFICADO_SANITARIO_NACIONAL");
  csn->Title.Caption = "CSN";
}

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*) {
  // An empty new row is already the row to type in; posting it to append
  // another would only discard it.
  const bool vazia =
      Q_Certificado->State() == dsInsert &&
      Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty();
  // Append posts a pending row first, so a number already typed is stored before the new blank row
  // opens.
  if (!vazia) Q_Certificado->Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*) {
  if (Q_Certificado->IsEmpty()) {
    Application().MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                             MB_ICONWARNING | MB_OK);
    return;
  }
  // The state is read before Delete, which ends the insert. A row still in dsInsert was never
  // stored, so dropping it needs no database write; a stored row needs the two calls below.
  const bool gravado = Q_Certificado->State() != dsInsert;
  Q_Certificado->Delete();
  if (!gravado) return;
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

// Leaving the cell stores a typed number and opens the next blank row, so certificates can be
// entered one after another. A row still blank in dsInsert is kept as it is, not doubled.
void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TObject*) {
  if (EmEdicao(Q_Certificado) &&
      !Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
    Q_Certificado->Post();
  if (Q_Certificado->State() != dsInsert) Q_Certificado->Append();
  DBGrid2->SetSelectedIndex(0);
}

// Unlike DBGrid2ColExit this opens no new row, since the clerk is leaving the grid. A blank row is
// not posted here.
void TF_Faturamento_Detalhe_Romaneio::DBGrid2Exit(TObject*) {
  if (EmEdicao(Q_Certificado) &&
      !Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
    Q_Certificado->Post();
}

// A new row gets its key and romaneio as it is stored, not as it is
// appended: a row the clerk leaves untouched stays unchanged, so that
// moving to another row drops it and lands where the clerk clicked.
void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoNewRecord(TDataSet& DataSet) {
  // Taking the sequence number here means a row abandoned before its post uses none up.
  DataSet.FieldByName("ID_ROMANEIO_CERTIFICADO")
      ->SetValue(Variant(ProximoSequencial("VORTA_VEN.SQ_ROMANEIO_CERTIFICADO")));
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoBeforePost(TDataSet& DataSet) {
  // A number of spaces counts as blank. Cancel drops the typing and Abort stops the Post without
  // an error message, so Q_CertificadoAfterPost does not run.
  if (Trim(DataSet.FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty()) {
    DataSet.Cancel();
    Abort();
  }
  // Just a new row gets a key; an edited one keeps the key it was stored under.
  if (DataSet.State() == dsInsert) Q_CertificadoNewRecord(DataSet);
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterPost(TDataSet&) {
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

// With the single CSN column the test is 0 == 1 - 1, so Enter in this grid adds a row whenever its
// page is in front. The base form still receives the key afterwards.
void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, TChar& Key) {
  // Enter at the last column of the certificate grid opens the next certificate.
  if (Key == 13 && ActiveControl() == DBGrid2 && PageControl1->ActivePage() == tbsCertificado &&
      DBGrid2->SelectedIndex() == DBGrid2->ColumnCount() - 1)
    btn_AdicionaClick(DBGrid2);
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

}  // namespace vorta
