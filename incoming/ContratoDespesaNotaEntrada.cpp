/*
 * Ties an incoming note to a supplier's contract and to one of its open instalments, keeping all
 * state in the note's own fields. The two search functions let the user pick a row, write its
 * identifier into the note and hand over to the matching check function, which fills in the
 * details. The checks read only those fields, so they work the same for a typed value. The
 * contract comes before the instalment, and the supplier before the contract. The rule for an
 * available instalment is written out in four SQL texts here, which must change together.
 */
#include "incoming/ContratoDespesaNotaEntrada.h"

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Interaction.h"

namespace vorta::contrato_despesa_nota {

namespace {

// An instalment is available to the note while it is not paid and no other
// note took it.
constexpr const char* kSqlContratoPendente = R"sql(
SELECT C.ID_CONTRATO, SUBSTR(UPPER(TRIM(C.DESCRICAO)), 1, 250) DESCRICAO
  FROM VORTA_FIN.CONTRATO C
 WHERE C.ID_CONTRATO = :ID_CONTRATO
   AND (SELECT NVL(SUM(T.VALOR), 0)
          FROM VORTA_FIN.TITULO_PAGAR T
         WHERE T.ID_CONTRATO = C.ID_CONTRATO
           AND T.DATA_BAIXA IS NULL
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                            WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                              AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)) > 0
)sql";

// A known title sequence decides alone; the number is compared only while the sequence is null.
// With sequence 812 and number "3" the row is title 812. With no sequence, "3" finds the
// contract's title of that number, and the earliest due date comes first if there are several.
constexpr const char* kSqlParcelaDisponivel = R"sql(
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM VORTA_FIN.TITULO_PAGAR T
 WHERE T.ID_CONTRATO = :ID_CONTRATO
   AND T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)
   AND ((:SEQUENCIAL_TITULO_PAGAR IS NOT NULL AND T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)
     OR (:SEQUENCIAL_TITULO_PAGAR IS NULL AND T.NUMERO_TITULO = :NUMERO_TITULO))
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC
)sql";

// The contract search's counterpart needs no such query: here the search hands back only the
// title's sequence, and its number is read with this.
constexpr const char* kSqlNumeroTitulo = R"sql(
SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The searches take the supplier, the contract and the note as read from the
// note (numbers), never as typed.
std::string PendenteDoContrato(const std::string& contrato, const std::string& nota) {
  // Builds the sum of a contract's available instalments as an SQL expression, where contrato may
  // be a column name. With open titles of 100 and 50, the 50 taken by another note, it gives 100.
  // A contract with none gives 0, not null, so it can be compared.
  return "(SELECT NVL(SUM(T.VALOR), 0) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.ID_CONTRATO = " +
         contrato +
         " AND T.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N WHERE "
         "N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND N.SEQUENCIAL_NOTA_ENTRADA <> " +
         nota + "))";
}

std::string TextoDespesaNotaEntrada(TDataSet* n, const char* campo) {
  return Trim(n->FieldByName(campo)->AsString());
}

// A text of blanks alone counts as not filled, because the value is trimmed first.
bool Preenchido(TDataSet* n, const char* campo) {
  return !TextoDespesaNotaEntrada(n, campo).empty();
}

// In any other situation both contract checks return at once and leave the note's fields alone.
bool Editavel(TDataSet* n) {
  const std::string situacao = TextoDespesaNotaEntrada(n, "SITUACAO");
  return situacao == "A" || situacao == "D";
}

// Edit is called only when the dataset is not already being edited or inserted, so a pending
// insert is not disturbed.
void EditaNotaDespesaNotaEntrada(TDataSet* n) {
  if (n->State() != dsEdit && n->State() != dsInsert) n->Edit();
}

// Puts the note in edit state even if the fields are already empty.
void Limpa(TDataSet* n, std::initializer_list<const char*> campos) {
  EditaNotaDespesaNotaEntrada(n);
  for (const char* campo : campos) n->FieldByName(campo)->Clear();
}

}  // namespace

