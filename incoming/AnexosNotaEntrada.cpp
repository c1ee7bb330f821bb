/*
 * Keeps the attachment list of one incoming note: it feeds the list's query and update object,
 * enables the buttons, fills and checks new rows, and stores and opens the files. The list mixes
 * two tables, and the TIPO column tells them apart: "N" for the note's own rows, "T" for those of
 * payable titles. A new row goes through NovoAnexoNota, then ConfereAnexoNota, then
 * GravaAnexoNota, which applies the cached row and puts the file's bytes into it within one
 * transaction. The bytes are not part of the list, so AbreAnexoNota fetches them by ID_ANEXO when
 * a row is opened.
 */
#include "incoming/AnexosNotaEntrada.h"

#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The note's own attachments, then those of its payable titles: its own
// titles (unless they are instalments or a cattle settlement's), the
// titles of its instalments and those of the settlements it belongs to.
constexpr const char* kSqlAnexosNotaLista = R"sql(
SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS,
       A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO
  FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO,
       NULL ID_NOTA_ENTRADA_ANEXOS, NULL SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO
  FROM VORTA_FIN.TITULO_PAGAR_ANEXOS TA, VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR
   AND ((T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
         AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
         AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF
                          WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT AF.SEQUENCIAL_TITULO_PAGAR
                                        FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF,
                                             VORTA_PEC.ACERTO_NOTA_FISCAL AN
                                       WHERE AN.ID_ACERTO = AF.ID_ACERTO
                                         AND AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))
)sql";

// TIPO, ORIGEM and ID_ANEXO exist only in the list's union, so they are not written. ARQUIVO is
// left out too, because kSqlAnexosNotaGravaArquivo fills it once the row exists.
constexpr const char* kSqlAnexosNotaInsere = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_ANEXOS
  (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)
VALUES
  (:ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA, :DESCRICAO, :NOME_ARQUIVO)
)sql";

// The OLD_ parameter carries the key as it was when the row was read, so the update finds the
// stored row. ARQUIVO is not mentioned and therefore keeps its bytes.
constexpr const char* kSqlAnexosNotaAltera = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_ANEXOS
   SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS
)sql";

constexpr const char* kSqlAnexosNotaExclui = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS
)sql";

constexpr const char* kSqlAnexosNotaGravaArquivo = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_ANEXOS
   SET ARQUIVO = :ARQUIVO
WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS
)sql";

constexpr const char* kSqlAnexosNotaArquivoNota = R"sql(
SELECT NOME_ARQUIVO, ARQUIVO FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO
)sql";

constexpr const char* kSqlAnexosNotaArquivoTitulo = R"sql(
SELECT NOME_ARQUIVO, ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO
)sql";

// Trimmed, so a field holding only blanks compares as empty.
std::string TextoAnexoNota(TDataSet& ds, const char* campo) {
  return Trim(ds.FieldByName(campo)->AsString());
}

}  // namespace

void ConfiguraListaAnexosNota(TQuery& Lista, TUpdateSQL& Atualizacao) {
  Lista.SQL.SetText(kSqlAnexosNotaLista);
  Atualizacao.InsertSQL.SetText(kSqlAnexosNotaInsere);
  Atualizacao.ModifySQL.SetText(kSqlAnexosNotaAltera);
  Atualizacao.DeleteSQL.SetText(kSqlAnexosNotaExclui);
}

void BotoesAnexosNota(TDataSet& Lista, const std::string& Situacao, TSpeedButton* Modifica,
                      TSpeedButton* Exclui, TMenuItem* MenuModifica, TMenuItem* MenuExclui) {
  // These situations must return before any control is touched, or the enabling below would undo
  // the read-only state.
  if (Situacao == "F" || Situacao == "C" || Situacao == "R" || Situacao == "O") return;
  // Active is tested first, so the fields are read only from an open list that has a current row.
  const bool daNota = Lista.Active() && !Lista.IsEmpty() && TextoAnexoNota(Lista, "TIPO") == "N";
  Modifica->SetEnabled(daNota);
  Exclui->SetEnabled(daNota);
  // The menu items are optional and may be null; the two buttons are used unchecked and must
  // exist.
  if (MenuModifica) MenuModifica->Enabled = daNota;
  if (MenuExclui) MenuExclui->Enabled = daNota;
}

// Nothing here opens the row: the caller has the list in insert state before the fields are set.
void NovoAnexoNota(TDataSet& Lista, const Variant& SequencialNota) {
  // One sequence value goes to both the table's key and ID_ANEXO, so AbreAnexoNota can find the
  // row once stored without the list being read again.
  const double id = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_ANEXOS");
  Lista.FieldByName("ID_NOTA_ENTRADA_ANEXOS")->SetValue(id);
  Lista.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(SequencialNota);
  Lista.FieldByName("TIPO")->SetAsString("N");
  Lista.FieldByName("ORIGEM")->SetAsString("Nota Entrada");
  Lista.FieldByName("ID_ANEXO")->SetValue(id);
}

// Works on the current row through trimmed texts: a description of three blanks is refused like an
// empty one.
void ConfereAnexoNota(TDataSet& Lista) {
  if (TextoAnexoNota(Lista, "NOME_ARQUIVO").empty())
    Recusa("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.",
           mtError);
  if (TextoAnexoNota(Lista, "DESCRICAO").empty())
    Recusa(
        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
        "verifique.",
        mtError);
}

void GravaAnexoNota(TQuery& Lista, std::string& ArquivoAnexado) {
  Bytes conteudo;
  // Read outside the transaction, which then does not stay open during the disk access.
  if (!ArquivoAnexado.empty()) conteudo = ReadFileBytes(ArquivoAnexado);
  NaTransacao(*Lista.Database(), [&] {
    // The row has to reach the table first, since the update below finds it by its id.
    Lista.ApplyUpdates();
    // Leaves only the lambda: the transaction still completes, and the lines after it still run.
    if (ArquivoAnexado.empty()) return;
    auto q = NovaQuery(kSqlAnexosNotaGravaArquivo);
    q->ParamByName("ARQUIVO").SetDataType(ftBlob);
    q->ParamByName("ARQUIVO").SetValue(Variant(conteudo));
    q->ParamByName("ID_NOTA_ENTRADA_ANEXOS")
        .SetValue(Lista.FieldByName("ID_NOTA_ENTRADA_ANEXOS")->Value());
    q->ExecSQL();
  });
  // Written: the dialog's own save finds nothing left to apply.
  Lista.CommitUpdates();
  // Reached only when no exception left the transaction; otherwise the chosen path and the pending
  // row remain for another attempt.
  ArquivoAnexado.clear();
}

void AbreAnexoNota(TQuery& Lista) {
  if (!Lista.Active() || Lista.IsEmpty()) return;
  // An ID_ANEXO is a key of one table or the other and the same number may occur in both, so TIPO
  // has to choose the statement.
  const bool daNota = TextoAnexoNota(Lista, "TIPO") == "N";
  auto q = AbreQuery(daNota ? kSqlAnexosNotaArquivoNota : kSqlAnexosNotaArquivoTitulo,
                     {{"ID_ANEXO", Lista.FieldByName("ID_ANEXO")->Value()}});
  // The row may have been deleted since the list was read, or not be stored yet; then nothing
  // opens.
  if (q->IsEmpty()) return;
  AbreAnexo(q->FieldByName("NOME_ARQUIVO")->AsString(),
            q->FieldByName("ARQUIVO")->Value().AsBytes());
}

}  // namespace vorta