void PesquisaContrato(const TControlesContrato& c) {
  TDataSet* n = c.Nota;
  if (c.edtContrato->CanFocus()) c.edtContrato->SetFocus();
  // The fields are emptied before the refusal, so no contract stays on a note that has no
  // supplier.
  if (ValorOuZero(n->FieldByName("CODIGO_FORNECEDOR")->Value()) == 0) {
    Limpa(n, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
              "VENCIMENTO_PARCELA"});
    Recusa("É necessário informar o fornecedor!");
  }
  // A note not yet numbered counts as 0. The number is joined into the SQL text, so it must be a
  // number even when the field is null.
  const std::string nota =
      NumeroSQL(ValorOuZero(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()));
  // The pending sum appears twice: formatted as text for the grid, and as a plain number in the
  // condition that drops contracts with nothing left.
  const std::string sql =
      "SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\", "
      "TC.DESCRICAO \"Descrição Tipo\", TO_CHAR(" +
      PendenteDoContrato("C.ID_CONTRATO", nota) +
      ", 'FM999G999G990D90') \"Valor Pendente\" FROM VORTA_FIN.CONTRATO C, VORTA_FIN.TIPO_CONTRATO TC "
      "WHERE TC.ID_TIPO_CONTRATO (+) = C.ID_TIPO_CONTRATO AND C.CODIGO_FORNECEDOR = " +
      NumeroSQL(ValorOuZero(n->FieldByName("CODIGO_FORNECEDOR")->Value())) + " AND " +
      PendenteDoContrato("C.ID_CONTRATO", nota) + " > 0 ORDER BY C.ID_CONTRATO";
  const Variant contrato = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 1, 1);
  // Leaving the search without a choice changes nothing on the note.
  if (contrato.IsNull()) return;
  EditaNotaDespesaNotaEntrada(n);
  n->FieldByName("ID_CONTRATO")->SetValue(contrato);
  // Fills the description for the picked contract and moves the focus on to the instalment.
  ConfereContrato(c);
}

void ConfereContrato(const TControlesContrato& c) {
  TDataSet* n = c.Nota;
  if (!Editavel(n)) return;
  // Emptying the contract also drops the title's sequence, since an instalment means nothing
  // without its contract.
  if (n->FieldByName("ID_CONTRATO")->IsNull()) {
    Limpa(n, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
              "VENCIMENTO_PARCELA", "SEQUENCIAL_TITULO_PAGAR"});
    return;
  }
  if (ValorOuZero(n->FieldByName("CODIGO_FORNECEDOR")->Value()) == 0) {
    Limpa(n, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
              "VENCIMENTO_PARCELA"});
    Recusa("É necessário informar o fornecedor!", mtWarning, c.edtContrato);
  }
  // The note's number must not go in as null. The comparison N.SEQUENCIAL_NOTA_ENTRADA <> null is
  // never true in SQL, so NOT EXISTS would hold for every title and instalments taken by other
  // notes would look available. A 0 keeps them out.
  auto contrato =
      AbreQuery(kSqlContratoPendente,
                {{"ID_CONTRATO", n->FieldByName("ID_CONTRATO")->Value()},
                 {"SEQUENCIAL_NOTA_ENTRADA",
                  Variant(ValorOuZero(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))}});
  EditaNotaDespesaNotaEntrada(n);
  // A contract with no available instalment loses only its description here; its number stays in
  // the field and no message is shown.
  if (contrato->IsEmpty())
    n->FieldByName("DESCRICAO_CONTRATO")->Clear();
  else
    n->FieldByName("DESCRICAO_CONTRATO")->SetValue(contrato->FieldByName("DESCRICAO")->Value());
  if (c.edtParcela->CanFocus()) c.edtParcela->SetFocus();
}

void PesquisaParcela(const TControlesContrato& c) {
  TDataSet* n = c.Nota;
  if (c.edtParcela->CanFocus()) c.edtParcela->SetFocus();
  // The instalment list is built from the contract, so without one there is nothing to search.
  if (n->FieldByName("ID_CONTRATO")->IsNull()) {
    Limpa(n, {"NUMERO_TITULO"});
    Recusa("É necessário informar o contrato antes de pesquisar a parcela!");
  }
  // The note's own title stays in the list, because only titles held by a different note are
  // excluded.
  const std::string sql =
      "SELECT T.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", T.NUMERO_TITULO \"Número Título\", "
      "T.DATA_VENCIMENTO \"Data Vencimento\", TO_CHAR(T.VALOR, 'FM999G999G990D90') \"Valor\" FROM VORTA_FIN.TITULO_PAGAR T "
      "WHERE T.ID_CONTRATO = " +
      NumeroSQL(ValorOuZero(n->FieldByName("ID_CONTRATO")->Value())) +
      " AND T.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N WHERE "
      "N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND N.SEQUENCIAL_NOTA_ENTRADA <> " +
      NumeroSQL(ValorOuZero(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())) +
      ") ORDER BY T.DATA_VENCIMENTO DESC";
  const Variant titulo = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 1, 2);
  if (titulo.IsNull()) return;
  EditaNotaDespesaNotaEntrada(n);
  n->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo);
  // The number must be written before ConfereParcela runs. With an empty number that check would
  // clear the title just chosen instead of loading its due date and value.
  auto numero = AbreQuery(kSqlNumeroTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
  n->FieldByName("NUMERO_TITULO")
      ->SetValue(numero->IsEmpty() ? Variant() : numero->Fields(0)->Value());
  ConfereParcela(c);
}

void ConfereParcela(const TControlesContrato& c) {
  TDataSet* n = c.Nota;
  if (!Editavel(n)) return;
  // Erasing the number also unties the title and drops its value.
  if (!Preenchido(n, "NUMERO_TITULO")) {
    Limpa(n, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
    return;
  }
  if (n->FieldByName("ID_CONTRATO")->IsNull()) {
    Limpa(n, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
    Recusa("É necessário informar o contrato!", mtWarning, c.edtParcela);
  }
  // Both the sequence and the number are passed; the query decides which one counts. After a
  // search the sequence is set, so the exact title picked is loaded even if another carries the
  // same number.
  auto parcela =
      AbreQuery(kSqlParcelaDisponivel,
                {{"ID_CONTRATO", n->FieldByName("ID_CONTRATO")->Value()},
                 {"SEQUENCIAL_NOTA_ENTRADA",
                  Variant(ValorOuZero(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))},
                 {"SEQUENCIAL_TITULO_PAGAR", n->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
                 {"NUMERO_TITULO", Variant(TextoDespesaNotaEntrada(n, "NUMERO_TITULO"))}});
  // No available title matches: the note keeps what it had, without a message.
  if (parcela->IsEmpty()) return;
  EditaNotaDespesaNotaEntrada(n);
  // A typed number is tied to its title too, or the note would show an
  // instalment it does not pay.
  n->FieldByName("SEQUENCIAL_TITULO_PAGAR")
      ->SetValue(parcela->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  n->FieldByName("VENCIMENTO_PARCELA")->SetValue(parcela->FieldByName("DATA_VENCIMENTO")->Value());
  // Replaces the typed text with the number stored on the title that was found.
  n->FieldByName("NUMERO_TITULO")->SetValue(parcela->FieldByName("NUMERO_TITULO")->Value());
  n->FieldByName("VALOR_TITULO")->SetValue(parcela->FieldByName("VALOR")->Value());
}

void ConfereVencimento(const TControlesContrato& c, int ContratoDespesa) {
  // Only the value 1 makes the due date matter; for any other the dates are not compared.
  if (ContratoDespesa != 1) return;
  TDataSet* n = c.Nota;
  // A missing due date is refused as well. With entry on 10/05, a due date of 09/05 is refused and
  // one equal to the entry date passes.
  if (n->FieldByName("VENCIMENTO_PARCELA")->IsNull() ||
      n->FieldByName("VENCIMENTO_PARCELA")->AsDateTime() <
          n->FieldByName("DATA_ENTRADA")->AsDateTime())
    Recusa(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!",
        mtError, c.edtDataVencimento);
}

}  // namespace vorta::contrato_despesa_nota
